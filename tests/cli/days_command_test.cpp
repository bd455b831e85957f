// The days command through the built program: its lines against known days, every day of the
// span once, its refusals; and a command line without a known command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

using tevorin::testing::beforeUsage;
using tevorin::testing::CliRun;
using tevorin::testing::lines;
using tevorin::testing::runCli;

// Each expected line has seven tab-separated columns: Gregorian date, weekday, Hebrew date,
// holiday, omer, weekly portion, then sunrise/sunset. An empty column leaves two tabs side by
// side.
TEST(CliDays, PrintsOneLinePerDayWithSevenColumns) {
  struct Row {
    const char* arguments;
    std::vector<std::string> expected;
  };
  // --israel empties the holiday column and fills the portion on 22 Nisan 5772. --ashkenazi spells
  // the portion Bereshis. --more-days joins extra day names after the holiday with '; '. --place
  // 7615 and the equivalent coordinates differ by one minute at sunset. At 78° north in December
  // both times are dashes. 0001-01-01 and 9999-12-31 are the ends of the accepted years.
  const Row rows[] = {
      {"days 2007-09-12 2007-09-13",
       {"2007-09-12\tWednesday\t29 Elul 5767\tErev Rosh Hashanah\t\t\t5:22/17:48",
        "2007-09-13\tThursday\t1 Tishri 5768\tRosh Hashanah\t\t\t5:23/17:46"}},
      {"days 2007-01-01 2007-01-01", {"2007-01-01\tMonday\t11 Tevet 5767\t\t\t\t6:41/16:44"}},
      {"days 2007-09-22 2007-09-22",
       {"2007-09-22\tSaturday\t10 Tishri 5768\tYom Kippur\t\t\t5:29/17:34"}},
      {"days 2006-10-21 2006-10-21 --ashkenazi",
       {"2006-10-21\tSaturday\t29 Tishri 5767\t\t\tBereshis\t5:48/16:58"}},
      {"days 2012-04-14 2012-04-14",
       {"2012-04-14\tSaturday\t22 Nisan 5772\tPesach\tOmer 7\t\t5:12/18:05"}},
      {"days 2012-04-14 2012-04-14 --israel",
       {"2012-04-14\tSaturday\t22 Nisan 5772\t\tOmer 7\tShmini\t5:12/18:05"}},
      {"days 2007-05-02 2007-05-03",
       {"2007-05-02\tWednesday\t14 Iyar 5767\tPesach Sheni\tOmer 29\t\t4:54/18:17",
        "2007-05-03\tThursday\t15 Iyar 5767\t\tOmer 30\t\t4:53/18:18"}},
      {"days 2008-05-23 2008-05-23",
       {"2008-05-23\tFriday\t18 Iyar 5768\t\tLag B'Omer\t\t4:39/18:32"}},
      {"days 2008-03-07 2008-03-08",
       {"2008-03-07\tFriday\t30 Adar I 5768\t\t\t\t6:00/17:39",
        "2008-03-08\tSaturday\t1 Adar II 5768\t\t\tPekudei\t5:59/17:40"}},
      {"days 2007-06-21 2007-06-21 --lat 40.71 --lon -74.01 --utc -5",
       {"2007-06-21\tThursday\t5 Tammuz 5767\t\t\t\t4:26/19:29"}},
      {"days 2007-06-21 2007-06-21 --place 7615",
       {"2007-06-21\tThursday\t5 Tammuz 5767\t\t\t\t4:26/19:28"}},
      {"days 2007-12-21 2007-12-21 --lat 78 --lon 15 --utc 1",
       {"2007-12-21\tFriday\t12 Tevet 5768\t\t\t\t--:--/--:--"}},
      {"days 0001-01-01 0001-01-01", {"0001-01-01\tMonday\t18 Tevet 3761\t\t\t\t6:40/16:39"}},
      {"days 9999-12-31 9999-12-31", {"9999-12-31\tFriday\t28 Heshvan 13760\t\t\t\t5:54/17:20"}},
      // More days share the holiday column, the holiday or fast first.
      {"days 2026-12-10 2026-12-10",
       {"2026-12-10\tThursday\t30 Kislev 5787\tChanukah\t\t\t6:30/16:33"}},
      {"days 2026-12-10 2026-12-10 --more-days",
       {"2026-12-10\tThursday\t30 Kislev 5787\tChanukah; Rosh Chodesh Tevet\t\t\t6:30/16:33"}},
      {"days 2001-02-24 2001-02-24 --ashkenazi --more-days",
       {"2001-02-24\tSaturday\t1 Adar 5761\tShabbos Shekalim; Rosh Chodesh Adar\t\tMishpatim\t"
        "6:13/17:31"}},
      {"days 2026-04-22 2026-04-22 --more-days --israel",
       {"2026-04-22\tWednesday\t5 Iyar 5786\tYom HaAtzmaut\tOmer 20\t\t5:04/18:10"}},
  };
  for (const Row& row : rows) {
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0) << row.arguments;
    EXPECT_EQ(lines(run.out), row.expected) << row.arguments;
    EXPECT_EQ(run.err, "") << row.arguments;
  }
}

// From 1600 to 2500 there are 901 years. 219 are leap: 226 multiples of 4, less 1700, 1800, 1900,
// 2100, 2200, 2300 and 2500. That makes 901 × 365 + 219 = 329084 lines, one per day.
TEST(CliDays, WholeSpanHasEveryDayOnce) {
  const CliRun run = runCli("days 1600-01-01 2500-12-31");
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<std::string> all = lines(run.out);
  ASSERT_EQ(all.size(), 329084U);
  EXPECT_EQ(all.front(), "1600-01-01\tSaturday\t14 Tevet 5360\t\t\tVayechi\t6:41/16:42");
  // The last line is cut at its final tab, so its sun times go unchecked.
  EXPECT_EQ(all.back().substr(0, all.back().rfind('\t')), "2500-12-31\tFriday\t8 Tevet 6261\t\t\t");
}

// These rows check only the shape of a refusal: exit 2, empty stdout, and a fault of exactly one
// line starting with the command's prefix. They include bad or out-of-range dates, repeated
// options, partial or invalid coordinates, and bad --place values.
TEST(CliDays, RefusesBadArgumentsWithOneLineThenTheUsageAndExitCodeTwo) {
  const char* bad[] = {
      "days",
      "days 2007-01-01",
      "days 2007-01-01 2007-01-02 2007-01-03",
      "days 2007-01-05 2007-01-01",
      "days 2007-02-30 2007-03-01",
      "days 2007-13-01 2007-13-02",
      "days 2007/01/01 2007-01-02",
      "days 2007-01-01 tomorrow",
      "days 0000-12-31 2007-01-01",
      "days 9999-12-31 10000-01-01",
      "days 99999999999-01-01 99999999999-01-02",
      "days 2007-01-01 2007-01-02 --bogus",
      "days 2007-01-01 2007-01-02 --israel --israel",
      "days 2007-01-01 2007-01-02 --more-days --more-days",
      "days 2007-01-01 2007-01-02 --lat 31,78 --lon 35.22 --utc 2",
      "days 2007-01-01 2007-01-02 --lat nan --lon 35.22 --utc 2",
      "days 2007-01-01 2007-01-02 --lat 91 --lon 35.22 --utc 2",
      "days 2007-01-01 2007-01-02 --lat 31.78",
      "days 2007-01-01 2007-01-02 --lat 31.78 --lon 35.22",
      "days 2007-01-01 '2007-01-02\nx'",
      "days 2007-01-01 2007-01-02 --lat 31.78 --lon 35.22 --utc",
      "days 2007-01-01 2007-01-02 --place 12428",
      "days 2007-01-01 2007-01-02 --place x",
      "days 2007-01-01 2007-01-02 --place",
      "days 2007-01-01 2007-01-02 --place 1 --lat 31.78 --lon 35.22 --utc 2",
  };
  for (const char* arguments : bad) {
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    const std::string fault = beforeUsage(run.err, "days");
    EXPECT_EQ(lines(fault).size(), 1U) << arguments << ": " << run.err;
    EXPECT_EQ(fault.rfind("tevorin-cli days: ", 0), 0U) << arguments << ": " << run.err;
    // beforeUsage's result must differ from the whole stderr, so the usage has to follow the
    // fault.
    EXPECT_NE(fault, run.err) << arguments << ": no usage after the fault";
  }
}

// These rows compare the fault text itself. The quoting and $(printf ...) in the last rows are
// expanded before the program runs. That is how a line break and an escape byte reach it, and they
// come back written as \n and \x1b.
TEST(CliDays, TellsTheReasonOfARefusal) {
  struct Row {
    const char* arguments;
    const char* message;
  };
  const Row rows[] = {
      {"days 2007-01-05 2007-01-01",
       "tevorin-cli days: TO (2007-01-01) is before FROM (2007-01-05)\n"},
      {"days 10000-01-01 10000-01-02",
       "tevorin-cli days: '10000-01-01': the year must lie within 1..9999\n"},
      {"days 2007-01-01 2007-01-02 --lat 31,78 --lon 35.22 --utc 2",
       "tevorin-cli days: --lat: '31,78' is not a valid floating point value\n"},
      {"days 2007-01-01 2007-01-02 --zone UTC",
       "tevorin-cli days: --zone goes with --lat, --lon and --utc\n"},
      {"days 2007-01-01 2007-01-02 --lat 31.78 --lon 35.22",
       "tevorin-cli days: --lat, --lon and --utc must be given together\n"},
      // An argument that holds a line break or another control character stays on the line.
      {"days 2007-01-01 '2007-01-02\nx'",
       "tevorin-cli days: '2007-01-02\\nx' is not a date of the form YYYY-MM-DD\n"},
      {"days 2007-01-01 2007-01-02 --lat \"$(printf '1\\033[2J')\" --lon 2 --utc 3",
       "tevorin-cli days: --lat: '1\\x1b[2J' is not a valid floating point value\n"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(beforeUsage(runCli(row.arguments).err, "days"), row.message);
}

// With no command, an unknown help topic, or extra words after help or --version, the fault comes
// first. Then comes a line 'usage:', then usage lines starting with the days command.
TEST(Cli, WithoutAKnownCommandNamesTheFaultThenShowsUsage) {
  struct Row {
    const char* arguments;
    const char* fault;
  };
  const Row rows[] = {
      {"", "tevorin-cli: a command is needed"},
      {"help weeks", "tevorin-cli: help: unknown command 'weeks'"},
      {"help days html", "tevorin-cli: help takes one command"},
      {"--version 2", "tevorin-cli: --version takes no arguments"},
  };
  for (const Row& row : rows) {
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 2) << row.arguments;
    EXPECT_EQ(run.out, "") << row.arguments;
    const std::vector<std::string> err = lines(run.err);
    // This is an assertion so that err[2] below cannot index past the vector. rfind(prefix, 0) ==
    // 0 tests that a line starts with the prefix.
    ASSERT_GT(err.size(), 2U) << row.arguments;
    EXPECT_EQ(err[0], row.fault);
    EXPECT_EQ(err[1], "usage:");
    EXPECT_EQ(err[2].rfind("  tevorin-cli days FROM TO", 0), 0U) << row.arguments;
  }
}

// A mistyped command is said in one line, without the usage of every command after it.
TEST(Cli, AnUnknownCommandIsNamedInOneLine) {
  // An unknown word in the command's place gets a single line pointing to help, even when it is
  // spelled like an option. A line break in it is shown as \n. The whole stderr is compared, so no
  // usage follows.
  const struct {
    const char* arguments;
    const char* name;
  } rows[] = {
      {"weeks 2007-01-01 2007-01-02", "weeks"}, {"--days", "--days"}, {"'we\neks'", "we\\neks"}};
  for (const auto& row : rows) {
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 2) << row.arguments;
    EXPECT_EQ(run.out, "") << row.arguments;
    EXPECT_EQ(run.err, std::string("tevorin-cli: unknown command '") + row.name +
                           "': run 'tevorin-cli help' for the commands\n");
  }
}

}  // namespace
