// The place files read once into places.
#include "settings/places.h"

#include <algorithm>
#include <exception>

#include "times/holy_times.h"

namespace tevorin {

namespace {

// complete: all four files were read.
Places placesOf(const LocationList& list, bool complete) {
  Places places;
  places.fault = list.fault;
  places.zoneFault = list.zoneFault;
  places.count = static_cast<int32_t>(std::min(
      {list.names.size(), list.latitudes.size(), list.longitudes.size(), list.utcOffsets.size()}));
  places.lines.reserve(list.names.size());
  for (std::size_t i = 0; i < list.names.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    Place& place = places.lines.emplace_back();
    place.index = index;
    place.name = list.names[i];
    // Files read whole without a fault hold no line that cannot be used: their numbers were
    // checked as they were loaded.
    if (!complete || !list.fault.empty()) place.fault = placeFault(list, index);
    if (place.fault.empty()) place.location = geoLocationAt(list, index);
    place.zone = placeZone(list, index);
    place.candleMinutes = placeCandleMinutes(place.name);
  }
  return places;
}

}  // namespace

void loadPlaces(const std::filesystem::path& dir, Places& into) {
  LocationList list;
  std::exception_ptr failure;
  try {
    loadLocationList(dir, list);
  } catch (const FileOpenError&) {
    failure = std::current_exception();
  }
  into = placesOf(list, !failure);
  if (failure) std::rethrow_exception(failure);
}

Place noPlace() {
  Place none;
  none.fault = placeFault(LocationList(), none.index);
  none.candleMinutes = placeCandleMinutes(none.name);
  return none;
}

Place placeAt(const Places& places, int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= places.lines.size()) return noPlace();
  return places.lines[static_cast<std::size_t>(index)];
}

}  // namespace tevorin
