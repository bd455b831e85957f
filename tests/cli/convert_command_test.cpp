// The convert command through the built program: dates either way, and its refusals.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/cli_run.h"

namespace {

using tevorin::testing::beforeUsage;
using tevorin::testing::CliRun;
using tevorin::testing::runCli;

// Each row feeds one date and expects exactly one line back. A Gregorian date gives its Hebrew
// date. A Hebrew date gives YYYY-MM-DD, whether it is split over several words or quoted as one
// argument.
TEST(CliConvert, ConvertsEitherWay) {
  struct Row {
    const char* arguments;
    const char* out;
  };
  // --after-sunset moves a Gregorian date to the next Hebrew day wherever it stands, so 13
  // December 2026 goes from 3 to 4 Tevet. 28 Heshvan 13760 maps to 9999-12-31. The last rows carry
  // a right-to-left mark, no-break spaces or vowel points, and must still give the plain result.
  const Row rows[] = {
      {"convert 2026-12-13", "3 Tevet 5787\n"},
      {"convert 2026-12-13 --after-sunset", "4 Tevet 5787\n"},
      {"convert --after-sunset 2024-03-10", "1 Adar II 5784\n"},
      {"convert 2007-09-12 --after-sunset", "1 Tishri 5768\n"},
      {"convert 3 Tevet 5787", "2026-12-13\n"},
      {"convert '3 Tevet 5787'", "2026-12-13\n"},
      {"convert 30 cheshvan 5780", "2019-11-28\n"},
      {"convert 14 Adar II 5784", "2024-03-24\n"},
      {"convert 'כ״ה כסלו תשפ״ז'", "2026-12-05\n"},
      {"convert 1600-01-01", "14 Tevet 5360\n"},
      {"convert 2500-12-31", "8 Tevet 6261\n"},
      {"convert 28 Heshvan 13760", "9999-12-31\n"},
      // As Hebrew dates are written, and copied from web pages.
      {"convert 2240-01-01 --hebrew", "ו׳ טבת ו׳ אלפים\n"},
      {"convert ו׳ טבת ו׳ אלפים", "2240-01-01\n"},
      {"convert ט״ו בשבט תשפ״ז", "2027-01-23\n"},
      {"convert 9 Menachem Av 5787", "2027-08-12\n"},
      {"convert '\u200F9\u00A0Menachem Av\u00A05787\u200F'", "2027-08-12\n"},
      {"convert 'כ״ה כִּסְלֵו תשפ״ז'", "2026-12-05\n"},
  };
  for (const Row& row : rows) {
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0) << row.arguments;
    EXPECT_EQ(run.out, row.out) << row.arguments;
    EXPECT_EQ(run.err, "") << row.arguments;
  }
}

// Each fault is one line naming the bad part of the input. A day is checked against its month in
// that year, so 30 Tevet 5787 fails on Tevet's 29 days. Plain Adar fails in the leap year 5784.
TEST(CliConvert, RefusesWithOneLineNamingTheFault) {
  struct Row {
    const char* arguments;
    const char* fault;
  };
  const Row rows[] = {
      {"convert", "needs a date, YYYY-MM-DD or D MONTH YYYY"},
      {"convert 31 Tishri 5787", "'31 Tishri 5787': Tishri 5787 has 30 days"},
      {"convert 30 Tevet 5787", "'30 Tevet 5787': Tevet 5787 has 29 days"},
      {"convert 3 Tevez 5787", "'3 Tevez 5787': 'Tevez' is not the name of a Hebrew month"},
      {"convert 1 Adar 5784", "'1 Adar 5784': 5784 is a leap year, with Adar I and Adar II"},
      {"convert 1 Tishri 3000", "'1 Tishri 3000': the year must lie within 3761..13760"},
      {"convert 1 Tevet abc",
       "'1 Tevet abc': 'abc' is not a year: digits (5787) or Hebrew letters (תשפ״ז)"},
      {"convert 2026-02-30", "'2026-02-30' is not a date of the calendar"},
      {"convert 10000-01-01", "'10000-01-01': the year must lie within 1..9999"},
      {"convert 2026-12-13 2026-12-14",
       "'2026-12-13 2026-12-14' is not a Hebrew date of the form D MONTH YYYY"},
      {"convert 3 Tevet 5787 --after-sunset",
       "--after-sunset belongs to a Gregorian date, not to '3 Tevet 5787'"},
      {"convert 2026-12-13 --after-sunset --after-sunset", "--after-sunset is given twice"},
      {"convert 2026-12-13 --israel", "unknown option --israel"},
  };
  for (const Row& row : rows) {
    const CliRun run = runCli(row.arguments);
    // Refusals exit 2 with stdout empty. The stderr before the usage must equal the command's
    // prefix, the fault and a newline.
    EXPECT_EQ(run.exitCode, 2) << row.arguments;
    EXPECT_EQ(run.out, "") << row.arguments;
    EXPECT_EQ(beforeUsage(run.err, "convert"),
              "tevorin-cli convert: " + std::string(row.fault) + "\n");
  }
}

// A Gregorian year the calendar does not show is most likely a Hebrew year typed the Gregorian
// way: one line says so, without the usage.
TEST(CliConvert, RefusesAGregorianYearOutsideTheShownYearsInOneLine) {
  // 1600-01-01 and 2500-12-31 convert in ConvertsEitherWay, so 1599-12-31 and 2501-01-01 sit one
  // day past each edge. 0001-01-01 lies inside the 1..9999 that days accepts, yet it still gets
  // this message. 10000-01-01 gets the 1..9999 message instead.
  for (const char* date : {"5787-01-01", "0001-01-01", "1599-12-31", "2501-01-01"}) {
    const CliRun run = runCli(std::string("convert ") + date);
    EXPECT_EQ(run.exitCode, 2) << date;
    EXPECT_EQ(run.out, "") << date;
    // The whole stderr is compared here, so no usage may follow this line.
    EXPECT_EQ(run.err, "tevorin-cli convert: '" + std::string(date) +
                           "': the Gregorian year must lie within 1600..2500; a Hebrew date is "
                           "written D MONTH YYYY (1 Tishri 5787)\n");
  }
}

}  // namespace
