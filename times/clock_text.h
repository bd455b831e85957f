#pragma once

// The times of Shabbat, the festivals, the fasts and the day as they are shown: at the nearest
// minute, on the place's clock.

#include <chrono>
#include <optional>
#include <string>

#include "sun/zone_clock.h"

namespace tevorin {

// "H:MM" of an instant on the zone's clock, 24 hours, no leading zero ("4:59", "16:15"), at the
// clock's nearest minute (half a minute rounds up); "--:--" for none, a time the sun does not
// reach that day.
std::string clockText(const std::optional<std::chrono::sys_seconds>& instant,
                      const ZoneClock& zone);

}  // namespace tevorin
