// tevorin-cli molad: the molad of every month of a run of Hebrew years, and the nights of Kiddush
// Levana after it on the place's clock.
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "calendar/molad.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "common/number_text.h"
#include "times/kiddush_levana.h"
#include "zones/system_zones.h"

namespace tevorin::cli {

namespace {

// The Hebrew years of the Gregorian years 1600 to 2500.
constexpr int32_t kFirstMoladYear = 5360;
constexpr int32_t kLastMoladYear = 6260;

// Unparsable text and a year outside kFirstMoladYear..kLastMoladYear end in the same message. A
// ConversionError is swallowed, so year stays empty: "abc" and "7000" are refused alike.
int32_t hebrewYearOperand(std::string_view text) {
  std::optional<int32_t> year;
  try {
    year = parseInteger(text);
  } catch (const ConversionError&) {
  }
  if (!year || *year < kFirstMoladYear || *year > kLastMoladYear) {
    throw OneLineUsageError(
        "'" + std::string(text) + "': the Hebrew year must be a number within " +
        std::to_string(kFirstMoladYear) + ".." + std::to_string(kLastMoladYear));
  }
  return *year;
}

// The place's clock, or none after one line on err: then the times are in its standard time.
std::shared_ptr<const ZoneClock> moladZone(const CommandLine& line, const NamedPlace& place,
                                           std::ostream& err) {
  // Each of the two warnings below ends with this suffix, so each is one line on err, naming the
  // fall back to standard time.
  constexpr std::string_view kStandard = ": times in the place's standard time\n";
  // When place numbers are given, the zone comes only from --zone. A missing --zone is a warning,
  // but a --zone name the system does not know is a usage error.
  if (line.placeNumbersGiven) {
    if (!line.zone) {
      err << "tevorin-cli molad: no --zone" << kStandard;
      return nullptr;
    }
    auto zone = systemZoneClock(*line.zone);
    if (!zone) throw UsageError("--zone: unknown time zone '" + std::string(*line.zone) + "'");
    return zone;
  }
  // A fault recorded for a place from the files is printed as it stands, and no zone is looked up.
  if (!place.zoneFault.empty()) {
    err << "tevorin-cli molad: " << place.zoneFault << kStandard;
    return nullptr;
  }
  auto zone = systemZoneClock(place.zone);
  // An unknown zone of a place from the files is only a warning, and the null clock is returned
  // below.
  if (!zone) {
    err << "tevorin-cli molad: the time zone '" << place.zone << "' of " << place.displayText
        << " is unknown to this system" << kStandard;
  }
  return zone;
}

// Adds two tab-separated columns: the molad's weekday name and its time text.
void appendMolad(std::string& text, const Molad& molad) {
  text += weekdayNameOf(molad.weekday());
  text += '\t';
  text += moladTimeText(molad);
}

}  // namespace

int runMolad(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  for (const std::string_view arg : args) {
    // These options are refused by name before parseCommandLine sees the arguments.
    if (arg == "--israel" || arg == "--ashkenazi" || arg == "--more-days" || arg == "--clock")
      throw UsageError("unknown option " + std::string(arg));
  }
  // --place and its value are taken out first; only the rest goes to parseCommandLine.
  const OptionValues options = takeOptionValues(args, {"--place"});
  const CommandLine line = parseCommandLine(options.rest);
  if (line.operands.empty() || line.operands.size() > 2)
    throw UsageError("needs a Hebrew year, or two, YEAR and TO-YEAR");
  const int32_t from = hebrewYearOperand(line.operands.front());
  // With one operand the run is that single year, since from == to. Equal years are allowed,
  // reversed ones are not.
  const int32_t to = line.operands.size() == 2 ? hebrewYearOperand(line.operands[1]) : from;
  if (to < from) {
    throw OneLineUsageError("TO-YEAR (" + std::to_string(to) + ") is before YEAR (" +
                            std::to_string(from) + ")");
  }
  const auto placeIndex = placeIndexOption(options, line);
  // Given numbers make a place with an empty display text; otherwise the place comes from the
  // files through the index.
  const NamedPlace place =
      line.placeNumbersGiven ? placeFromNumbers(line, "") : placeFromFiles(placeIndex);
  const auto zone = moladZone(line, place, err);
  // The hours offset becomes whole minutes, rounded by lround: 5.5 gives 330 minutes, and 2 gives
  // 120.
  const std::chrono::seconds standard =
      std::chrono::minutes(std::lround(place.numbers.utcOffset * 60));
  const NameForm form = line.options.rules.names;

  // A year's rows are gathered here, written once per year, then cleared.
  std::string block;
  for (int32_t year = from; year <= to; ++year) {
    // fromTishri counts 0..monthsInHebrewYear(year)-1 in order from Tishri, and monthAtPlace maps
    // it to the month number.
    for (int32_t fromTishri = 0; fromTishri < monthsInHebrewYear(year); ++fromTishri) {
      const int32_t month = monthAtPlace(year, fromTishri);
      const Molad molad = moladOf(year, month);
      const KiddushLevana blessing = kiddushLevanaOf(molad);
      // Each row holds the year, the month name, the molad's weekday and time, and four blessing
      // times, all separated by tabs.
      block += std::to_string(year);
      block += '\t';
      block += hebrewMonthNameOf(month, isHebrewLeapYear(year), form);
      block += '\t';
      appendMolad(block, molad);
      // The two earliest times round up to the minute and the two latest round down, so the
      // printed minutes never widen the window.
      for (const auto& [instant, rounding] :
           {std::pair{blessing.earliestThreeDays, MinuteRounding::Up},
            std::pair{blessing.earliestSevenDays, MinuteRounding::Up},
            std::pair{blessing.latestHalfway, MinuteRounding::Down},
            std::pair{blessing.latestFifteenDays, MinuteRounding::Down}}) {
        block += '\t';
        // zone may be null after a warning from moladZone, and then the standard offset is passed
        // along.
        block += moonClockText(instant, rounding, zone.get(), standard);
      }
      block += '\n';
    }
    out << block;
    block.clear();
  }
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
