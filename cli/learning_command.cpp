// tevorin-cli learning: the day's reading of each chosen cycle, a line each.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/learning_option.h"
#include "day/day_items.h"

namespace tevorin::cli {

namespace {

// Lines are gathered and written in large blocks: a cycle from 1923 to 2500 is 210,000 lines.
constexpr std::size_t kBlockSize = 1 << 16;

}  // namespace

// Options that take a value are removed first, then the --hebrew flag from what remains, so
// exactly the two dates must be left: `learning 2024-01-01 2024-01-31 --schedule rambam-1` leaves
// the operands 2024-01-01 and 2024-01-31.
int runLearning(std::span<const std::string_view> args, std::ostream& out, std::ostream&) {
  const OptionValues taken = takeOptionValues(args, {"--schedule"});
  const FlagsAndOperands line = takeFlags(taken.rest, {"--hebrew"});
  if (line.operands.size() != 2) throw UsageError("needs two dates, FROM and TO (YYYY-MM-DD)");
  const auto keys = taken.value("--schedule");
  // Without --schedule the key list is "daf-yomi". An unknown key ends the run here, before any
  // date is parsed.
  const LearningCycles cycles = parseLearningKeys("--schedule", keys.value_or("daf-yomi"));
  const bool hebrew = line.given("--hebrew");
  const GregorianDate from = parseIsoDate(line.operands[0]);
  const GregorianDate to = parseIsoDate(line.operands[1]);
  // Both ends are checked before the day is built, so a date such as 1500-01-01 is refused with
  // the allowed span.
  for (const GregorianDate& date : {from, to}) {
    if (date.year < kFirstShownYear || date.year > kLastShownYear) {
      throw OneLineUsageError("'" + isoDateText(date) + "': the cycles are given for the years " +
                              std::to_string(kFirstShownYear) + ".." +
                              std::to_string(kLastShownYear));
    }
  }
  CalendarDay day(from.month, from.day, from.year,
                  {.names = hebrew ? NameForm::Hebrew : NameForm::Sephardi});
  const AbsoluteDay last = day.gregorianToAbsolute(to.month, to.day, to.year);
  if (last < day.absoluteDay()) {
    throw UsageError("TO (" + std::string(line.operands[1]) + ") is before FROM (" +
                     std::string(line.operands[0]) + ")");
  }
  // Every item but the learning is off and no user dates are passed, so each item a day yields is
  // one cycle's reading.
  DayItems items(
      {.hebrewDate = false, .names = false, .omer = false, .portion = false, .learning = cycles},
      {});
  std::string block;
  block.reserve(kBlockSize + 256);
  // The years were held to the shown span above, so a date fits here. dateSize is how far
  // writeIsoDate moved.
  char date[16];
  std::size_t dateSize = 0;
  for (;;) {
    const std::span<const DayItem> dayItems = items.on(day);
    if (!dayItems.empty()) {
      // The date is written once per day and copied into each of that day's lines.
      dateSize = static_cast<std::size_t>(
          writeIsoDate(date, day.gregorianYear(), day.gregorianMonth(), day.gregorianDay()) - date);
      for (const DayItem& item : dayItems) {
        block.append(date, dateSize);
        block += '\t';
        block += learningTitle(item.cycle, hebrew);
        block += '\t';
        block += item.text;
        block += '\n';
      }
    }
    // The check comes after a whole day is appended, so the block may pass kBlockSize by one day's
    // lines. The reserved 256 bytes take most of that, and the string grows if not.
    if (block.size() >= kBlockSize) {
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
      block.clear();
    }
    // This is tested before nextDay, so TO itself is printed and the day never moves past it. FROM
    // equal to TO prints one day.
    if (day.absoluteDay() == last) break;
    day.nextDay();
  }
  // Whatever remains, possibly nothing, is written after the last day.
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
