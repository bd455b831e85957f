// The html command through a copy of the built program: the document and its place, its log,
// and its failures leaving an earlier document whole.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "sun/location_list.h"
#include "sun/sun_times.h"
#include "tests/support/cli_copy.h"
#include "tests/support/cli_run.h"
#include "tests/support/scratch_folder.h"

namespace tevorin {
namespace {

using testing::CliRun;
using ::testing::EndsWith;
using testing::folderEntries;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::readFile;
using ::testing::StartsWith;
using testing::writeFile;

// Copied byte for byte to Parshiyot.htm beside the output, as
// WritesTheDocumentAtTheDefaultPlaceWithTheLogOnStderr checks.
constexpr std::string_view kPortionsPage = "<HTML>portions</HTML>\r\n";

// The copy of the program beside a portions page of its own.
class CliHtmlTest : public testing::CliCopyTest {
 protected:
  // The base SetUp prepares programDir before the portions page is written into it.
  void SetUp() override {
    CliCopyTest::SetUp();
    writeFile(programDir / "Parsh.htm", kPortionsPage);
  }

  // Runs `tevorin-cli html args`; shell is put before the program.
  CliRun run(const std::string& args, const std::string& shell = "") const {
    // The run is made inside outputDir, so a relative --out lands there.
    return runInOutputDir("html " + args, shell);
  }

  // Every test reads the document from this path.
  std::filesystem::path output = outputDir / "calendar.html";
};

// Two months give one progress line each between the start and end lines on stderr. The caption
// names the place at kDefaultPlaceIndex.
TEST_F(CliHtmlTest, WritesTheDocumentAtTheDefaultPlaceWithTheLogOnStderr) {
  const auto result = run("--month 1 --year 2007 --months 2 --out calendar.html");

  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err,
            "Starting to generate...\n1 of 2 months was generated\n2 of 2 months was generated\n"
            "Generating process done\n");
  // The names come from the copy's own location list, so the expected caption follows that list
  // rather than a fixed string.
  LocationList places;
  loadLocationList(programDir, places);
  const std::string document = readFile(output);
  EXPECT_THAT(document, HasSubstr("<CAPTION><BIG>January 2007 (5767) - " +
                                  places.names[kDefaultPlaceIndex] + "</BIG>"));
  EXPECT_THAT(document, HasSubstr("<CAPTION><BIG>February 2007 (5767) - "));
  EXPECT_THAT(document, EndsWith("</HTML>\r\n"));
  EXPECT_EQ(readFile(outputDir / "Parshiyot.htm"), kPortionsPage);
}

TEST_F(CliHtmlTest, PlaceComesFromAnIndexOrFromNumbers) {
  LocationList places;
  loadLocationList(programDir, places);
  // A --place index shows the list's name in the caption. Typed coordinates are shown as given.
  // Only the coordinate case also checks the sun times, in the cell for 1 January 2007, against
  // computeSunTimes at the same place.
  const struct {
    std::string option;
    std::string caption;
    std::string firstSunTimes;
  } cases[] = {
      {"--place 0", places.names[0], ""},
      {"--lat 40.71 --lon -74.01 --utc -5", "40.71, -74.01",
       computeSunTimes({40.71f, -74.01f, -5}, 2007, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.option);
    ASSERT_EQ(run("--month 1 --year 2007 --months 1 --out calendar.html " + c.option).exitCode, 0);
    const std::string document = readFile(output);
    EXPECT_THAT(document, HasSubstr("(5767) - " + c.caption + "</BIG>"));
    // An empty firstSunTimes skips the sun-time check for that case.
    if (!c.firstSunTimes.empty()) {
      EXPECT_THAT(document, HasSubstr("Tevet 11</P><font size=\"2\"><BR>" + c.firstSunTimes + "<"));
    }
  }
}

// In December 2026 Rosh Chodesh Tevet is absent by default. With --more-days it is written in the
// Chanukah cell, after Chanukah.
TEST_F(CliHtmlTest, MoreDaysAreNamedOnlyWhenChosen) {
  const std::string roshChodesh = "<font color=\"#336699\">Rosh Chodesh Tevet</font>";
  ASSERT_EQ(run("--month 12 --year 2026 --months 1 --out calendar.html").exitCode, 0);
  EXPECT_THAT(readFile(output), Not(HasSubstr(roshChodesh)));
  ASSERT_EQ(run("--month 12 --year 2026 --months 1 --out calendar.html --more-days").exitCode, 0);
  EXPECT_THAT(readFile(output), HasSubstr("Chanukah</font><BR>" + roshChodesh));
}

// The haftarah goes under its portion, the Sephardi custom's unless the names are Ashkenazi.
TEST_F(CliHtmlTest, ReadingsPutTheHaftarahUnderThePortion) {
  // The Sephardi and the Ashkenazi haftarah share this beginning. They differ only in the verses
  // checked after it.
  const std::string line = "Vayakhel Pekudei</font><BR><font size=\"2\">Haftarah: Ezekiel 45:";
  ASSERT_EQ(run("--month 3 --year 2026 --months 1 --out calendar.html").exitCode, 0);
  EXPECT_THAT(readFile(output), Not(HasSubstr("Haftarah")));
  ASSERT_EQ(run("--month 3 --year 2026 --months 1 --out calendar.html --readings").exitCode, 0);
  EXPECT_THAT(readFile(output), HasSubstr(line + "18-46:15</font>"));
  ASSERT_EQ(
      run("--month 3 --year 2026 --months 1 --out calendar.html --readings --ashkenazi").exitCode,
      0);
  EXPECT_THAT(readFile(output), HasSubstr(line + "16-46:18</font>"));
}

// Argument errors exit 2 and are compared up to the usage. A file that cannot be created exits 1
// with the whole stderr compared.
TEST_F(CliHtmlTest, FailuresExitNonZeroWithTheirText) {
  const std::string missingFolder = (outputDir / "missing" / "calendar.html").string();
  // The writer gives this one message whenever the months run outside 1..9999. That covers
  // starting at year 0 or 10000, and 13 months from January 9999 or 2 from December 9999.
  const std::string kYearOutOfRange =
      "tevorin-cli html: Year out of range: the months must lie within the years 1..9999\n";
  // The place-list file in the program folder is refused as an output like an empty name.
  const struct {
    std::string args;
    int status;
    std::string err;
  } cases[] = {
      {"--month 1 --year 2007 --months 1", 2, "tevorin-cli html: --out is required\n"},
      {"--month 13 --year 2007 --months 1 --out c.html", 2,
       "tevorin-cli html: --month: '13' is outside 1..12\n"},
      {"--month 1 --year 2007 --months 1001 --out c.html", 2,
       "tevorin-cli html: --months: '1001' is outside 1..1000\n"},
      {"--month 1 --year 2007x --months 1 --out c.html", 2,
       "tevorin-cli html: --year: '2007x' is not a valid integer value\n"},
      {"--month 1 --year 2007 --months 1 --out c.html --place 3 --lat 1 --lon 2 --utc 3", 2,
       "tevorin-cli html: --place and --lat, --lon, --utc exclude each other\n"},
      {"--month 1 --year 2007 --months 1 --out c.html --colour red", 2,
       "tevorin-cli html: unknown option --colour\n"},
      {"--month 1 --year 2007 --months 1 --out c.html extra", 2,
       "tevorin-cli html: unexpected argument 'extra'\n"},
      // The writer's refusals are wrong arguments too.
      {"--month 1 --year 9999 --months 13 --out c.html", 2, kYearOutOfRange},
      {"--month 1 --year 0 --months 1 --out c.html", 2, kYearOutOfRange},
      {"--month 1 --year 10000 --months 1 --out c.html", 2, kYearOutOfRange},
      {"--month 12 --year 9999 --months 2 --out c.html", 2, kYearOutOfRange},
      {"--month 1 --year 2007 --months 1 --out ''", 2,
       "tevorin-cli html: --out: Bad filename or path ''\n"},
      {"--month 1 --year 2007 --months 1 --out '" + (programDir / "locco.dat").string() + "'", 2,
       "tevorin-cli html: --out: Bad filename or path '" + (programDir / "locco.dat").string() +
           "'\n"},
      // A document on stdout could not have the portions page beside it.
      {"--month 1 --year 2007 --months 1 --out -", 2,
       "tevorin-cli html: --out: '-' is stdout, but an HTML calendar needs a file, to put the "
       "portions page beside it\n"},
      {"--month 1 --year 2007 --months 1 --out /dev/stdout", 2,
       "tevorin-cli html: --out: '/dev/stdout' is stdout, but an HTML calendar needs a file, to "
       "put the portions page beside it\n"},
      {"--month 1 --year 2007 --months 1 --out " + missingFolder, 1,
       "tevorin-cli html: Cannot create file '" + missingFolder + "': No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto result = run(c.args);
    // Each case must exit with its own status.
    EXPECT_EQ(result.exitCode, c.status);
    EXPECT_EQ(c.status == 2 ? testing::beforeUsage(result.err, "html") : result.err, c.err);
    // No case may leave anything in outputDir, not even a partial document.
    EXPECT_TRUE(folderEntries(outputDir).empty());
  }
}

// The document is written first. The failed copy of the portions page then ends the log and makes
// the exit status 1, yet the document stays complete.
TEST_F(CliHtmlTest, MissingPortionsPageIsReportedAfterTheDocument) {
  std::filesystem::remove(programDir / "Parsh.htm");
  const auto result = run("--month 1 --year 2007 --months 1 --out calendar.html");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, EndsWith("1 of 1 months was generated\ntevorin-cli html: Cannot copy '" +
                                   (programDir / "Parsh.htm").string() + "' file to '" +
                                   (outputDir / "Parshiyot.htm").string() + "'!\n"));
  EXPECT_THAT(readFile(output), EndsWith("</HTML>\r\n"));
}

// A disk that fills up half-way (here a limit on file size) must not cost the earlier document.
TEST_F(CliHtmlTest, WriteFailureHalfWayKeepsTheEarlierDocument) {
  // This content must survive the failed run below.
  writeFile(output, "an earlier calendar");
  // ulimit -f 40 caps any file the program writes at 40 blocks. Ignoring SIGXFSZ makes the write
  // past the cap fail with "File too large" instead of the signal ending the process.
  const auto result =
      run("--month 1 --year 2007 --months 12 --out calendar.html", "trap '' XFSZ; ulimit -f 40; ");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, EndsWith("tevorin-cli html: Cannot write file '" + output.string() +
                                   "': File too large\n"));
  // The failure stops the run before the last month is logged.
  EXPECT_THAT(result.err, Not(HasSubstr("12 of 12")));
  EXPECT_THAT(result.err, Not(HasSubstr("Generating process done")));
  EXPECT_EQ(readFile(output), "an earlier calendar");
  // Only the earlier document remains, with no partly written file beside it.
  EXPECT_EQ(folderEntries(outputDir), std::set<std::string>{"calendar.html"});
}

// Daemons and schedulers may start the program with standard streams closed; the document must
// not take one of their numbers and receive the log lines.
TEST_F(CliHtmlTest, ClosedStandardStreamsStayOutOfTheDocument) {
  // The first case closes only stderr. The second closes stdin, stdout and stderr.
  for (const char* closed : {"2>&-", "<&- >&- 2>&-"}) {
    SCOPED_TRACE(closed);
    // The command is built by hand, since the redirections must apply to the program itself.
    const std::string command =
        "cd '" + outputDir.string() + "' && '" + (programDir / "tevorin-cli").string() +
        "' html --month 1 --year 2007 --months 2 --out calendar.html " + closed;
    const int status = std::system(command.c_str());
    // std::system returns a wait status, so the exit code is read through WIFEXITED and
    // WEXITSTATUS.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::string document = readFile(output);
    EXPECT_THAT(document, StartsWith("<HTML>\r\n"));
    // The progress lines must not have reached the document through a reused stream number.
    EXPECT_THAT(document, Not(HasSubstr("Starting to generate")));
    EXPECT_THAT(document, Not(HasSubstr("months was generated")));
    EXPECT_THAT(document, EndsWith("</HTML>\r\n"));
  }
}

}  // namespace
}  // namespace tevorin
