// Loading and checking the place files, and reading a place's numbers and zone.
#include "sun/location_list.h"

#include <algorithm>
#include <optional>

#include "common/number_text.h"
#include "common/plain_text.h"
#include "common/text_file.h"

namespace tevorin {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Messages name the absolute path, so they point to the file whatever the working folder is.
std::string fullPath(const std::filesystem::path& file) {
  return std::filesystem::absolute(file).string();
}

// The lines of a place file, without the byte-order mark an editor may put before the first;
// none when it cannot be read.
std::optional<std::vector<std::string>> placeFileLines(const std::filesystem::path& file) {
  const std::optional<std::string> text = readWholeFile(file);
  if (!text) return std::nullopt;
  std::string_view content = *text;
  // Only one mark is removed here, unlike the settings file, which drops repeated marks.
  if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
  return splitLines(content);
}

std::vector<std::string> requiredLines(const std::filesystem::path& file) {
  auto lines = placeFileLines(file);
  if (!lines) throw FileOpenError("Cannot open file " + fullPath(file));
  return std::move(*lines);
}

// "<path>: 12 lines, where locco.dat has 14".
std::string lengthFault(const std::filesystem::path& file, std::size_t lines, std::size_t places) {
  // Every length is measured against the names file, kPlaceFiles[0].
  return fullPath(file) + ": " + integerText(static_cast<int64_t>(lines)) + " lines, where " +
         kPlaceFiles[0] + " has " + integerText(static_cast<int64_t>(places));
}

// A column of numbers and the range its values must lie in.
struct NumberColumn {
  // A pointer to a LocationList member lets one loop check latitudes, longitudes and offsets the
  // same way.
  const std::vector<std::string> LocationList::*list;
  const char* file;
  double least;
  double most;
};

// Each list is paired with its file, and this order decides which fault on a line is reported
// first.
constexpr NumberColumn kNumberColumns[] = {
    {&LocationList::latitudes, kPlaceFiles[1], -kLatitudeLimit, kLatitudeLimit},
    {&LocationList::longitudes, kPlaceFiles[2], -kLongitudeLimit, kLongitudeLimit},
    {&LocationList::utcOffsets, kPlaceFiles[3], kLeastUtcOffset, kMostUtcOffset},
};

// What is wrong with a number entry; empty when it converts and lies within the column's range.
std::string numberFault(std::string_view text, const NumberColumn& column) {
  double value = 0;
  try {
    value = parseFloat(text);
  } catch (const ConversionError& error) {
    // The conversion's own message becomes the fault.
    return error.what();
  }
  // Both ends are allowed: a latitude of 90 passes and 90.5 fails.
  if (value >= column.least && value <= column.most) return {};
  return "'" + std::string(text) + "' is outside " + decimalText(column.least) + ".." +
         decimalText(column.most);
}

std::size_t placeCount(const LocationList& list) {
  // Zones are not counted: a place stays usable without its zone.
  return std::min(
      {list.names.size(), list.latitudes.size(), list.longitudes.size(), list.utcOffsets.size()});
}

std::string firstFault(const std::filesystem::path& dir, const LocationList& list) {
  const std::size_t places = list.names.size();
  for (const NumberColumn& column : kNumberColumns) {
    const std::size_t lines = (list.*column.list).size();
    // Length checks come before any number is checked, so a short file is reported even when the
    // lines it has are good.
    if (lines != places) return lengthFault(dir / column.file, lines, places);
  }
  for (std::size_t i = 0; i < places; ++i) {
    for (const NumberColumn& column : kNumberColumns) {
      const std::string fault = numberFault((list.*column.list)[i], column);
      if (!fault.empty()) {
        return fullPath(dir / column.file) + ", line " + integerText(static_cast<int64_t>(i + 1)) +
               ": " + fault;
      }
    }
  }
  return {};
}

void loadZones(const std::filesystem::path& dir, LocationList& into) {
  const auto file = dir / kZoneFile;
  auto lines = placeFileLines(file);
  // Zone problems never throw; they only fill zoneFault, and the zones are then left as they were.
  if (!lines) {
    into.zoneFault = "Cannot open file " + fullPath(file);
  } else if (lines->size() != into.names.size()) {
    into.zoneFault = lengthFault(file, lines->size(), into.names.size());
  } else {
    into.zones = std::move(*lines);
  }
}

}  // namespace

std::string placeOwnName(std::string_view displayText) {
  const std::size_t comma = displayText.find(',');
  // "Jerusalem, Israel" gives "Jerusalem"; text without a comma gives empty text, not the whole
  // text.
  if (comma == std::string_view::npos) return {};
  return std::string(displayText.substr(0, comma));
}

void loadLocationList(const std::filesystem::path& dir, LocationList& into) {
  // Each read may throw, so the lists read before a failure stay in into; faults are checked only
  // after all five files.
  into.names = requiredLines(dir / kPlaceFiles[0]);
  into.latitudes = requiredLines(dir / kPlaceFiles[1]);
  into.longitudes = requiredLines(dir / kPlaceFiles[2]);
  into.utcOffsets = requiredLines(dir / kPlaceFiles[3]);
  loadZones(dir, into);
  into.fault = firstFault(dir, into);
}

bool isUsablePlace(const LocationList& list, int index) {
  return placeFault(list, index).empty();
}

std::string placeFault(const LocationList& list, int index) {
  // The bound is the shortest of the four lists. An index outside it is checked as empty text and
  // gets the fault that parseFloat reports for empty text.
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < placeCount(list);
  for (const NumberColumn& column : kNumberColumns) {
    const std::string_view entry =
        inside ? std::string_view((list.*column.list)[static_cast<std::size_t>(index)]) : "";
    if (std::string fault = numberFault(entry, column); !fault.empty()) return fault;
  }
  return {};
}

double numberEntry(const std::vector<std::string>& list, int index) {
  // Only this list's length bounds the index, not placeCount.
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < list.size();
  return parseFloat(inside ? std::string_view(list[static_cast<std::size_t>(index)]) : "");
}

GeoLocation geoLocationAt(const LocationList& list, int index) {
  GeoLocation place;
  place.latitude = numberEntry(list.latitudes, index);
  place.longitude = numberEntry(list.longitudes, index);
  place.utcOffset = numberEntry(list.utcOffsets, index);
  return place;
}

std::string placeZone(const LocationList& list, int index) {
  // Without zones every index gives an empty zone.
  if (index < 0 || static_cast<std::size_t>(index) >= list.zones.size()) return {};
  return std::string(trimBlanks(list.zones[static_cast<std::size_t>(index)]));
}

}  // namespace tevorin
