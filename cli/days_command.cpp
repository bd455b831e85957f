// tevorin-cli days: one tab-separated line per day.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "calendar/day_names.h"
#include "calendar/my_dates.h"
#include "calendar/omer.h"
#include "calendar/shown_names.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/dates_option.h"
#include "sun/place_sun_times.h"

namespace tevorin::cli {

namespace {

// Lines are gathered and written in large blocks; a whole span of centuries is millions of lines.
constexpr std::size_t kBlockSize = 1 << 16;
// Every text of a line but the user's dates is a short constant or number, in Hebrew letters too;
// a line without dates is well below this.
constexpr std::size_t kLongestLine = 256;

char* put(char* out, std::string_view text) {
  return std::copy(text.begin(), text.end(), out);
}

// The texts of the user's dates kept on the day, each after "; ", a tab in a name made a blank so
// that the columns stay; empty for a day without them.
std::string datesText(const CalendarDay& day, std::span<const KeptEntry> kept, bool afterNames) {
  std::string text;
  for (const DateEntry* entry : entriesOn(day, kept)) {
    if (afterNames || !text.empty()) text += "; ";
    text += entryText(*entry, day.rules().names);
  }
  std::replace(text.begin(), text.end(), '\t', ' ');
  return text;
}

char* putDay(char* out, const CalendarDay& day, const DayNames& names, std::string_view dates,
             PlaceSunTimes& sun) {
  out = writeIsoDate(out, day.gregorianYear(), day.gregorianMonth(), day.gregorianDay());
  *out++ = '\t';
  out = put(out, day.weekdayName());
  *out++ = '\t';
  out = put(out, hebrewDateText(day));
  *out++ = '\t';
  // Several names share the column, the holiday or fast first and the user's dates last.
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) out = put(out, "; ");
    out = put(out, nameInForm(names[i].text, day.rules().names));
  }
  out = put(out, dates);
  *out++ = '\t';
  out = put(out, omerText(day));
  *out++ = '\t';
  out = put(out, shownWeeklyPortion(day).value_or(std::string_view()));
  *out++ = '\t';
  out = put(out, sun.text(day.gregorianYear(), day.gregorianMonth(), day.gregorianDay()));
  *out++ = '\n';
  return out;
}

}  // namespace

int runDays(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const OptionValues taken = takeOptionValues(args, {"--place", "--dates"});
  const CommandLine line = parseCommandLine(taken.rest);
  if (line.operands.size() != 2) throw UsageError("needs two dates, FROM and TO (YYYY-MM-DD)");
  const auto placeIndex = placeIndexOption(taken, line);
  const DayOptions& options = line.options;
  const GregorianDate from = parseIsoDate(line.operands[0]);
  const GregorianDate to = parseIsoDate(line.operands[1]);
  CalendarDay day(from.month, from.day, from.year, options.rules);
  const AbsoluteDay last = day.gregorianToAbsolute(to.month, to.day, to.year);
  if (last < day.absoluteDay()) {
    throw UsageError("TO (" + std::string(line.operands[1]) + ") is before FROM (" +
                     std::string(line.operands[0]) + ")");
  }
  const NamedPlace place =
      line.placeNumbersGiven ? placeFromNumbers(line, "") : placeFromFiles(placeIndex);
  PlaceSunTimes sun(place.numbers, line.clock ? SunClock::Clock : SunClock::Standard,
                    sunTimesZone(line, place, "tevorin-cli days", err));
  const std::vector<DateEntry> entries = datesOption(taken, "tevorin-cli days", err);
  const std::vector<KeptEntry> kept = keptEntries(entries);

  std::vector<char> block(kBlockSize + kLongestLine);
  char* end = block.data();
  const auto writeBlock = [&] {
    out.write(block.data(), end - block.data());
    end = block.data();
  };
  for (;;) {
    const DayNames names = dayNames(day);
    const std::string dates = kept.empty() ? std::string() : datesText(day, kept, !names.empty());
    // A name of the user's may be longer than a block.
    if (block.size() - static_cast<std::size_t>(end - block.data()) < kLongestLine + dates.size()) {
      writeBlock();
      if (block.size() < kLongestLine + dates.size()) block.resize(kLongestLine + dates.size());
      end = block.data();
    }
    end = putDay(end, day, names, dates, sun);
    if (day.absoluteDay() == last) break;
    if (static_cast<std::size_t>(end - block.data()) >= kBlockSize) writeBlock();
    day.nextDay();
  }
  writeBlock();
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
