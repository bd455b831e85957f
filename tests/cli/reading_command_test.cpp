// The reading command through the built program: its lines, Hebrew letters, the days without a
// reading, and its refusals.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/cli_run.h"

namespace {

using tevorin::testing::CliRun;
using tevorin::testing::runCli;

// The date line names the portion. Then come the seven parts numbered 1..7, then maftir, haftarah
// and haftarah-sephardi, each as a label, a tab and a range.
TEST(CliReading, PrintsTheDayThenOneLineAPart) {
  const CliRun run = runCli("reading 2026-03-14");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "2026-03-14\tVayakhel Pekudei, Shabbat HaChodesh\n"
            "1\tExodus 35:1-29\n"
            "2\tExodus 35:30-37:16\n"
            "3\tExodus 37:17-29\n"
            "4\tExodus 38:1-39:1\n"
            "5\tExodus 39:2-21\n"
            "6\tExodus 39:22-43\n"
            "7\tExodus 40:1-38\n"
            "maftir\tExodus 12:1-20\n"
            "haftarah\tEzekiel 45:16-46:18\n"
            "haftarah-sephardi\tEzekiel 45:18-46:15\n");
}

TEST(CliReading, ReadsIsraelsPortionsWithIsrael) {
  // The substring lengths 19 and 17 are the exact lengths of the expected first lines. For
  // example, "2026-05-23\tShavuot\n" is 10 + 1 + 7 + 1 = 19. The same Shabbat reads the festival
  // by default and Nasso with --israel.
  EXPECT_EQ(runCli("reading 2026-05-23").out.substr(0, 19), "2026-05-23\tShavuot\n");
  EXPECT_EQ(runCli("reading 2026-05-23 --israel").out.substr(0, 17), "2026-05-23\tNasso\n");
}

TEST(CliReading, NamesTheBooksInHebrewLetters) {
  const CliRun run = runCli("reading 2025-12-20 --hebrew");
  EXPECT_EQ(run.exitCode, 0);
  // Only the book names turn into Hebrew letters; the chapter and verse numbers stay in digits.
  EXPECT_NE(run.out.find("\n7\tבמדבר 28:9-15\nmaftir\tבמדבר 7:42-47\nhaftarah\tזכריה 2:14-4:7\n"),
            std::string::npos);
}

// A day with no reading is not an error: the exit code is 0 and nothing is printed.
TEST(CliReading, PrintsNothingOnADayWithoutAReading) {
  const CliRun run = runCli("reading 2025-11-20");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST(CliReading, RefusesBadDatesWithOneLine) {
  struct Row {
    const char* arguments;
    const char* err;
  };
  // The year range 1600..2500 is inclusive. 1599 and 2501, just outside each end, are both refused
  // with exit code 2.
  const Row rows[] = {
      {"reading 2026-02-30", "tevorin-cli reading: '2026-02-30' is not a date of the calendar\n"},
      {"reading 1599-12-25",
       "tevorin-cli reading: '1599-12-25': the year must lie within 1600..2500\n"},
      {"reading 2501-01-01",
       "tevorin-cli reading: '2501-01-01': the year must lie within 1600..2500\n"},
  };
  for (const Row& row : rows) {
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 2) << row.arguments;
    EXPECT_EQ(run.err, row.err) << row.arguments;
    EXPECT_EQ(run.out, "") << row.arguments;
  }
}

}  // namespace
