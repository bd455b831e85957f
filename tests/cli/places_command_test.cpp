// The places command through the built program: the lines of the matching places, the search
// without case and accents, its refusals and faulty place files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"

namespace tevorin {
namespace {

using testing::beforeUsage;
using testing::CliRun;
using testing::lines;
using testing::runCli;

// Each expected line has six tab-separated fields: the place's index, its name, latitude,
// longitude, UTC offset in hours and zone. Kathmandu's offset of 5.75 shows that a fractional
// offset is printed as it stands.
TEST(CliPlaces, PrintsIndexNameCoordinatesOffsetAndZoneOfEveryMatch) {
  struct Row {
    const char* arguments;
    std::vector<std::string> expected;
  };
  // The rows cover lower case, upper case with the country, and an apostrophe passed through the
  // shell as '\''. Each row expects exactly one line, so each of these searches matches only one
  // place.
  const Row rows[] = {
      {"places jerusalem", {"4935\tJerusalem, Israel\t31.78\t35.22\t2\tAsia/Jerusalem"}},
      {"places 'JERUSALEM, ISRAEL'", {"4935\tJerusalem, Israel\t31.78\t35.22\t2\tAsia/Jerusalem"}},
      {"places 'sao paulo, brazil'",
       {"9804\tSao Paulo, Brazil\t-23.55\t-46.6333\t-3\tAmerica/Sao_Paulo"}},
      {"places 'Be'\\''er Ya'\\''akov'",
       {"1196\tBe'er Ya'akov, Israel\t31.9436\t34.8392\t2\tAsia/Jerusalem"}},
      // The words of a name need no quotes.
      {"places west new york",
       {"11846\tWest New York, United States\t40.7857\t-74.0094\t-5\tAmerica/New_York"}},
      {"places kathmandu", {"5320\tKathmandu, Nepal\t27.7172\t85.324\t5.75\tAsia/Kathmandu"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    // Streaming err into the failure message shows the program's own complaint when the exit code
    // is not 0.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(lines(run.out), row.expected);
    EXPECT_EQ(run.err, "");
  }
}

// What a user types, with its accents, in UTF-8 or (a terminal of its own) in Latin-1.
TEST(CliPlaces, FindsTheNameWithoutRegardToAccentsOrCase) {
  struct Row {
    const char* typed;
    const char* found;
  };
  // Each found text ends with a tab, so the name must end there and not merely begin with the
  // text. The Timisoara row begins with a tab instead of an index, so it checks the name without
  // fixing its index.
  const Row rows[] = {
      {"Zürich", "12419\tZurich, Switzerland\t"},
      {"ZÜRICH", "12419\tZurich, Switzerland\t"},
      {"z\xfcrich", "12419\tZurich, Switzerland\t"},
      {"São Paulo", "9804\tSao Paulo, Brazil\t"},
      {"Kraków", "5729\tKrakow, Poland\t"},
      {"ŁÓDŹ", "6244\tLodz, Poland\t"},
      {"Be\u2019er Ya\u2019akov", "1196\tBe'er Ya'akov, Israel\t"},
      {"Montréal", "7191\tMontreal, Canada\t"},
      {"Timișoara", "\tTimisoara, Romania\t"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    // The typed text is wrapped in single quotes for the shell. None of the rows holds a plain
    // single quote; U+2019 is a different character.
    const CliRun run = runCli(std::string("places '") + row.typed + "'");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Only a substring is checked, so further matching places may be printed as well.
    EXPECT_NE(run.out.find(row.found), std::string::npos) << run.out;
  }
}

TEST(CliPlaces, WithoutTextListsEveryPlaceInFileOrder) {
  const std::vector<std::string> all = lines(runCli("places").out);
  // The 12428 lines carry the indexes 0..12427. rfind(prefix, 0) == 0 is a starts-with test on the
  // first and last lines.
  ASSERT_EQ(all.size(), 12428U);
  EXPECT_EQ(all.front().rfind("0\t", 0), 0U);
  // The line at position 4935 carries index 4935, so a line's position in the file is its printed
  // index.
  EXPECT_EQ(all[4935], "4935\tJerusalem, Israel\t31.78\t35.22\t2\tAsia/Jerusalem");
  EXPECT_EQ(all.back().rfind("12427\t", 0), 0U);
}

TEST(CliPlaces, PrintedIndexIsThePlaceOfTodayAndDays) {
  const std::string found = runCli("places 'New York, United States'").out;
  // The leading newline requires at least one line before the exact match, so this search also
  // prints other places. The check pins down the exact line among them.
  ASSERT_NE(
      found.find("\n7615\tNew York, United States\t40.6943\t-73.9249\t-5\tAmerica/New_York\n"),
      std::string::npos)
      << found;
  // The days output with --place 7615 must equal the output with that place's printed latitude,
  // longitude and offset typed out.
  EXPECT_EQ(runCli("days 2007-06-21 2007-06-21 --place 7615").out,
            runCli("days 2007-06-21 2007-06-21 --lat 40.6943 --lon -73.9249 --utc -5").out);
  EXPECT_NE(runCli("today --place 7615").out.find("New York"), std::string::npos);
}

// Finding no match exits with 1 and an unknown option exits with 2. In both cases stdout stays
// empty.
TEST(CliPlaces, NoMatchAndBadArgumentsAreRefused) {
  struct Row {
    const char* arguments;
    int exitCode;
    const char* message;
  };
  const Row rows[] = {
      {"places atlantis", 1, "tevorin-cli places: no place matches 'atlantis'\n"},
      {"places --country israel", 2, "tevorin-cli places: unknown option --country\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(beforeUsage(run.err, "places"), row.message);
  }
}

// The program beside place files of its own.
class CliPlacesFiles : public ::testing::Test {
 protected:
  // The built program is copied into the scratch folder, so each test's place files are the ones
  // it reads.
  void SetUp() override { testing::copyBuiltCli(dir_); }

  testing::ScratchFolder scratch_;
  // dir_ refers into scratch_, so scratch_ must be declared first, because members are initialised
  // in declaration order.
  const std::filesystem::path& dir_ = scratch_.path();
};

// Files that do not hold a place on each line are refused, naming the file and the line; a missing
// zone.dat only leaves the zones out.
TEST_F(CliPlacesFiles, FilesThatHoldNoPlaceOnALineAreRefusedNamingIt) {
  // Each file gets two CRLF lines. The latitude " 1.5 " carries spaces and is printed as 1.5, and
  // "-20" is printed as -20.
  const auto writePlaces = [&] {
    testing::writeFile(dir_ / "locco.dat", "Alpha, A\r\nBeta, B\r\n");
    testing::writeFile(dir_ / "lat.dat", " 1.5 \r\n-2.5\r\n");
    testing::writeFile(dir_ / "long.dat", "10.25\r\n-20\r\n");
    testing::writeFile(dir_ / "uto.dat", "2\r\n-1\r\n");
    testing::writeFile(dir_ / "zone.dat", "Etc/GMT-2\r\nAtlantic/Azores\r\n");
  };
  writePlaces();
  // "a" matches both "Alpha, A" and the "a" inside "Beta", so the search matches within a name and
  // ignores case.
  CliRun run = runCli("places a", dir_);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(lines(run.out),
            (std::vector<std::string>{"0\tAlpha, A\t1.5\t10.25\t2\tEtc/GMT-2",
                                      "1\tBeta, B\t-2.5\t-20\t-1\tAtlantic/Azores"}));

  struct Row {
    const char* file;
    const char* text;  // nullptr: the file is missing
    int exitCode;
    std::string err;
  };
  const auto path = [&](const char* name) { return (dir_ / name).string(); };
  // Each row changes one file. A short long.dat is measured against locco.dat's count of lines.
  // Out-of-range values name the file and the line. A missing uto.dat fails with 1. A missing
  // zone.dat still writes its message to stderr but exits with 0.
  const Row rows[] = {
      {"long.dat", "10.25\r\n", 1,
       "tevorin-cli places: " + path("long.dat") + ": 1 lines, where locco.dat has 2\n"},
      {"lat.dat", "1.5\r\n999\r\n", 1,
       "tevorin-cli places: " + path("lat.dat") + ", line 2: '999' is outside -90..90\n"},
      {"uto.dat", "99\r\n-1\r\n", 1,
       "tevorin-cli places: " + path("uto.dat") + ", line 1: '99' is outside -12..14\n"},
      {"uto.dat", nullptr, 1, "tevorin-cli places: Cannot open file " + path("uto.dat") + "\n"},
      // A byte-order mark is no part of the first name.
      {"locco.dat",
       "\xEF\xBB\xBF"
       "Alpha, A\r\nBeta, B\r\n",
       0, ""},
      {"zone.dat", nullptr, 0, "tevorin-cli places: Cannot open file " + path("zone.dat") + "\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.file) + " " + (row.text ? row.text : "missing"));
    // Every row first restores all five good files, so only the row's own file differs from the
    // valid set.
    writePlaces();
    if (row.text) {
      testing::writeFile(dir_ / row.file, row.text);
    } else {
      std::filesystem::remove(dir_ / row.file);
    }
    run = runCli("places alpha", dir_);
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(run.err, row.err);
    if (row.exitCode == 0) {
      // When zone.dat is missing, the zone field is empty but its tab stays, so the line still has
      // six fields.
      const std::string zone = std::string(row.file) == "zone.dat" ? "" : "Etc/GMT-2";
      EXPECT_EQ(run.out, "0\tAlpha, A\t1.5\t10.25\t2\t" + zone + "\n");
    } else {
      EXPECT_EQ(run.out, "");
    }
  }
}

}  // namespace
}  // namespace tevorin
