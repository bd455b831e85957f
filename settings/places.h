#pragma once

// The places of the sun times as values: the place files are read and checked once, when they are
// loaded, so that nothing converts a place's text while its times are drawn.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sun/location_list.h"

namespace tevorin {

// One line of the place files.
struct Place {
  // The line in the place files, -1 for none.
  int32_t index = -1;
  // The display text ("Jerusalem, Israel"), empty for none.
  std::string name;
  // None when the line's numbers cannot be used: the place then has no sun times.
  std::optional<GeoLocation> location;
  // Why the numbers cannot be used, as their conversion said it; empty when they can.
  std::string fault;
  // The IANA time zone, blanks trimmed; empty when it is not known.
  std::string zone;
  // The minutes before sunset of the place's candle-lighting custom.
  int32_t candleMinutes = 0;

  bool operator==(const Place&) const = default;
};

struct Places {
  // One for each line of the names file.
  std::vector<Place> lines;
  // The lines that all four files have: the places that can be chosen.
  int32_t count = 0;
  // The first fault of the four files, naming the file and its line; empty when every place can be
  // used.
  std::string fault;
  // Why zone.dat could not be used, naming it; empty when its zones were read.
  std::string zoneFault;
};

// The places of the files in dir; throws FileOpenError at the first of the four that cannot be
// read, with the places of the files read before it in `into`.
void loadPlaces(const std::filesystem::path& dir, Places& into);

// The place of no line: no sun times, and the custom of a place without a name.
Place noPlace();

// The place at index; the place of no line for an index outside the names file.
Place placeAt(const Places& places, int32_t index);

}  // namespace tevorin
