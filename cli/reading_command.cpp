// tevorin-cli reading: the Torah reading of a Saturday or festival day, one line a part.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "calendar/date_parsing.h"
#include "calendar/date_text.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "day/reading_title.h"
#include "reading/reading_lines.h"
#include "reading/torah_reading.h"

namespace tevorin::cli {

// The err stream is not written to; every problem leaves this function as an exception.
int runReading(std::span<const std::string_view> args, std::ostream& out, std::ostream&) {
  // The two flags may stand anywhere among the arguments; what remains must be exactly one date.
  const FlagsAndOperands line = takeFlags(args, {"--israel", "--hebrew"});
  if (line.operands.size() != 1) throw UsageError("needs one date, DATE (YYYY-MM-DD)");
  GregorianDate date{};
  try {
    date = parseGregorianDate(line.operands.front());
  } catch (const DateTextError& error) {
    // A date that cannot be read is reported as a usage error on one line, as the out-of-range
    // year below is.
    throw OneLineUsageError(error.what());
  }
  // The year is checked against the shown range before the day is looked up below, whose result is
  // then taken without a test.
  if (date.year < kFirstShownYear || date.year > kLastShownYear) {
    throw OneLineUsageError("'" + isoDateText(date) + "': the year must lie within " +
                            std::to_string(kFirstShownYear) + ".." +
                            std::to_string(kLastShownYear));
  }
  Rules rules;
  rules.inIsrael = line.given("--israel");
  // --hebrew chooses both the names of the day's title and the language of the reading lines.
  const bool hebrew = line.given("--hebrew");
  if (hebrew) rules.names = NameForm::Hebrew;
  const CalendarDay day = *dayOfGregorianDate(date, rules);
  const auto reading = torahReading(day);
  // A day without a Torah reading prints nothing and still returns 0.
  if (reading) {
    // The output is built whole and written at once: a line of the date and the day's title, then
    // one tab-separated line of label and passage for each part.
    std::string text = isoDateText(date) + '\t' + readingTitle(day) + '\n';
    for (const ReadingLine& part : readingLines(*reading, hebrew))
      text += part.label + '\t' + part.passage + '\n';
    out << text;
  }
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
