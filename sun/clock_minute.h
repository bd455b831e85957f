#pragma once

// Whole minutes of a place's clock. Where a zone's offset holds seconds (local mean time before
// standard time; Monrovia until 1972 at -0:44:30) a minute of the clock is no minute of UTC, so a
// time is rounded as the clock reads it, the same in every view.

#include <chrono>

#include "sun/zone_clock.h"

namespace tevorin {

// The instant the zone's clock shows the minute nearest to instant's time (half a minute rounds
// up).
std::chrono::sys_seconds nearestClockMinute(std::chrono::sys_seconds instant,
                                            const ZoneClock& zone);

// The instant the zone's clock shows the minute instant's time lies in, its seconds dropped: a time
// never later than the true one.
std::chrono::sys_seconds clockMinuteOf(std::chrono::sys_seconds instant, const ZoneClock& zone);

}  // namespace tevorin
