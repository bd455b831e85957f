// The places read once from the place files: each line's values, why a line cannot be used, and
// the place of no line.
#include "settings/places.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/file_error.h"
#include "tests/support/scratch_folder.h"

namespace tevorin {
namespace {

class PlacesTest : public ::testing::Test {
 protected:
  void write(const char* name, std::string_view text) { testing::writeFile(dir_ / name, text); }

  // Jerusalem, a line without a name, and New York.
  void writeAll() {
    write("locco.dat", "Jerusalem, Israel\r\n\r\nNew York, USA\r\n");
    write("lat.dat", "31.78\r\n 0 \r\n40.71\r\n");
    write("long.dat", "35.22\r\n0\r\n-74.01\r\n");
    write("uto.dat", "+2\r\n0\r\n-5\r\n");
    write("zone.dat", "Asia/Jerusalem\r\nEtc/UTC \r\nAmerica/New_York\r\n");
  }

  Places load() {
    Places places;
    loadPlaces(dir_, places);
    return places;
  }

  testing::ScratchFolder scratch_;
  const std::filesystem::path& dir_ = scratch_.path();
};

TEST_F(PlacesTest, EachLineIsReadOnceIntoItsValues) {
  writeAll();
  const Places places = load();
  EXPECT_EQ(places.count, 3);
  EXPECT_EQ(places.fault, "");
  EXPECT_EQ(places.zoneFault, "");
  const struct {
    const char* name;
    GeoLocation location;
    const char* zone;
    int32_t candleMinutes;
  } rows[] = {{"Jerusalem, Israel", {31.78, 35.22, 2}, "Asia/Jerusalem", 40},
              {"", {0, 0, 0}, "Etc/UTC", 18},
              {"New York, USA", {40.71, -74.01, -5}, "America/New_York", 18}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Place place = placeAt(places, i);
    EXPECT_EQ(place.index, i);
    EXPECT_EQ(place.name, rows[i].name);
    EXPECT_EQ(place.location, rows[i].location);
    EXPECT_EQ(place.fault, "");
    EXPECT_EQ(place.zone, rows[i].zone);
    EXPECT_EQ(place.candleMinutes, rows[i].candleMinutes);
  }
}

// A line whose numbers cannot be used keeps its name and zone, has no location and says why, in the
// words of the fault the load reports for the first such line.
TEST_F(PlacesTest, ALineThatCannotBeUsedSaysWhyAndHasNoLocation) {
  const struct {
    const char* file;
    const char* text;
    int index;
    const char* name;
    const char* fault;
  } rows[] = {
      {"lat.dat", "31.78\n999\n40.71\n", 1, "", "'999' is outside -90..90"},
      {"lat.dat", "31,78\n0\n40.71\n", 0, "Jerusalem, Israel",
       "'31,78' is not a valid floating point value"},
      {"uto.dat", "2\n0\n-12.5\n", 2, "New York, USA", "'-12.5' is outside -12..14"},
      // A line the numbers files lack.
      {"long.dat", "35.22\n0\n", 2, "New York, USA", "'' is not a valid floating point value"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    writeAll();
    write(row.file, row.text);
    const Places places = load();
    EXPECT_NE(places.fault, "");
    const Place place = placeAt(places, row.index);
    EXPECT_EQ(place.fault, row.fault);
    EXPECT_FALSE(place.location);
    EXPECT_EQ(place.name, row.name);
    for (int i = 0; i < 3; ++i) {
      if (i != row.index) {
        EXPECT_TRUE(placeAt(places, i).location) << i;
      }
    }
  }
}

TEST_F(PlacesTest, AnIndexOutsideTheFilesIsThePlaceOfNoLine) {
  writeAll();
  const Places places = load();
  const Place none = noPlace();
  EXPECT_EQ(none.index, -1);
  EXPECT_EQ(none.name, "");
  EXPECT_FALSE(none.location);
  EXPECT_EQ(none.fault, "'' is not a valid floating point value");
  EXPECT_EQ(none.candleMinutes, 18);
  EXPECT_EQ(placeAt(places, -1), none);
  EXPECT_EQ(placeAt(places, 3), none);
}

// The names read before a file that cannot be opened are kept: the list shows them.
TEST_F(PlacesTest, AFileThatCannotBeOpenedKeepsTheNamesReadBeforeIt) {
  writeAll();
  std::filesystem::remove(dir_ / "long.dat");
  Places places;
  EXPECT_THROW(loadPlaces(dir_, places), FileOpenError);
  ASSERT_EQ(places.lines.size(), 3u);
  EXPECT_EQ(places.lines[2].name, "New York, USA");
  EXPECT_EQ(places.count, 0);
  for (const Place& place : places.lines) EXPECT_FALSE(place.location);
}

}  // namespace
}  // namespace tevorin
