// The molad command through the built program: its lines, the place's clock, and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/cli_run.h"

namespace {

using tevorin::testing::CliRun;
using tevorin::testing::runCli;

// Each line holds the year, the month, the molad's weekday and its time in chalakim, then four
// clock datetimes of the place.
TEST(CliMolad, PrintsAYearFromTishriOnThePlacesClock) {
  const CliRun run = runCli("molad 5787 --place 6311");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // A leap year: 13 lines, Adar I and Adar II before Nisan; the clocks of Los Angeles go forward
  // between the two earliest nights of Adar II.
  const std::string expected =
      "5787\tTishri\tFriday\t20:59 and 1 chalakim\t2026-09-14 11:39\t2026-09-18 11:39\t"
      "2026-09-26 06:00\t2026-09-26 11:38\n";
  // Only Tishri's line is compared whole; the lines after it are found by search.
  EXPECT_EQ(run.out.substr(0, expected.size()), expected);
  EXPECT_NE(run.out.find("5787\tAdar I\tSaturday\t12:39 and 6 chalakim\t"), std::string::npos);
  // Its two earliest datetimes, 15:03 and then 16:03, show the hour gained when the clocks go
  // forward.
  EXPECT_NE(run.out.find("5787\tAdar II\tMonday\t1:23 and 7 chalakim\t2027-03-10 15:03\t"
                         "2027-03-14 16:03\t2027-03-22 10:24\t2027-03-22 16:02\n"
                         "5787\tNisan\t"),
            std::string::npos);
  // 13 lines, one per month of a leap year.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 13);
}

TEST(CliMolad, NamesTheMonthsInHebrewLetters) {
  const CliRun run = runCli("molad 5787 --hebrew");
  // Only the month name turns Hebrew; the weekday and the time stay in English.
  EXPECT_NE(run.out.find("5787\tאדר ב׳\tMonday\t1:23 and 7 chalakim\t"), std::string::npos);
}

TEST(CliMolad, ARunOfYearsHasEveryMonth) {
  // 5360 to 6260: 901 years, 332 of them leap years.
  const CliRun run = runCli("molad 5360 6260");
  EXPECT_EQ(run.exitCode, 0);
  // 901 * 12 + 332 = 11144 lines: each year has twelve months, and each leap year adds one more.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 901 * 12 + 332);
}

TEST(CliMolad, APlaceWithoutZoneIsInStandardTimeAndSaysSo) {
  const CliRun run = runCli("molad 5787 --lat 34.1141 --lon -118.4068 --utc -8");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "tevorin-cli molad: no --zone: times in the place's standard time\n");
  // Without a zone this is 15:03, where the zoned run above has 16:03.
  EXPECT_NE(run.out.find("\t2027-03-14 15:03\t"), std::string::npos);
}

// Each refusal exits 2, leaves stdout empty and writes exactly the expected line. A year out of
// range and a word share one message, and a reversed range names both years.
TEST(CliMolad, RefusesBadYearsWithOneLine) {
  struct Row {
    const char* arguments;
    const char* err;
  };
  const Row rows[] = {
      {"molad 5359",
       "tevorin-cli molad: '5359': the Hebrew year must be a number within "
       "5360..6260\n"},
      {"molad 5787 6261",
       "tevorin-cli molad: '6261': the Hebrew year must be a number within "
       "5360..6260\n"},
      {"molad five",
       "tevorin-cli molad: 'five': the Hebrew year must be a number within "
       "5360..6260\n"},
      {"molad 5790 5787", "tevorin-cli molad: TO-YEAR (5787) is before YEAR (5790)\n"},
  };
  for (const Row& row : rows) {
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 2) << row.arguments;
    EXPECT_EQ(run.err, row.err) << row.arguments;
    EXPECT_EQ(run.out, "") << row.arguments;
  }
}

}  // namespace
