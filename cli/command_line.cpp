// The options the commands share, read and checked, and the place and zone they name.
#include "cli/command_line.h"

#include <algorithm>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "calendar/calendar_day.h"
#include "calendar/date_parsing.h"
#include "common/number_text.h"
#include "common/plain_text.h"
#include "common/program_folders.h"
#include "zones/system_zones.h"

namespace tevorin::cli {

namespace {

// One place number: converted with "." whatever the locale, and within its range.
double placeNumber(std::string_view option, std::string_view text, double limit) {
  double value = 0;
  try {
    // parseFloat's ConversionError becomes a UsageError that names the option.
    value = parseFloat(text);
  } catch (const ConversionError& error) {
    throw UsageError(std::string(option) + ": " + error.what());
  }
  // The bounds are inclusive: --lat 90 is taken, --lat 90.5 is refused as outside -90..90.
  if (value < -limit || value > limit) {
    throw UsageError(std::string(option) + ": '" + std::string(text) + "' is outside -" +
                     std::to_string(static_cast<int>(limit)) + ".." +
                     std::to_string(static_cast<int>(limit)));
  }
  return value;
}

}  // namespace

// The DateTextError's message is kept as the UsageError's.
GregorianDate parseIsoDate(std::string_view text) {
  try {
    return parseGregorianDate(text);
  } catch (const DateTextError& error) {
    throw UsageError(error.what());
  }
}

CommandLine parseCommandLine(std::span<const std::string_view> args) {
  CommandLine line;
  std::optional<double> latitude;
  std::optional<double> longitude;
  std::optional<double> utcOffset;
  bool israel = false;
  bool ashkenazi = false;
  bool hebrew = false;
  bool moreDays = false;
  bool zoneGiven = false;

  // One pass over the arguments; an option's value is consumed with ++i, so it is never read as an
  // operand or an option.
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    const auto once = [&](bool& seen) {
      if (seen) throw UsageError(std::string(arg) + " is given twice");
      seen = true;
    };
    // A repeat is refused before a missing number is. Since the value is consumed here, "--utc -5"
    // reads -5 as the offset, not as an unknown option.
    const auto value = [&](std::optional<double>& into, double limit) {
      if (into) throw UsageError(std::string(arg) + " is given twice");
      if (i + 1 == args.size()) throw UsageError(std::string(arg) + " needs a number after it");
      into = placeNumber(arg, args[++i], limit);
    };
    if (arg == "--israel") {
      once(israel);
    } else if (arg == "--ashkenazi") {
      once(ashkenazi);
    } else if (arg == "--hebrew") {
      once(hebrew);
    } else if (arg == "--more-days") {
      once(moreDays);
    } else if (arg == "--clock") {
      once(line.clock);
    } else if (arg == "--zone") {
      once(zoneGiven);
      if (i + 1 == args.size()) throw UsageError("--zone needs a time zone after it");
      // The zone name is taken as the next word whatever it is, even one that begins with '-'.
      line.zone = args[++i];
    } else if (arg == "--lat") {
      value(latitude, 90);
    } else if (arg == "--lon") {
      value(longitude, 180);
    } else if (arg == "--utc") {
      value(utcOffset, 24);
    } else if (arg.size() > 1 && arg.front() == '-') {
      throw UsageError("unknown option " + std::string(arg));
    } else {
      line.operands.push_back(arg);
    }
  }

  // The three place numbers go together: any one of them without the other two is refused.
  if (latitude || longitude || utcOffset) {
    if (!latitude || !longitude || !utcOffset) {
      throw UsageError("--lat, --lon and --utc must be given together");
    }
    line.options.place = {*latitude, *longitude, *utcOffset};
    line.placeNumbersGiven = true;
  }
  // A --zone is only taken beside the place numbers.
  if (line.zone && !line.placeNumbersGiven)
    throw UsageError("--zone goes with --lat, --lon and --utc");
  // Hebrew letters leave no spelling to choose, as the settings ignore Ashkenazi beside them.
  const NameForm names = hebrew      ? NameForm::Hebrew
                         : ashkenazi ? NameForm::Ashkenazi
                                     : NameForm::Sephardi;
  // In Rules' member order: inIsrael, names, moreDays.
  line.options.rules = {israel, names, moreDays};
  return line;
}

std::optional<std::string_view> OptionValues::value(std::string_view option) const {
  // A linear search for the first match; takeOptionValues refuses repeats, so there is at most
  // one.
  const auto found = std::find_if(values.begin(), values.end(),
                                  [&](const auto& pair) { return pair.first == option; });
  if (found == values.end()) return std::nullopt;
  return found->second;
}

OptionValues takeOptionValues(std::span<const std::string_view> args,
                              std::initializer_list<std::string_view> options,
                              std::initializer_list<std::string_view> moreOptions) {
  OptionValues taken;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // Anything not among options or moreOptions, shared options and their values included, goes to
    // rest in its order.
    if (std::find(options.begin(), options.end(), arg) == options.end() &&
        std::find(moreOptions.begin(), moreOptions.end(), arg) == moreOptions.end()) {
      taken.rest.push_back(arg);
      continue;
    }
    // A repeat is refused before a missing value is.
    if (taken.value(arg)) throw UsageError(std::string(arg) + " is given twice");
    if (i + 1 == args.size()) throw UsageError(std::string(arg) + " needs a value after it");
    taken.values.emplace_back(arg, args[++i]);
  }
  return taken;
}

std::string_view required(const OptionValues& options, std::string_view option) {
  const auto value = options.value(option);
  if (!value) throw UsageError(std::string(option) + " is required");
  return *value;
}

int32_t wholeNumber(std::string_view option, std::string_view text, int32_t low, int32_t high) {
  const auto outside = [&] {
    return UsageError(std::string(option) + ": '" + std::string(text) + "' is outside " +
                      std::to_string(low) + ".." + std::to_string(high));
  };
  int32_t value = 0;
  try {
    value = parseInteger(text);
  } catch (const ConversionError& error) {
    // Digits too many for any integer are a number all the same, only far out of range.
    const std::string_view number = trimBlanks(text);
    // The sign is stripped first, so "-99999999999" is reported as outside low..high, while "12a"
    // gets the conversion error.
    const std::string_view digits =
        number.starts_with('-') || number.starts_with('+') ? number.substr(1) : number;
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos)
      throw outside();
    throw UsageError(std::string(option) + ": " + error.what());
  }
  // Both bounds are inclusive.
  if (value < low || value > high) {
    throw outside();
  }
  return value;
}

bool FlagsAndOperands::given(std::string_view flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Each flag may appear once; a word led by '-' that is not a flag is refused, but a lone "-" is an
// operand.
FlagsAndOperands takeFlags(std::span<const std::string_view> args,
                           std::initializer_list<std::string_view> flags) {
  FlagsAndOperands taken;
  for (const std::string_view arg : args) {
    if (std::find(flags.begin(), flags.end(), arg) != flags.end()) {
      if (taken.given(arg)) throw UsageError(std::string(arg) + " is given twice");
      taken.flags.push_back(arg);
    } else if (arg.size() > 1 && arg.front() == '-') {
      throw UsageError("unknown option " + std::string(arg));
    } else {
      taken.operands.push_back(arg);
    }
  }
  return taken;
}

std::variant<GregorianDate, HebrewDate> dateOperand(std::span<const std::string_view> words,
                                                    bool afterSunset) {
  if (words.empty()) throw UsageError("needs a date, YYYY-MM-DD or D MONTH YYYY");
  // The words of a Hebrew date need no quotes: "convert 3 Tevet 5787".
  std::string text;
  // The words are joined by single blanks, and parseDate decides which calendar the text names.
  for (const std::string_view word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  std::variant<GregorianDate, HebrewDate> date;
  try {
    date = parseDate(text);
  } catch (const DateTextError& error) {
    throw UsageError(error.what());
  }
  // Only known once parsed: --after-sunset with a Hebrew date is refused.
  if (afterSunset && std::holds_alternative<HebrewDate>(date))
    throw UsageError("--after-sunset belongs to a Gregorian date, not to '" + text + "'");
  return date;
}

void refuseOperands(const CommandLine& line) {
  if (!line.operands.empty())
    throw UsageError("unexpected argument '" + std::string(line.operands.front()) + "'");
}

std::optional<std::string_view> placeIndexOption(const OptionValues& options,
                                                 const CommandLine& line) {
  const auto index = options.value("--place");
  // Without --place this returns none even when the place numbers are given, and the caller then
  // goes by them.
  if (index && line.placeNumbersGiven)
    throw UsageError("--place and --lat, --lon, --utc exclude each other");
  return index;
}

void finishOutput(std::ostream& out) {
  // The stream's failure state persists, so testing after the flush also catches writes that
  // failed earlier.
  out.flush();
  if (!out) throw std::runtime_error("the output could not be written");
}

namespace {

std::optional<std::filesystem::path>& dataDirGiven() {
  // A function-local static shared by dataDir and useDataDir; it stays empty until useDataDir is
  // called.
  static std::optional<std::filesystem::path> folder;
  return folder;
}

}  // namespace

// Once useDataDir has run, its folder is always returned; before that the folder is found anew
// from programFolder on each call.
std::filesystem::path dataDir() {
  if (dataDirGiven()) return *dataDirGiven();
  return dataFolder(programFolder());
}

void useDataDir(std::filesystem::path folder) {
  dataDirGiven() = std::move(folder);
}

// An index past the files' end is refused rather than read as an empty place, and so are files that
// do not hold a place on each of their lines.
NamedPlace placeFromFiles(std::optional<std::string_view> indexText) {
  LocationList list;
  loadLocationList(dataDir(), list);
  // The loader reports faults of the lines through list.fault rather than by throwing.
  if (!list.fault.empty()) throw std::runtime_error(list.fault);
  // kDefaultPlaceIndex is used when no --place is given.
  int32_t index = kDefaultPlaceIndex;
  if (indexText) {
    try {
      index = parseInteger(*indexText);
    } catch (const ConversionError& error) {
      throw UsageError(std::string("--place: ") + error.what());
    }
  }
  const auto count = static_cast<int32_t>(list.names.size());
  if (index < 0 || index >= count) {
    // With three names the range reads "0..2"; with none, "an empty place list".
    const std::string range =
        count == 0 ? std::string("an empty place list") : "0.." + integerText(count - 1);
    if (indexText)
      throw UsageError("--place: '" + std::string(*indexText) + "' is outside " + range);
    // A default place out of range is no usage error, as the user named no index.
    throw std::runtime_error("the default place " + integerText(index) + " is outside " + range);
  }
  // zoneFault is carried along so the zone lookups can warn or refuse later.
  return {geoLocationAt(list, index), list.names[static_cast<std::size_t>(index)],
          placeZone(list, index), list.zoneFault};
}

NamedPlace placeFromNumbers(const CommandLine& line, std::string displayText) {
  // Without --zone the zone is empty, and zoneFault is always empty here.
  return {line.options.place, std::move(displayText), std::string(line.zone.value_or("")), {}};
}

std::shared_ptr<const ZoneClock> sunTimesZone(const CommandLine& line, const NamedPlace& place,
                                              std::string_view command, std::ostream& err) {
  std::shared_ptr<const ZoneClock> zone;
  // --zone is checked even without --clock, so an unknown zone is refused in every case.
  if (line.zone) {
    zone = systemZoneClock(*line.zone);
    if (!zone) throw UsageError("--zone: unknown time zone '" + std::string(*line.zone) + "'");
  }
  // Without --clock the times stay in standard time.
  if (!line.clock) return nullptr;
  if (line.placeNumbersGiven) {
    if (!zone) throw UsageError("--clock needs --zone with --lat, --lon and --utc");
    return zone;
  }
  // The times can still be given, in standard time; said once, as the window says it.
  if (!place.zoneFault.empty()) {
    err << command << ": " << place.zoneFault << ": sun times in standard time\n";
    return nullptr;
  }
  // The place's own zone; when the system does not know it, the warning is written and the null
  // zone is returned.
  zone = systemZoneClock(place.zone);
  if (!zone) {
    err << command << ": the time zone '" << place.zone << "' of " << place.displayText
        << " is unknown to this system: sun times in standard time\n";
  }
  return zone;
}

std::shared_ptr<const ZoneClock> requiredZone(const CommandLine& line, const NamedPlace& place) {
  // The same checks as sunTimesZone, except that each case it warns about and answers with
  // standard time is thrown here instead, since these times need the place's clock.
  if (line.placeNumbersGiven) {
    if (!line.zone)
      throw UsageError(
          "--lat, --lon and --utc need --zone here: the times are on the place's clock");
    auto zone = systemZoneClock(*line.zone);
    if (!zone) throw UsageError("--zone: unknown time zone '" + std::string(*line.zone) + "'");
    return zone;
  }
  if (!place.zoneFault.empty())
    throw std::runtime_error(place.zoneFault + ": the times need the place's time zone");
  auto zone = systemZoneClock(place.zone);
  if (!zone) {
    throw std::runtime_error("the time zone '" + place.zone + "' of " + place.displayText +
                             " is unknown to this system, and the times need it");
  }
  return zone;
}

}  // namespace tevorin::cli
