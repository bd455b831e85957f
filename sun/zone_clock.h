#pragma once

// A place's wall clock: how far its time zone is ahead of UTC at any instant. The sun routines
// need only this; the zones themselves come from the system's time-zone database (zones/).

#include <chrono>

namespace tevorin {

class ZoneClock {
 public:
  virtual ~ZoneClock() = default;

  // Seconds ahead of UTC at instant, daylight saving included. Before a zone's standard time began
  // it is the local mean time of the zone's city (New York in 1700: -4:56:02). Not for use from two
  // threads at once: an implementation may keep what it looked up.
  virtual std::chrono::seconds offsetAt(std::chrono::sys_seconds instant) const = 0;
};

}  // namespace tevorin
