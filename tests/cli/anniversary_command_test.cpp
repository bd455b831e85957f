// The anniversary command through the built program: the days a date is kept on, its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace {

using tevorin::testing::beforeUsage;
using tevorin::testing::CliRun;
using tevorin::testing::lines;
using tevorin::testing::runCli;

// Each row is one run. Its expected lines come in date order, each a Gregorian date, a tab, then
// the Hebrew date it falls on. An empty list means the run prints nothing and still succeeds.
TEST(CliAnniversary, PrintsEveryDayTheDateIsKept) {
  struct Row {
    const char* arguments;
    std::vector<std::string> expected;
  };
  // 14 March 1998 after sunset and 15 March 1998 are both 17 Adar 5758. The yahrzeit's first kept
  // day is in 1999, while the birthday is kept in 1998 itself. The two 30 Heshvan rows differ only
  // in the year of death. In 5781 they land on 1 Kislev and 29 Heshvan, on consecutive days,
  // because 5781 shows no 30th of Heshvan.
  const Row rows[] = {
      // 14 March 1998 after sunset is 17 Adar 5758: Adar I in a leap year.
      {"anniversary --yahrzeit 1998-03-14 --after-sunset --from 2024 --to 2026",
       {"2024-02-26\t17 Adar I 5784", "2025-03-17\t17 Adar 5785", "2026-03-06\t17 Adar 5786"}},
      {"anniversary --birthday 1998-03-14 --after-sunset --from 2024 --to 2024",
       {"2024-03-27\t17 Adar II 5784"}},
      // None in or before the year of death; a birthday on its own day.
      {"anniversary --yahrzeit 1998-03-15 --from 1997 --to 1999", {"1999-03-05\t17 Adar 5759"}},
      {"anniversary --birthday 1998-03-15 --from 1997 --to 1998", {"1998-03-15\t17 Adar 5758"}},
      // A Gregorian year may hold two days, or none.
      {"anniversary --birthday 1 Tevet 5700 --from 2024 --to 2025",
       {"2025-01-01\t1 Tevet 5785", "2025-12-21\t1 Tevet 5786"}},
      {"anniversary --from 2024 --to 2024 --birthday 1 Tevet 5700", {}},
      {"anniversary --yahrzeit 30 Heshvan 5779 --from 2019 --to 2020",
       {"2019-11-28\t30 Heshvan 5780", "2020-11-17\t1 Kislev 5781"}},
      {"anniversary --yahrzeit 30 Heshvan 5776 --from 2019 --to 2020",
       {"2019-11-28\t30 Heshvan 5780", "2020-11-16\t29 Heshvan 5781"}},
  };
  // Every row must exit 0 with an empty stderr. Each expectation streams the arguments, so a
  // failure names its row.
  for (const Row& row : rows) {
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0) << row.arguments;
    EXPECT_EQ(lines(run.out), row.expected) << row.arguments;
    EXPECT_EQ(run.err, "") << row.arguments;
  }
}

// Each row breaks one rule of the command line. The expected fault is only the text after the
// program and command prefix.
TEST(CliAnniversary, RefusesWithOneLineNamingTheFault) {
  struct Row {
    const char* arguments;
    const char* fault;
  };
  const Row rows[] = {
      {"anniversary 2000-01-01 --from 2020 --to 2021", "needs --yahrzeit or --birthday"},
      {"anniversary --yahrzeit --birthday 2000-01-01 --from 2020 --to 2021",
       "--yahrzeit and --birthday exclude each other"},
      {"anniversary --yahrzeit --from 2020 --to 2021", "needs a date, YYYY-MM-DD or D MONTH YYYY"},
      {"anniversary --yahrzeit 2000-01-01 --to 2021", "--from is required"},
      {"anniversary --yahrzeit 2000-01-01 --from 2020", "--to is required"},
      {"anniversary --yahrzeit 2000-01-01 --from 2020 --to 2019",
       "--to (2019) is before --from (2020)"},
      {"anniversary --yahrzeit 2000-01-01 --from 0 --to 2019", "--from: '0' is outside 1..9999"},
      {"anniversary --yahrzeit 2000-01-01 --from 2020 --to soon",
       "--to: 'soon' is not a valid integer value"},
      {"anniversary --yahrzeit 30 Tevet 5787 --from 2020 --to 2021",
       "'30 Tevet 5787': Tevet 5787 has 29 days"},
      {"anniversary --birthday 1 Adar I 5784 --after-sunset --from 2020 --to 2021",
       "--after-sunset belongs to a Gregorian date, not to '1 Adar I 5784'"},
      {"anniversary --yahrzeit 2000-01-01 --from 2020 --to 2021 --place 3",
       "unknown option --place"},
  };
  for (const Row& row : rows) {
    const CliRun run = runCli(row.arguments);
    // A refusal exits 2 and leaves stdout empty. Only the part of stderr that beforeUsage returns
    // is compared, and it must be exactly one prefixed line ending in a newline.
    EXPECT_EQ(run.exitCode, 2) << row.arguments;
    EXPECT_EQ(run.out, "") << row.arguments;
    EXPECT_EQ(beforeUsage(run.err, "anniversary"),
              "tevorin-cli anniversary: " + std::string(row.fault) + "\n");
  }
}

}  // namespace
