#pragma once

// A place's sun times as every view and document shows them, in the user's choice of clock: the
// almanac routine in standard time, or the precise routine in the place's clock time.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sun/location_list.h"
#include "sun/precise_sun.h"
#include "sun/zone_clock.h"

namespace tevorin {

enum class SunClock : uint8_t {
  Standard,  // computeSunTimes: standard (winter) time all year, to about a minute
  Clock,     // PreciseSun in the zone's clock time, daylight saving included
};

// A day's sunrise and sunset as instants, for the calendar file.
struct SunInstants {
  std::optional<std::chrono::sys_seconds> rise;
  std::optional<std::chrono::sys_seconds> set;
};

// The sun times of one place, for one day after another.
class PlaceSunTimes {
 public:
  // Clock time needs the place's zone: without one the times are in standard time.
  PlaceSunTimes(const GeoLocation& place, SunClock clock, std::shared_ptr<const ZoneClock> zone);

  // What the times are in: Standard also when Clock was asked for without a zone.
  SunClock clock() const { return zone_ ? SunClock::Clock : SunClock::Standard; }

  // "h:mm/h:mm" for a Gregorian date. Standard: computeSunTimes. Clock: the sunrise and sunset of
  // the place's civil date, each rounded to the nearest minute of the clock (a sunset in the last
  // half minute of the day is "24:00"), and "--:--" for one the day lacks: "--:--/--:--" on polar
  // days and nights, as in standard time on polar nights.
  std::string text(int32_t year, int32_t month, int32_t day);
  // The same into text, keeping its room: a walk over many days writes into one string.
  void assignText(std::string& text, int32_t year, int32_t month, int32_t day);

  // The same times as instants, at the minute shown. Standard: the minutes of sunEventsAt, read in
  // the place's standard time, both or neither. Clock: each at its nearest minute of the clock, on
  // its own.
  SunInstants instants(std::chrono::sys_days date);

 private:
  SunCrossings clockCrossings(std::chrono::sys_days date);

  GeoLocation place_;
  std::shared_ptr<const ZoneClock> zone_;  // none in standard time
  PreciseSun sun_;
};

}  // namespace tevorin
