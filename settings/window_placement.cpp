// Whether a kept window placement suits the screens of this run.
#include "settings/window_placement.h"

namespace tevorin {

bool placementFits(const WindowPlacement& placement, std::span<const ScreenArea> screens,
                   int32_t leastWidth, int32_t leastHeight) {
  if (placement.width < leastWidth || placement.height < leastHeight) return false;
  // The sums are taken in 64 bits so that left + width cannot overflow int32. The window must lie
  // inside a single screen: spanning two does not fit, and an empty screen list never fits.
  const int64_t right = int64_t{placement.left} + placement.width;
  const int64_t bottom = int64_t{placement.top} + placement.height;
  for (const ScreenArea& screen : screens) {
    if (placement.left >= screen.left && placement.top >= screen.top &&
        right <= int64_t{screen.left} + screen.width &&
        bottom <= int64_t{screen.top} + screen.height)
      return true;
  }
  return false;
}

}  // namespace tevorin
