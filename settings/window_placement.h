#pragma once

// Where the window stands and how large it is, as the settings file keeps it once the user has
// moved, sized or maximised it, and whether a kept placement suits the screens of this run.

#include <cstdint>
#include <span>

namespace tevorin {

// The window's inside, in the desktop's pixels, when it is not maximised; and whether it is.
struct WindowPlacement {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
  bool maximized = false;

  bool operator==(const WindowPlacement&) const = default;
};

// A screen's room for windows (without its panels).
struct ScreenArea {
  int32_t left = 0;
  int32_t top = 0;
  int32_t width = 0;
  int32_t height = 0;
};

// True when the window, at least leastWidth × leastHeight, lies whole on one of the screens: one
// kept from a larger screen or a screen since unplugged would open out of the user's reach.
bool placementFits(const WindowPlacement& placement, std::span<const ScreenArea> screens,
                   int32_t leastWidth, int32_t leastHeight);

}  // namespace tevorin
