// tevorin-cli zmanim: the times of one day at a place, and its candle lighting, Havdalah and fast.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/times_arguments.h"
#include "day/day_times.h"

namespace tevorin::cli {

int runZmanim(std::span<const std::string_view> args, std::ostream& out, std::ostream&) {
  // Filled by the operand reader below, which parseTimesArguments calls before the place is looked
  // up, so a missing or unreadable date is refused before any place file is read.
  GregorianDate date{};
  const TimesArguments parsed =
      parseTimesArguments(args, [&](std::span<const std::string_view> operands) {
        if (operands.size() != 1) throw UsageError("needs one date, DATE (YYYY-MM-DD)");
        date = parseIsoDate(operands.front());
      });
  // The day follows the rules the command line gives, such as --israel.
  const CalendarDay day = *dayOfGregorianDate(date, parsed.rules);
  std::string text;
  // Each of the day's times becomes a line of its name and time, separated by a tab, and all are
  // written at once.
  for (const DayTimeLine& line : dayTimeLines(day, parsed.place.numbers, parsed.zone,
                                              parsed.holyTimes, kHavdalahMinutesOption))
    text += line.name + '\t' + line.time + '\n';
  out << text;
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
