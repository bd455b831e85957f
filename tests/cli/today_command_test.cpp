// The today command through the built program on a set clock (faketime): the tooltip's text,
// its refusals, and place files that cannot give the place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/cli_run.h"
#include "tests/support/fifo_watch.h"

namespace tevorin {
namespace {

using testing::CliRun;
using testing::runCli;

// The clock is set with faketime, which the sanitizer runtime must let go first.
constexpr char kSeptember17[] =
    "ASAN_OPTIONS=verify_asan_link_order=0 faketime '2007-09-17 12:00:00' ";

bool haveFaketime() {
  return std::system("command -v faketime >/dev/null 2>&1") == 0;
}

TEST(CliToday, PrintsTheTooltipTextForToday) {
  if (!haveFaketime()) GTEST_SKIP() << "faketime is not installed (make test installs it)";
  struct Case {
    const char* arguments;
    const char* printed;
  };
  const Case cases[] = {
      {"today", "September 17, 2007 - 5 Tishri 5768\n5:25/17:41 @ Jerusalem\n"},
      {"today --place 4935", "September 17, 2007 - 5 Tishri 5768\n5:25/17:41 @ Jerusalem\n"},
      {"today --place 12427", "September 17, 2007 - 5 Tishri 5768\n5:02/17:32 @ Zyryanovsk\n"},
      // A place of one's own is named by its numbers.
      {"today --lat 40.71 --lon -74.01 --utc -5",
       "September 17, 2007 - 5 Tishri 5768\n5:39/18:01 @ 40.71 -74.01\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = runCli(c.arguments, TEVORIN_BIN_DIR, kSeptember17);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.printed);
  }
}

// On the place's clock the Hebrew day turns at sunset (16:36 in Jerusalem on 13 December 2026):
// the evening's date line names the next day too, and is then too long to keep the sun times.
TEST(CliToday, TheEveningOnThePlacesClockNamesTheNextHebrewDay) {
  if (!haveFaketime()) GTEST_SKIP() << "faketime is not installed (make test installs it)";
  struct Case {
    const char* clock;
    const char* arguments;
    const char* printed;
  };
  const Case cases[] = {
      {"2026-12-13 16:35:00", "today --clock",
       "December 13, 2026 - 3 Tevet 5787\n6:30/16:36 @ Jerusalem\n"},
      {"2026-12-13 20:00:00", "today --clock",
       "December 13, 2026 - 3 Tevet 5787, from sunset 4 Tevet\n"},
      {"2026-12-13 20:00:00", "today --clock --hebrew",
       "December 13, 2026 - ג׳ טבת תשפ״ז, from sunset ד׳ טבת\n"},
      // In standard time the day is the civil day's alone.
      {"2026-12-13 20:00:00", "today",
       "December 13, 2026 - 3 Tevet 5787\n6:32/16:34 @ Jerusalem\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clock) + " " + c.arguments);
    const std::string before =
        std::string("ASAN_OPTIONS=verify_asan_link_order=0 TZ=Asia/Jerusalem ") + "faketime '" +
        c.clock + "' ";
    const CliRun run = runCli(c.arguments, TEVORIN_BIN_DIR, before);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.printed);
  }
}

// On the place's clock a Friday gives its candles (Jerusalem's custom, 40 minutes before sunset)
// until they are lit, then the Havdalah, as the icon does; other days their sun times.
TEST(CliToday, OnAFridayTheClockGivesTheCandlesThenTheHavdalah) {
  if (!haveFaketime()) GTEST_SKIP() << "faketime is not installed (make test installs it)";
  const struct {
    const char* clock;
    const char* printed;
  } cases[] = {
      {"2026-12-18 12:00:00", "December 18, 2026 - 8 Tevet 5787\nCandles 15:58 @ Jerusalem\n"},
      {"2026-12-18 16:00:00", "December 18, 2026 - 8 Tevet 5787\nHavdalah 17:18 @ Jerusalem\n"},
      {"2026-12-18 20:00:00", "December 18, 2026 - 8 Tevet 5787\nHavdalah 17:18 @ Jerusalem\n"},
      {"2026-12-17 12:00:00", "December 17, 2026 - 7 Tevet 5787\n6:33/16:38 @ Jerusalem\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    const CliRun run = runCli("today --clock", TEVORIN_BIN_DIR,
                              std::string("ASAN_OPTIONS=verify_asan_link_order=0 "
                                          "TZ=Asia/Jerusalem faketime '") +
                                  c.clock + "' ");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, c.printed);
  }
}

TEST(CliToday, RefusesWhatItCannotFollow) {
  struct Case {
    const char* arguments;
    int exitCode;
    const char* complaint;
  };
  const Case cases[] = {
      {"today --place 99999", 2, "--place: '99999' is outside 0..12427"},
      {"today --place -1", 2, "--place: '-1' is outside 0..12427"},
      {"today --place x", 2, "--place: 'x' is not a valid integer value"},
      {"today --place", 2, "--place needs a value after it"},
      {"today --place 1 --place 2", 2, "--place is given twice"},
      {"today --place 1 --lat 3 --lon 4 --utc 1", 2, "exclude each other"},
      {"today --lat 3", 2, "must be given together"},
      {"today --israel", 2, "unknown option --israel"},
      {"today --more-days", 2, "unknown option --more-days"},
      {"today tomorrow", 2, "unexpected argument 'tomorrow'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = runCli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(c.complaint), std::string::npos) << run.err;
  }
}

// The program beside place files that cannot give today's place.
class CliTodayPlaceFiles : public ::testing::Test {
 protected:
  void SetUp() override { testing::copyBuiltCli(dir_); }

  // One place, or none for empty names.
  void writePlaces(const char* names, const char* latitudes) {
    const bool none = *names == '\0';
    testing::writeFile(dir_ / "locco.dat", names);
    testing::writeFile(dir_ / "lat.dat", latitudes);
    testing::writeFile(dir_ / "long.dat", none ? "" : "35.22\r\n");
    testing::writeFile(dir_ / "uto.dat", none ? "" : "2\r\n");
  }

  testing::ScratchFolder scratch_;
  const std::filesystem::path& dir_ = scratch_.path();
};

TEST_F(CliTodayPlaceFiles, ReportsAFailureAsOne) {
  struct Case {
    const char* what;
    const char* names;  // nullptr: no place files at all
    const char* latitudes;
    const char* arguments;
    const char* complaint;
  };
  const Case cases[] = {
      {"no place files", nullptr, nullptr, "today", "Cannot open file "},
      {"too few places for the default", "Jerusalem, Israel\r\n", "31.78\r\n", "today",
       "the default place 4935 is outside 0..0"},
      {"an empty place list", "", "", "today --place 0", "'0' is outside an empty place list"},
      {"a latitude that is not a number", "Jerusalem, Israel\r\n", "31,78\r\n", "today --place 0",
       "'31,78' is not a valid floating point value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.names) writePlaces(c.names, c.latitudes);
    const CliRun run = runCli(c.arguments, dir_);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_NE(run.err.find(c.complaint), std::string::npos) << run.err;
  }
}

// A FIFO in a place file's place would keep the program waiting for a writer for ever.
TEST_F(CliTodayPlaceFiles, APlaceFileThatIsNoFileIsRefusedAtOnce) {
  writePlaces("Jerusalem, Israel\r\n", "31.78\r\n");
  std::filesystem::remove(dir_ / "lat.dat");
  testing::makeFifo(dir_ / "lat.dat");
  const testing::FifoWatch watch(dir_ / "lat.dat");
  const CliRun run = runCli("today --place 0", dir_);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.empty()) << run.out;
  EXPECT_EQ(run.err, "tevorin-cli today: Cannot open file " + (dir_ / "lat.dat").string() + "\n");
}

}  // namespace
}  // namespace tevorin
