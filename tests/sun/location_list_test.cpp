// The place files read from the disk: every line end, the faults named by file and line, and a
// zone file that cannot be used.
#include "sun/location_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/file_error.h"
#include "common/number_text.h"
#include "tests/support/scratch_folder.h"

namespace tevorin {
namespace {

using Lines = std::vector<std::string>;

// Only text before a first comma counts: a name without a comma gives an empty name, not the whole
// text, and a leading comma gives an empty one too.
TEST(LocationList, OwnNameIsTheTextBeforeTheFirstComma) {
  EXPECT_EQ(placeOwnName("Jerusalem, Israel"), "Jerusalem");
  EXPECT_EQ(placeOwnName("Washington, DC, USA"), "Washington");
  EXPECT_EQ(placeOwnName(", Nowhere"), "");
  EXPECT_EQ(placeOwnName("No comma"), "");
  EXPECT_EQ(placeOwnName(""), "");
}

// A fresh directory of place files, removed at the end.
class PlaceFiles : public ::testing::Test {
 protected:
  void write(const char* name, std::string_view text) { testing::writeFile(dir_ / name, text); }

  // Five parallel files, with line i of each describing place i. The second place has an empty
  // name, a latitude with blanks around it and a zone with a trailing blank. Each line, the last
  // included, ends with lineEnd.
  void writeAll(std::string_view lineEnd) {
    const std::string end(lineEnd);
    write("locco.dat", "Jerusalem, Israel" + end + end + "New York, USA" + end);
    write("lat.dat", "31.78" + end + " 0 " + end + "40.71" + end);
    write("long.dat", "35.22" + end + "0" + end + "-74.01" + end);
    write("uto.dat", "+2" + end + "0" + end + "-5" + end);
    write("zone.dat", "Asia/Jerusalem" + end + "Etc/UTC " + end + "America/New_York" + end);
  }

  // Loads into a fresh list, so no earlier row's entries remain.
  LocationList load() {
    LocationList list;
    loadLocationList(dir_, list);
    return list;
  }

  // Expected faults begin with the file's full path, built the same way.
  std::string path(const char* name) const { return (dir_ / name).string(); }

  testing::ScratchFolder scratch_;
  // This member refers into scratch_, so it must stay declared after scratch_, which is
  // constructed first.
  const std::filesystem::path& dir_ = scratch_.path();
};

// Each pass rewrites all five files. The lists keep blanks and the empty name as read, so the same
// index names the same place in every list.
TEST_F(PlaceFiles, EveryLineEndGivesTheSameLists) {
  for (const std::string_view lineEnd : {"\r\n", "\n", "\r"}) {
    writeAll(lineEnd);
    LocationList list;
    loadLocationList(dir_, list);
    EXPECT_EQ(list.names, (Lines{"Jerusalem, Israel", "", "New York, USA"}));
    EXPECT_EQ(list.latitudes, (Lines{"31.78", " 0 ", "40.71"}));
    EXPECT_EQ(list.longitudes, (Lines{"35.22", "0", "-74.01"}));
    EXPECT_EQ(list.utcOffsets, (Lines{"+2", "0", "-5"}));
    EXPECT_EQ(list.zones, (Lines{"Asia/Jerusalem", "Etc/UTC ", "America/New_York"}));
    EXPECT_EQ(list.fault, "");
    EXPECT_EQ(list.zoneFault, "");
  }
}

// An editor's byte-order mark is no part of a file's first line.
TEST_F(PlaceFiles, AByteOrderMarkIsNoPartOfTheFirstLine) {
  // Each pass restores all five files and puts the mark before just one of them, so each file is
  // tried alone. The latitude check shows the first number still converts.
  for (const char* name : {"locco.dat", "lat.dat", "long.dat", "uto.dat", "zone.dat"}) {
    writeAll("\r\n");
    write(name, "\xEF\xBB\xBF" + testing::readFile(dir_ / name));
    const LocationList list = load();
    EXPECT_EQ(list.names.front(), "Jerusalem, Israel") << name;
    EXPECT_EQ(list.zones.front(), "Asia/Jerusalem") << name;
    EXPECT_EQ(list.fault, "") << name;
    EXPECT_DOUBLE_EQ(geoLocationAt(list, 0).latitude, 31.78) << name;
  }
}

// The first fault names its file and line; the places without one can still be used.
TEST_F(PlaceFiles, FaultsNameTheFileAndLineAndSpareTheGoodPlaces) {
  // Each row replaces one good file with text. usable gives, for each of the three places, whether
  // isUsablePlace should accept it.
  struct Row {
    const char* file;
    const char* text;
    std::string fault;  // after the file's full path
    std::vector<bool> usable;
  };
  // Traced: a two-line lat.dat makes the line count the fault and leaves place 2 unusable. A
  // four-line uto.dat gives the same kind of fault, yet all three places stay usable, since the
  // extra line belongs to none.
  const Row rows[] = {
      {"lat.dat", "31.78\n0\n", ": 2 lines, where locco.dat has 3", {true, true, false}},
      {"uto.dat", "2\n0\n-5\n3\n", ": 4 lines, where locco.dat has 3", {true, true, true}},
      {"lat.dat", "31.78\n999\n40.71\n", ", line 2: '999' is outside -90..90", {true, false, true}},
      {"long.dat",
       "35.22\n0\n-180.5\n",
       ", line 3: '-180.5' is outside -180..180",
       {true, true, false}},
      {"uto.dat", "99\n0\n-5\n", ", line 1: '99' is outside -12..14", {false, true, true}},
      {"uto.dat", "2\n-12.5\n-5\n", ", line 2: '-12.5' is outside -12..14", {true, false, true}},
      {"lat.dat",
       "31,78\n0\n40.71\n",
       ", line 1: '31,78' is not a valid floating point value",
       {false, true, true}},
      {"long.dat",
       "35.22\n\n-74.01\n",
       ", line 2: '' is not a valid floating point value",
       {true, false, true}},
  };
  // All files are rewritten good first, so each row's fault comes from its one bad file.
  for (const Row& row : rows) {
    writeAll("\n");
    write(row.file, row.text);
    const LocationList list = load();
    EXPECT_EQ(list.fault, path(row.file) + row.fault);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(isUsablePlace(list, i), row.usable[i]) << row.text << i;
    // Indexes outside the three places are never usable, whatever the files hold.
    EXPECT_FALSE(isUsablePlace(list, -1));
    EXPECT_FALSE(isUsablePlace(list, 3));
  }
}

// Each range includes both its ends: -90 and 90, -180 and 180, -12 and 14.
TEST_F(PlaceFiles, TheEndsOfTheRangesAreUsable) {
  writeAll("\n");
  write("lat.dat", "-90\n90\n0\n");
  write("long.dat", "-180\n180\n0\n");
  write("uto.dat", "-12\n14\n0\n");
  const LocationList list = load();
  EXPECT_EQ(list.fault, "");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(isUsablePlace(list, i));
}

// Without its zones the list is whole all the same: the sun times go on in standard time.
TEST_F(PlaceFiles, AZoneFileThatCannotBeUsedLeavesThePlacesWithoutZones) {
  struct Row {
    const char* text;  // nullptr: no zone.dat
    std::string fault;
  };
  const Row rows[] = {
      {nullptr, "Cannot open file " + path("zone.dat")},
      {"Asia/Jerusalem\nEtc/UTC\n", path("zone.dat") + ": 2 lines, where locco.dat has 3"},
      {"", path("zone.dat") + ": 0 lines, where locco.dat has 3"},
  };
  for (const Row& row : rows) {
    writeAll("\r\n");
    // A null text removes zone.dat, so its opening fails.
    if (row.text) {
      write("zone.dat", row.text);
    } else {
      std::filesystem::remove(dir_ / "zone.dat");
    }
    const LocationList list = load();
    // The zone fault is kept apart from fault; the zones are emptied, and every place's zone reads
    // as empty.
    EXPECT_EQ(list.zoneFault, row.fault);
    EXPECT_TRUE(list.zones.empty());
    EXPECT_EQ(list.fault, "");
    EXPECT_EQ(list.names.size(), 3U);
    EXPECT_EQ(placeZone(list, 0), "");
  }
}

// The stored "Etc/UTC " comes back trimmed. Indexes 3 and -1 lie outside the list and give an
// empty zone.
TEST_F(PlaceFiles, APlacesZoneIsItsLineWithoutBlanks) {
  writeAll("\n");
  const LocationList list = load();
  EXPECT_EQ(placeZone(list, 0), "Asia/Jerusalem");
  EXPECT_EQ(placeZone(list, 1), "Etc/UTC");
  EXPECT_EQ(placeZone(list, 3), "");
  EXPECT_EQ(placeZone(list, -1), "");
}

// The empty second name does not shift New York off index 2 in any list.
TEST_F(PlaceFiles, EntriesAfterAnEmptyNameKeepTheirPlaces) {
  writeAll("\r\n");
  LocationList list;
  loadLocationList(dir_, list);
  const GeoLocation newYork = geoLocationAt(list, 2);
  EXPECT_EQ(list.names[2], "New York, USA");
  EXPECT_DOUBLE_EQ(newYork.latitude, 40.71);
  EXPECT_DOUBLE_EQ(newYork.longitude, -74.01);
  EXPECT_DOUBLE_EQ(newYork.utcOffset, -5);
  // Blanks around the digits convert.
  EXPECT_DOUBLE_EQ(geoLocationAt(list, 1).latitude, 0);
}

// FAIL inside try ends the test if loading succeeds without long.dat.
TEST_F(PlaceFiles, AMissingFileStopsTheLoadingWithItsFullPath) {
  writeAll("\n");
  std::filesystem::remove(dir_ / "long.dat");
  LocationList list;
  try {
    loadLocationList(dir_, list);
    FAIL() << "loaded without long.dat";
  } catch (const FileOpenError& error) {
    EXPECT_EQ(error.what(), "Cannot open file " + (dir_ / "long.dat").string());
  }
  // The lists read before the failure stay; the later ones were not read.
  EXPECT_EQ(list.names.size(), 3U);
  // The names and latitudes are filled and the longitudes and offsets are empty, so the files are
  // read in that order and loading stops at the one missing.
  EXPECT_EQ(list.latitudes.size(), 3U);
  EXPECT_TRUE(list.longitudes.empty());
  EXPECT_TRUE(list.utcOffsets.empty());
}

// The lists are built by hand with unequal lengths, and the offsets list has a single entry.
TEST(LocationList, EntriesThatAreNotNumbersFailWithTheirText) {
  LocationList list;
  list.names = {"Comma, Place", "Short, Place"};
  list.latitudes = {"31,78", "10"};
  list.longitudes = {"35.22", "20"};
  list.utcOffsets = {"2"};
  struct Row {
    int index;
    const char* message;
  };
  const Row rows[] = {
      {0, "'31,78' is not a valid floating point value"},
      // The offsets list is shorter: its missing entry reads as empty.
      {1, "'' is not a valid floating point value"},
      {-1, "'' is not a valid floating point value"},
      {5, "'' is not a valid floating point value"},
  };
  // ADD_FAILURE, unlike FAIL, does not leave the test, so the later rows are still tried.
  for (const Row& row : rows) {
    try {
      geoLocationAt(list, row.index);
      ADD_FAILURE() << "index " << row.index << " converted";
    } catch (const ConversionError& error) {
      // The exception's text is only the entry quoted, with no file or line.
      EXPECT_STREQ(error.what(), row.message) << "index " << row.index;
    }
  }
}

}  // namespace
}  // namespace tevorin
