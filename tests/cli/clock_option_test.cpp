// --clock and --zone: the precise sun in the place's clock time, on every command that shows sun
// times, and the standard time the commands go on in when a zone cannot be had.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/cli_copy.h"
#include "tests/support/cli_run.h"

namespace tevorin {
namespace {

using testing::CliRun;
using testing::expectRefused;
using testing::lines;
using testing::runCli;

// The expected minutes are python3-ephem's (tools/sun_reference), each at least ten seconds from a
// half minute.
TEST(CliClock, DaysGivesThePreciseTimesOnThePlacesClock) {
  struct Row {
    const char* arguments;
    const char* sunTimes;
  };
  const Row rows[] = {
      // 09:28:25 and 00:30:39 UTC, daylight saving time.
      {"days 2026-07-01 2026-07-01 --place 7615 --clock", "5:28/20:31"},
      {"days 2026-07-01 2026-07-01 --lat 40.6943 --lon -73.9249 --utc -5 --zone America/New_York "
       "--clock",
       "5:28/20:31"},
      // Jerusalem: 02:37:13 and 16:48:39 UTC.
      {"days 2026-07-01 2026-07-01 --clock", "5:37/19:49"},
      // The day Israel's clocks go forward, at 02:00, and the day they go back.
      {"days 2026-03-27 2026-03-27 --clock", "6:34/18:55"},
      {"days 2026-10-25 2026-10-25 --clock", "5:50/16:56"},
      // +13: the day's own sunrise, 17:02:10 UTC the day before.
      {"days 2024-01-01 2024-01-01 --place 539 --clock", "6:02/18:58"},
      // Local mean time, +2:20:54: 04:40:08 and 14:46:41 UTC.
      {"days 1600-01-01 1600-01-01 --clock", "7:01/17:08"},
      {"days 2026-06-21 2026-06-21 --lat 68.97 --lon 33.08 --utc 3 --zone Europe/Moscow --clock",
       "--:--/--:--"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::string line = run.out.substr(0, run.out.find('\n'));
    EXPECT_EQ(line.substr(line.rfind('\t') + 1), row.sunTimes) << run.out;
  }
}

TEST(CliClock, TheWholeSpanHasEveryDayWithTwoTimesOrDashes) {
  const CliRun run = runCli("days 1600-01-01 2500-12-31 --clock --place 7615");
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<std::string> all = lines(run.out);
  ASSERT_EQ(all.size(), 329084U);
  const std::regex time("(1?[0-9]|2[0-4]):[0-5][0-9]|--:--");
  for (const std::string& line : all) {
    const std::string sun = line.substr(line.rfind('\t') + 1);
    const std::size_t slash = sun.find('/');
    ASSERT_TRUE(slash != std::string::npos && std::regex_match(sun.substr(0, slash), time) &&
                std::regex_match(sun.substr(slash + 1), time))
        << line;
  }
}

TEST(CliClock, TodayHtmlAndIcsTakeItToo) {
  if (std::system("command -v faketime >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "faketime is not installed (make test installs it)";
  const CliRun today =
      runCli("today --place 7615 --clock", TEVORIN_BIN_DIR,
             "ASAN_OPTIONS=verify_asan_link_order=0 faketime '2026-07-01 12:00:00' ");
  EXPECT_EQ(today.out, "July 1, 2026 - 16 Tammuz 5786\n5:28/20:31 @ New York\n");

  const testing::ScratchFolder scratch;
  const std::string html = (scratch.path() / "c.html").string();
  const CliRun document =
      runCli("html --month 7 --year 2026 --months 1 --place 7615 --clock --out '" + html + "'");
  EXPECT_EQ(document.exitCode, 0) << document.err;
  EXPECT_NE(testing::readFile(html).find("<font size=\"2\"><BR>5:28/20:31</font>"),
            std::string::npos);

  // In UTC, at the nearest minutes.
  const CliRun calendar =
      runCli("ics --month 7 --year 2026 --months 1 --place 7615 --sun --clock --out -");
  EXPECT_EQ(calendar.exitCode, 0) << calendar.err;
  EXPECT_NE(calendar.out.find("UID:20260701-sunrise-"), std::string::npos);
  EXPECT_NE(calendar.out.find("DTSTART:20260701T092800Z"), std::string::npos);
  EXPECT_NE(calendar.out.find("DTSTART:20260702T003100Z"), std::string::npos);
}

TEST(CliClock, AZoneThatCannotBeFollowedIsRefused) {
  struct Row {
    const char* command;
    const char* arguments;
    const char* fault;
  };
  const Row rows[] = {
      {"days", "days 2026-07-01 2026-07-01 --lat 1 --lon 2 --utc 3 --zone Mars/Olympus --clock",
       "--zone: unknown time zone 'Mars/Olympus'"},
      // Known or not, it is checked without --clock as well.
      {"days", "days 2026-07-01 2026-07-01 --lat 1 --lon 2 --utc 3 --zone foo",
       "--zone: unknown time zone 'foo'"},
      {"days", "days 2026-07-01 2026-07-01 --lat 1 --lon 2 --utc 3 --clock",
       "--clock needs --zone with --lat, --lon and --utc"},
      {"days", "days 2026-07-01 2026-07-01 --zone UTC --clock",
       "--zone goes with --lat, --lon and --utc"},
      {"days", "days 2026-07-01 2026-07-01 --lat 1 --lon 2 --utc 3 --zone",
       "--zone needs a time zone after it"},
      {"days", "days 2026-07-01 2026-07-01 --clock --clock", "--clock is given twice"},
      {"today", "today --lat 1 --lon 2 --utc 3 --zone UTC --zone UTC", "--zone is given twice"},
      {"html",
       "html --month 1 --year 2026 --months 1 --out c.html --lat 1 --lon 2 --utc 3 --zone x "
       "--clock",
       "--zone: unknown time zone 'x'"},
      {"ics", "ics --month 1 --year 2026 --months 1 --out - --sun --clock --lat 1 --lon 2 --utc 3",
       "--clock needs --zone with --lat, --lon and --utc"},
  };
  for (const Row& row : rows) expectRefused(row.command, row.arguments, row.fault);
}

// Without a zone for the place the times are in standard time, said once; without --clock nothing
// is said.
class CliClockFiles : public testing::CliCopyTest {
 protected:
  CliRun days(const std::string& options) const {
    return runInOutputDir("days 2026-07-01 2026-07-02 " + options, "");
  }
};

TEST_F(CliClockFiles, WithoutAZoneTheTimesStayInStandardTime) {
  const std::string standard = days("").out;
  const std::string zones = (programDir / "zone.dat").string();
  struct Row {
    const char* what;
    std::string zoneFile;  // empty: no zone.dat
    std::string said;
  };
  // Jerusalem's line, 4936, names a zone no system has; the lines keep their CR.
  std::vector<std::string> zoneLines = lines(testing::readFile(zones));
  zoneLines.at(4935) = "Mars/Olympus\r";
  std::string unknown;
  for (const std::string& line : zoneLines) unknown += line + "\n";
  const Row rows[] = {
      {"no zone.dat", "", "Cannot open file " + zones},
      {"a short zone.dat", "Asia/Jerusalem\r\n", zones + ": 1 lines, where locco.dat has 12428"},
      {"a zone the system does not know", unknown,
       "the time zone 'Mars/Olympus' of Jerusalem, Israel is unknown to this system"},
  };
  const std::string shipped = testing::readFile(zones);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::filesystem::remove(zones);
    if (!row.zoneFile.empty()) testing::writeFile(zones, row.zoneFile);
    const CliRun clock = days("--clock");
    EXPECT_EQ(clock.exitCode, 0);
    EXPECT_EQ(clock.out, standard);
    EXPECT_EQ(clock.err, "tevorin-cli days: " + row.said + ": sun times in standard time\n");
    const CliRun plain = days("");
    EXPECT_EQ(plain.out, standard);
    EXPECT_EQ(plain.err, "");
  }
  testing::writeFile(zones, shipped);
  EXPECT_NE(days("--clock").out, standard);
}

// The documents without zone.dat: their sun times in standard time, said once, as days does.
TEST_F(CliClockFiles, DocumentsWithoutAZoneAreInStandardTime) {
  const std::string zones = (programDir / "zone.dat").string();
  std::filesystem::remove(zones);
  struct Row {
    const char* command;
    const char* arguments;
    const char* document;  // the file written, none for standard output
  };
  const Row rows[] = {
      {"html", "html --month 7 --year 2026 --months 1 --out c.html ", "c.html"},
      {"ics", "ics --month 7 --year 2026 --months 1 --out - --sun ", nullptr},
  };
  // The document's portions page is copied beside it.
  std::filesystem::copy_file(std::filesystem::path(TEVORIN_BIN_DIR) / "Parsh.htm",
                             programDir / "Parsh.htm");
  // What a run gave: its output and, where it writes one, its document.
  const auto written = [&](const Row& row, const CliRun& run) {
    return row.document == nullptr ? run.out : testing::readFile(outputDir / row.document);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const std::string stamp = "SOURCE_DATE_EPOCH=1700000000 ";
    const CliRun standard = runInOutputDir(std::string(row.arguments), stamp);
    const std::string standardDocument = written(row, standard);
    const CliRun clock = runInOutputDir(std::string(row.arguments) + "--clock", stamp);
    EXPECT_EQ(clock.exitCode, 0) << clock.err;
    EXPECT_EQ(written(row, clock), standardDocument);
    EXPECT_NE(standardDocument.find("Jerusalem"), std::string::npos);
    // The run's progress as without --clock, after the one line that says so.
    EXPECT_EQ(clock.err, std::string("tevorin-cli ") + row.command + ": Cannot open file " + zones +
                             ": sun times in standard time\n" + standard.err);
  }
}

}  // namespace
}  // namespace tevorin
