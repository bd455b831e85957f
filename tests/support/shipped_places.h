#pragma once

// The place files that ship with the program, copied into a test's own folder.

#include <filesystem>

#include "sun/location_list.h"

namespace tevorin::testing {

// The place files that ship with the program, copied from the build into folder, so that a run
// that wrote over them would cost no other test its places.
inline void copyShippedPlaces(const std::filesystem::path& folder) {
  const std::filesystem::path built(TEVORIN_BIN_DIR);
  for (const char* name : kPlaceFiles) std::filesystem::copy_file(built / name, folder / name);
  std::filesystem::copy_file(built / kZoneFile, folder / kZoneFile);
}

}  // namespace tevorin::testing
