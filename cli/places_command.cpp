// tevorin-cli places: the lines of the place files whose names hold a text, with their zones.
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/place_search.h"
#include "common/plain_text.h"
#include "sun/location_list.h"

namespace tevorin::cli {

namespace {

// A number of a place file as written; the files were checked to be of one length.
std::string_view entry(const std::vector<std::string>& list, int index) {
  return trimBlanks(list[static_cast<std::size_t>(index)]);
}

}  // namespace

int runPlaces(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  std::string text;
  for (const std::string_view arg : args) {
    if (arg.size() > 1 && arg.front() == '-')
      throw UsageError("unknown option " + std::string(arg));
    // The words of a name need no quotes: "places new york" looks for "new york".
    if (!text.empty()) text += ' ';
    text += arg;
  }
  LocationList list;
  loadLocationList(dataDir(), list);
  if (!list.fault.empty()) throw std::runtime_error(list.fault);
  // The places are listed all the same, without their zones.
  if (!list.zoneFault.empty()) err << "tevorin-cli places: " << list.zoneFault << '\n';
  const std::vector<int> found = matchingPlaces(list.names, text);
  if (found.empty()) throw std::runtime_error("no place matches '" + text + "'");
  for (const int index : found) {
    out << index << '\t' << list.names[static_cast<std::size_t>(index)] << '\t'
        << entry(list.latitudes, index) << '\t' << entry(list.longitudes, index) << '\t'
        << entry(list.utcOffsets, index) << '\t' << placeZone(list, index) << '\n';
  }
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
