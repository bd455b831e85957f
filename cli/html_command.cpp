// tevorin-cli html: a run of months as an HTML document, with the portions page beside it.
#include <span>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/month_run_arguments.h"
#include "cli/times_arguments.h"
#include "publish/html_writer.h"

namespace tevorin::cli {

int runHtml(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  const MonthRunArguments run =
      parseMonthRunArguments(args, {"--readings"}, {}, "tevorin-cli html", err);
  // The times of Shabbat and the festivals are written in clock time only.
  if (holyTimeOptionsGiven(run.options) && run.months.sunClock != SunClock::Clock) {
    throw UsageError(
        "--candle-minutes and --havdalah-minutes need --clock: candle lighting and Havdalah are "
        "given in clock time");
  }
  if (namesStdout(run.outputPath)) {
    throw UsageError("--out: '" + std::string(run.outputPath) +
                     "' is stdout, but an HTML calendar needs a file, to put the portions page "
                     "beside it");
  }
  HtmlCalendarRequest request;
  static_cast<MonthRun&>(request) = run.months;
  request.outputPath = run.outputPath;
  request.programDir = dataDir();
  request.readings = run.given("--readings");

  return runWriter(run, err, [&](const LogLine& log) { return writeHtmlCalendar(request, log); });
}

}  // namespace tevorin::cli
