#pragma once

// The places of the sun times: four text files read line for line (display text, latitude,
// longitude, standard-time offset), and a fifth with each place's time zone, made by tools/places
// from open place and time-zone data.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_error.h"

namespace tevorin {

// Degrees north and east positive; utcOffset in hours ahead of UTC in standard (winter) time.
struct GeoLocation {
  double latitude = 0;
  double longitude = 0;
  double utcOffset = 0;

  bool operator==(const GeoLocation&) const = default;
};

// The place's own name: the text before the first comma, empty when there is none.
std::string placeOwnName(std::string_view displayText);

// The place files, line for line, as text; numbers are converted when read.
struct LocationList {
  std::vector<std::string> names;
  std::vector<std::string> latitudes;
  std::vector<std::string> longitudes;
  std::vector<std::string> utcOffsets;
  // The IANA time zone of each place ("Asia/Jerusalem"); empty when zone.dat could not be used.
  std::vector<std::string> zones;
  // The first fault of the four files, naming the file and its line: files of different lengths,
  // a number that does not convert or lies outside its range. Empty when every place can be used;
  // else the places that isUsablePlace accepts can still be.
  std::string fault;
  // Why zone.dat could not be used (missing, unreadable, or not one line for each place), naming
  // it; empty when its zones were read. The sun times are then in standard time.
  std::string zoneFault;
};

inline constexpr const char* kPlaceFiles[4] = {"locco.dat", "lat.dat", "long.dat", "uto.dat"};
inline constexpr char kZoneFile[] = "zone.dat";
// The place selected when nothing is stored: Jerusalem.
inline constexpr int kDefaultPlaceIndex = 4935;

// The ranges of a place's numbers: degrees of latitude and longitude, hours of offset.
inline constexpr double kLatitudeLimit = 90;
inline constexpr double kLongitudeLimit = 180;
inline constexpr double kLeastUtcOffset = -12;
inline constexpr double kMostUtcOffset = 14;

// Loads the four files from dir in the order names, latitudes, longitudes, offsets; throws
// FileOpenError at the first that cannot be read, with the lists read so far kept in `into`. Then
// reads zone.dat, whose failure only sets zoneFault, and checks the lines into fault. A byte-order
// mark at the start of a file is no part of its first line.
void loadLocationList(const std::filesystem::path& dir, LocationList& into);

// True when index is a line of all four lists whose numbers convert and lie within their ranges.
bool isUsablePlace(const LocationList& list, int index);

// Why the place at index cannot be used: the first of its numbers that does not convert or lies
// outside its range (an index past a list's end reads as an empty entry). Empty when it can be.
std::string placeFault(const LocationList& list, int index);

// The number at index of a list of number texts; an index outside the list reads as an empty entry.
// Throws ConversionError.
double numberEntry(const std::vector<std::string>& list, int index);

// The GeoLocation at index; throws ConversionError for an entry that is not a number (an index past
// a list's end reads as an empty entry).
GeoLocation geoLocationAt(const LocationList& list, int index);

// The time zone of the place at index, blanks trimmed; empty when there is none.
std::string placeZone(const LocationList& list, int index);

}  // namespace tevorin
