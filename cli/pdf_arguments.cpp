// Reading pdf's command line, and the writer's refusals told before the writer is started.
#include "cli/pdf_arguments.h"

#include <string>

#include "cli/command_line.h"
#include "cli/times_arguments.h"

namespace tevorin::cli {

namespace {

// A missing --paper or "a4" gives A4 and "letter" gives Letter; these are exact, case-sensitive
// matches, and anything else throws.
Paper paperOf(const OptionValues& options) {
  const auto paper = options.value("--paper");
  if (!paper || *paper == "a4") return Paper::A4;
  if (*paper == "letter") return Paper::Letter;
  throw UsageError("--paper: '" + std::string(*paper) + "' is neither a4 nor letter");
}

}  // namespace

PdfCalendarRequest PdfArguments::request() const {
  PdfCalendarRequest request;
  // Copies the MonthRun part of the request from the parsed run; the pdf-only fields follow.
  static_cast<MonthRun&>(request) = run.months;
  request.outputPath = run.outputPath;
  request.programDir = dataDir();
  request.paper = paper;
  request.yearPage = yearPage;
  return request;
}

PdfArguments parsePdfArguments(std::span<const std::string_view> args, std::ostream& err) {
  PdfArguments pdf{
      parseMonthRunArguments(args, {"--year-page"}, {"--paper"}, "tevorin-cli pdf", err)};
  const MonthRunArguments& run = pdf.run;
  // The candle and Havdalah minutes are accepted only in clock time.
  if (holyTimeOptionsGiven(run.options) && run.months.sunClock != SunClock::Clock) {
    throw UsageError(
        "--candle-minutes and --havdalah-minutes need --clock: candle lighting and Havdalah are "
        "given in clock time");
  }
  if (namesStdout(run.outputPath)) {
    throw UsageError("--out: '" + std::string(run.outputPath) +
                     "' is stdout, but a PDF document is written to a file, whole or not at all");
  }
  pdf.paper = paperOf(run.options);
  pdf.yearPage = run.given("--year-page");
  // months.zone is null whenever sunTimesZone found no zone, so a year page without one is
  // refused.
  if (pdf.yearPage && !run.months.zone) {
    throw UsageError(
        "--year-page needs --clock and the place's time zone: candle lighting and Havdalah are "
        "given in clock time");
  }
  // Only the month count and output path are checked here, before the real writer. The exit code
  // is dropped because a refusal comes back as a thrown UsageError.
  runWriter(run, err, [&](const LogLine& log) {
    if (!checkedMonthCount(run.months, log)) return RunOutcome::Refused;
    if (checkedOutputPath(run.outputPath, dataDir(), log).empty()) return RunOutcome::Refused;
    return RunOutcome::Written;
  });
  return pdf;
}

}  // namespace tevorin::cli
