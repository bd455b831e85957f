// The one rule of the times' clock: the place's clock when clock time is chosen and its zone is
// known, standard time otherwise.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/support/step_zone.h"
#include "ui/selected_times.h"

namespace tevorin {
namespace {

// Each row's services get a zoneClock lookup that knows only "Asia/Jerusalem". timesBasisOf and
// SelectedTimes, built from the same services, must then agree on whether a zone is used and
// whether one is missing.
TEST(TimesBasis, ClockTimeNeedsTheZoneOfAPlaceWithSunTimes) {
  const auto jerusalem = std::make_shared<testing::StepZone>(2 * 3600);
  const struct {
    const char* what;
    bool clockTime;
    std::optional<GeoLocation> location;
    const char* zone;
    bool onZone;
    // zoneMissing is expected only when clock time is chosen, a location is given and the lookup
    // yields nullptr, as for "Mars/Olympus" and the empty zone; standard time, or no sun times,
    // leaves it false.
    bool zoneMissing;
  } rows[] = {
      {"standard time", false, GeoLocation{31.78, 35.22, 2}, "Asia/Jerusalem", false, false},
      {"clock time, zone known", true, GeoLocation{31.78, 35.22, 2}, "Asia/Jerusalem", true, false},
      {"clock time, zone the system lacks", true, GeoLocation{1, 2, 0}, "Mars/Olympus", false,
       true},
      {"clock time, no zone file", true, GeoLocation{31.78, 35.22, 2}, "", false, true},
      {"clock time, no sun times", true, std::nullopt, "Asia/Jerusalem", false, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    WindowServices services;
    // Any other name, the empty one included, gets nullptr, which is how the rows stand for a zone
    // the system lacks.
    services.zoneClock = [&](const std::string& zone) -> std::shared_ptr<const ZoneClock> {
      if (zone == "Asia/Jerusalem") return jerusalem;
      return nullptr;
    };
    services.state.times.clockTime = row.clockTime;
    services.state.place.location = row.location;
    services.state.place.zone = row.zone;
    const TimesBasis basis = timesBasisOf(services);
    EXPECT_EQ(basis.zone != nullptr, row.onZone);
    EXPECT_EQ(basis.zoneMissing, row.zoneMissing);
    // Both the free function and the SelectedTimes constructor are held to the same row, so they
    // cannot drift apart.
    const SelectedTimes times(services);
    EXPECT_EQ(times.zone() != nullptr, row.onZone);
    EXPECT_EQ(times.zoneMissing(), row.zoneMissing);
  }
}

}  // namespace
}  // namespace tevorin
