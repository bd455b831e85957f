// tevorin-cli ics: a run of months as an iCalendar file, or on stdout, with the events chosen.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/month_run_arguments.h"
#include "cli/times_arguments.h"
#include "publish/ics_writer.h"

namespace tevorin::cli {

namespace {

// A day before the time is the longest warning a calendar's alarm is asked for.
constexpr int32_t kMostAlarmMinutes = 24 * 60;

}  // namespace

int runIcs(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  const MonthRunArguments run = parseMonthRunArguments(
      args, {"--no-holidays", "--no-portions", "--no-omer", "--sun", "--hebrew-dates", "--candles"},
      {"--alarm"}, "tevorin-cli ics", err, "--candles");
  const bool candles = run.given("--candles");
  const auto alarm = run.options.value("--alarm");
  if (!candles) {
    for (const std::string_view option :
         {std::string_view("--alarm"), kCandleMinutesOption, kHavdalahMinutesOption}) {
      if (run.options.value(option)) throw UsageError(std::string(option) + " goes with --candles");
    }
  }
  IcsCalendarRequest request;
  request.kinds.holidays = !run.given("--no-holidays");
  request.kinds.portions = !run.given("--no-portions");
  request.kinds.omer = !run.given("--no-omer");
  request.kinds.sunTimes = run.given("--sun");
  request.kinds.hebrewDates = run.given("--hebrew-dates");
  const IcsEventKinds& kinds = request.kinds;
  if (!kinds.holidays && !kinds.portions && !kinds.omer && !kinds.sunTimes && !kinds.hebrewDates &&
      run.months.myDates.empty() && run.months.learning.empty() && !candles)
    throw UsageError("--no-holidays, --no-portions and --no-omer leave no events to write");
  static_cast<MonthRun&>(request) = run.months;
  request.holyTimeEvents = candles;
  if (alarm) request.alarmMinutes = wholeNumber("--alarm", *alarm, 0, kMostAlarmMinutes);
  request.stamp = icsStampNow();

  return runWriter(run, err, [&](const LogLine& log) {
    if (namesStdout(run.outputPath)) {
      // A pipe cannot be replaced whole; a failed write still ends the run before its last line.
      return writeIcsCalendar(
          request,
          [&out](std::string_view bytes) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            finishOutput(out);
          },
          log);
    }
    return writeIcsCalendarFile(request, run.outputPath, dataDir(), log);
  });
}

}  // namespace tevorin::cli
