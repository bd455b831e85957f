// Reading the command line of html and ics, and running their writer with its log on stderr.
#include "cli/month_run_arguments.h"

#include <algorithm>
#include <limits>
#include <string>

#include "calendar/calendar_day.h"
#include "cli/dates_option.h"
#include "cli/learning_option.h"
#include "cli/times_arguments.h"
#include "common/number_text.h"
#include "publish/month_run.h"

namespace tevorin::cli {

namespace {

// The place of the captions and sun times: a line of the place files, or the given numbers.
NamedPlace choosePlace(const OptionValues& options, const CommandLine& line) {
  const auto index = placeIndexOption(options, line);
  if (!line.placeNumbersGiven) return placeFromFiles(index);
  // The display text of a place given by numbers is "latitude, longitude", for example "31.5,
  // 35.2".
  const GeoLocation& numbers = line.options.place;
  return placeFromNumbers(line,
                          decimalText(numbers.latitude) + ", " + decimalText(numbers.longitude));
}

}  // namespace

// A linear search through the own flags that were given.
bool MonthRunArguments::given(std::string_view flag) const {
  return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

MonthRunArguments parseMonthRunArguments(std::span<const std::string_view> args,
                                         std::initializer_list<std::string_view> ownFlags,
                                         std::initializer_list<std::string_view> ownOptions,
                                         std::string_view command, std::ostream& err,
                                         std::string_view clockFlag) {
  MonthRunArguments run;
  // The valued options, the command's own among them, are taken first, so their values never reach
  // the flag scan below.
  run.options = takeOptionValues(args,
                                 {"--month", "--year", "--months", "--out", "--place", "--dates",
                                  "--learning", kCandleMinutesOption, kHavdalahMinutesOption},
                                 ownOptions);
  const OptionValues& options = run.options;
  // Taken after the values, so that a flag can be the value of an option, as a path may be.
  std::vector<std::string_view> rest;
  for (const std::string_view arg : options.rest) {
    // An argument that is not one of the own flags goes on to parseCommandLine. An own flag seen a
    // second time is a usage error.
    if (std::find(ownFlags.begin(), ownFlags.end(), arg) == ownFlags.end()) {
      rest.push_back(arg);
    } else if (run.given(arg)) {
      throw UsageError(std::string(arg) + " is given twice");
    } else {
      run.flags.push_back(arg);
    }
  }
  const CommandLine line = parseCommandLine(rest);
  // These commands take no operands.
  refuseOperands(line);
  MonthRun& months = run.months;
  months.startMonth = wholeNumber("--month", required(options, "--month"), 1, 12);
  // Any int32 year is accepted here; the writer refuses what it cannot do.
  months.startYear =
      wholeNumber("--year", required(options, "--year"), std::numeric_limits<int32_t>::min(),
                  std::numeric_limits<int32_t>::max());
  months.monthCountText = required(options, "--months");
  // The count is only range-checked here, 1..kMaxMonthCount; the run keeps it as text.
  wholeNumber("--months", months.monthCountText, 1, kMaxMonthCount);
  run.outputPath = required(options, "--out");
  months.rules = line.options.rules;
  const NamedPlace place = choosePlace(options, line);
  months.place = place.numbers;
  months.placeName = place.displayText;
  months.holyTimes = holyTimeRulesOf(options, place.displayText);
  // An empty clockFlag means no own flag forces clock time. When the flag is given, the zone is
  // required. Otherwise --clock chooses the mode, and sunTimesZone may warn on err.
  if (!clockFlag.empty() && run.given(clockFlag)) {
    months.sunClock = SunClock::Clock;
    months.zone = requiredZone(line, place);
  } else {
    months.sunClock = line.clock ? SunClock::Clock : SunClock::Standard;
    months.zone = sunTimesZone(line, place, command, err);
  }
  months.myDates = datesOption(options, command, err);
  if (const auto keys = options.value("--learning"))
    months.learning = parseLearningKeys("--learning", *keys);
  return run;
}

bool namesStdout(std::string_view outputPath) {
  return outputPath == "-" || outputPath == "/dev/stdout" || outputPath == "/dev/fd/1" ||
         outputPath == "/proc/self/fd/1";
}

int runWriter(const MonthRunArguments& run, std::ostream& err,
              const std::function<RunOutcome(const LogLine&)>& write) {
  std::string_view refusal;
  // Refusal lines are held back instead of logged; only the last one is kept, and every other line
  // goes to err.
  const RunOutcome outcome = write([&](std::string_view line) {
    if (line == kYearOutOfRange || line == kBadFilename)
      refusal = line;
    else
      err << line << '\n';
  });
  // Written gives exit code 0. Any other outcome throws. The year refusal names
  // kMinSafeYear..kMaxSafeYear; everything else, even with no refusal line, is reported as a bad
  // --out filename.
  if (outcome == RunOutcome::Written) return 0;
  if (refusal == kYearOutOfRange) {
    throw UsageError(std::string(kYearOutOfRange) + ": the months must lie within the years " +
                     std::to_string(kMinSafeYear) + ".." + std::to_string(kMaxSafeYear));
  }
  throw UsageError("--out: " + std::string(kBadFilename) + " '" + std::string(run.outputPath) +
                   "'");
}

}  // namespace tevorin::cli
