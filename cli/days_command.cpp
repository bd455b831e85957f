// tevorin-cli days: one tab-separated line per day.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "calendar/my_dates.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/dates_option.h"
#include "cli/learning_option.h"
#include "day/day_items.h"
#include "sun/place_sun_times.h"
#include "views/bidi_text.h"

namespace tevorin::cli {

namespace {

// Lines are gathered and written in large blocks; a whole span of centuries is millions of lines.
constexpr std::size_t kBlockSize = 1 << 16;
// Every text of a line but the user's dates and the daily learning is a short constant or number,
// in Hebrew letters too; a line without them is well below this.
constexpr std::size_t kLongestLine = 256;

// The two isolates around a user's name that holds right-to-left text.
constexpr std::size_t kIsolateBytes = 6;

char* put(char* out, std::string_view text) {
  return std::copy(text.begin(), text.end(), out);
}

// The columns of a day: its dates, its names, the Omer count, the portion, the sun times and, when
// chosen, the daily learning.
char* putDay(char* out, const CalendarDay& day, std::span<const DayItem> items, bool learning) {
  out = writeIsoDate(out, day.gregorianYear(), day.gregorianMonth(), day.gregorianDay());
  *out++ = '\t';
  out = put(out, day.weekdayName());
  // Several names share the column, the holiday or fast first and the user's dates last.
  bool named = false;
  std::string_view omer;
  std::string_view portion;
  std::string_view sun;
  std::span<const DayItem> readings;
  for (const DayItem& item : items) {
    switch (item.kind) {
      case DayItemKind::HebrewDate:
        *out++ = '\t';
        out = put(out, item.text);
        *out++ = '\t';
        break;
      case DayItemKind::MyDate:
        if (named) out = put(out, "; ");
        // The user's name keeps its own direction, and the columns after it theirs.
        out = put(out, isolatedText(item.text));
        named = true;
        break;
      case DayItemKind::Omer:
        omer = item.text;
        break;
      case DayItemKind::Portion:
        portion = item.text;
        break;
      case DayItemKind::Learning:
        if (readings.empty())
          readings = {&item, 1};
        else
          readings = {readings.data(), readings.size() + 1};
        break;
      case DayItemKind::SunTimes:
        sun = item.text;
        break;
      default:
        // The molad is said with the names: the announcement is what the Sabbath carries.
        if (isNameItem(item.kind) || item.kind == DayItemKind::Molad) {
          if (named) out = put(out, "; ");
          out = put(out, item.text);
          named = true;
        }
    }
  }
  *out++ = '\t';
  out = put(out, omer);
  *out++ = '\t';
  out = put(out, portion);
  *out++ = '\t';
  out = put(out, sun);
  if (learning) {
    *out++ = '\t';
    for (const DayItem& reading : readings) {
      if (&reading != readings.data()) out = put(out, "; ");
      out = put(out, reading.text);
    }
  }
  *out++ = '\n';
  return out;
}

// The bytes a day's line may take at most.
std::size_t lineBound(std::span<const DayItem> items) {
  std::size_t bound = kLongestLine;
  for (const DayItem& item : items) {
    if (item.kind == DayItemKind::MyDate) bound += item.text.size() + kIsolateBytes + 2;
    if (item.kind == DayItemKind::Molad || item.kind == DayItemKind::Learning)
      bound += item.text.size() + 2;
  }
  return bound;
}

}  // namespace

int runDays(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const OptionValues taken = takeOptionValues(args, {"--place", "--dates", "--learning"});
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
  LearningCycles learning;
  if (const auto keys = taken.value("--learning"))
    learning = parseLearningKeys("--learning", *keys);
  const bool withLearning = taken.value("--learning").has_value();
  DayItems items({.sunText = true, .learning = learning}, keptEntries(entries), std::move(sun));

  std::vector<char> block(kBlockSize + kLongestLine);
  char* end = block.data();
  const auto writeBlock = [&] {
    out.write(block.data(), end - block.data());
    end = block.data();
  };
  for (;;) {
    const std::span<const DayItem> dayItems = items.on(day);
    // A name of the user's may be longer than a block.
    const std::size_t bound =
        items.hasMyDates() || withLearning ? lineBound(dayItems) : kLongestLine;
    if (block.size() - static_cast<std::size_t>(end - block.data()) < bound) {
      writeBlock();
      if (block.size() < bound) block.resize(bound);
      end = block.data();
    }
    end = putDay(end, day, dayItems, withLearning);
    if (day.absoluteDay() == last) break;
    if (static_cast<std::size_t>(end - block.data()) >= kBlockSize) writeBlock();
    day.nextDay();
  }
  writeBlock();
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
