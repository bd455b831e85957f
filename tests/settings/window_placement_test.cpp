// Whether a kept window placement suits the screens of a run: two screens side by side.
#include "settings/window_placement.h"

#include <gtest/gtest.h>

namespace tevorin {
namespace {

TEST(PlacementFits, OnlyAWholeWindowOnOneScreenAtLeastTheLeastSize) {
  const ScreenArea screens[] = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};
  struct Case {
    WindowPlacement placement;
    bool fits;
  };
  const Case cases[] = {
      {{100, 100, 665, 527}, true},       {{2000, 50, 1000, 900}, true},  // on the second screen
      {{0, 0, 1920, 1050}, true},                                         // the whole first screen
      {{1600, 100, 665, 527}, false},                                     // across both
      {{-10, 100, 665, 527}, false},                                      // off the left edge
      {{3000, 100, 665, 527}, false},      // past the second screen's right edge
      {{100, 100, 5000, 4000}, false},     // from a larger screen
      {{100, 100, 664, 527}, false},       // below the least size
      {{100, 100, 0, 0}, false},           // a file's unreadable size
      {{2147483000, 0, 665, 527}, false},  // no overflow at the far end
  };
  for (const Case& c : cases) {
    const WindowPlacement& p = c.placement;
    EXPECT_EQ(placementFits(p, screens, 665, 527), c.fits)
        << p.left << "," << p.top << " " << p.width << "x" << p.height;
  }
  EXPECT_FALSE(placementFits({100, 100, 665, 527}, {}, 665, 527)) << "no screen";
}

}  // namespace
}  // namespace tevorin
