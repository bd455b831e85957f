#pragma once

// The command line of html and ics: the run of months, the output path and each command's own
// options, and how their writer is run.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "publish/month_run.h"

namespace tevorin::cli {

// What the commands that write a run of months (html, ics) read from their command line.
struct MonthRunArguments {
  // The start year may be any whole number (the writer refuses what it cannot do), the count one
  // within 1..kMaxMonthCount.
  MonthRun months;
  std::string_view outputPath;
  std::vector<std::string_view> flags;  // those of the command's own flags that were given
  OptionValues options;                 // the options with values, the command's own among them

  bool given(std::string_view flag) const;
};

// --month M --year Y --months N --out PATH [--israel] [--ashkenazi] [--hebrew] [--more-days]
// [--clock] [--place INDEX | --lat X --lon Y --utc Z [--zone NAME]] [--dates FILE] [--learning
// KEYS]
// [--candle-minutes N] [--havdalah-minutes M], each of the command's own flags at most once and its
// own options with a value. clockFlag, one of the own flags, asks for times only given on the
// place's clock: given, the run is in clock time and its zone is required (requiredZone). Throws
// UsageError for a command line that cannot be followed, then what placeFromFiles, datesOption and
// requiredZone throw; the line of sun times kept in standard time and the dates file's faulty lines
// go to err, after command.
MonthRunArguments parseMonthRunArguments(std::span<const std::string_view> args,
                                         std::initializer_list<std::string_view> ownFlags,
                                         std::initializer_list<std::string_view> ownOptions,
                                         std::string_view command, std::ostream& err,
                                         std::string_view clockFlag = {});

// "-" and the names the system gives stdout (/dev/stdout, /dev/fd/1, /proc/self/fd/1): written
// to as a file, they would replace the file that stdout was redirected into.
bool namesStdout(std::string_view outputPath);

// Runs a writer with its log on err and returns the exit code. A refusal of the writer (a year
// out of range, a path it may not write) is a wrong argument: thrown as UsageError, not logged.
int runWriter(const MonthRunArguments& run, std::ostream& err,
              const std::function<RunOutcome(const LogLine&)>& write);

}  // namespace tevorin::cli
