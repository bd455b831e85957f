#pragma once

// Sunrise, sunset, twilight and solar noon from the sun's position at the moment sought, by the
// NOAA solar equations (sun/solar_position.h): each moment is found again with the sun where it
// stands then, until it no longer moves. The sun's centre is followed; elevation is ignored.

#include <chrono>
#include <optional>

#include "sun/solar_position.h"
#include "sun/zone_clock.h"

namespace tevorin {

// The zenith angle of the sun's centre at sunrise and sunset, in degrees: 34 minutes of arc of
// refraction at the horizon and 16 of the sun's radius, at sea level.
inline constexpr double kSunriseZenith = 90.833;

// The zenith angle of the sun's centre at a depression below the horizon (dawn at 16.1: 106.1).
constexpr double zenithAtDepression(double degreesBelowHorizon) {
  return 90 + degreesBelowHorizon;
}

// When the sun's centre passes a zenith angle on one day; none for a passage the day does not have.
struct SunCrossings {
  std::optional<std::chrono::sys_seconds> rising;   // climbing through it: sunrise, dawn
  std::optional<std::chrono::sys_seconds> setting;  // sinking through it: sunset, nightfall
};

// The sun at one place. A day is the place's local civil date: the moments whose date on the
// zone's clock is that date. Keeps the sun's positions of the days it computed, so that
// consecutive days cost one evaluation of the equations each.
class PreciseSun {
 public:
  // Degrees, north and east positive.
  PreciseSun(double latitude, double longitude);

  // The passages of the zenith angle (degrees) on date. A passage is none when the sun stays above
  // or below the angle all day (polar day and night; twilight in a high-latitude summer), at the
  // poles themselves, and on the rare clock day that holds none (at the edge of polar day, where a
  // passage falls just before midnight one day and just after the next). Where a day holds two
  // (just after midnight and just before the next), it is the one of the day's own transit: the
  // rising before it, the setting after it.
  SunCrossings crossingsOn(std::chrono::sys_days date, double zenith, const ZoneClock& zone);

  // The passages of the zenith angle that belong to date's own transit, the one nearest the
  // middle of date on the zone's clock: the rising within half a day before it and the setting
  // within half a day after it, on whichever clock date they fall (nightfall just after midnight
  // in a northern summer, or dawn just before it). None where the sun does not pass the angle
  // around that transit.
  SunCrossings crossingsAround(std::chrono::sys_days date, double zenith, const ZoneClock& zone);

  // The sun's transit (solar noon) on date; none only on a day whose clock skips it.
  std::optional<std::chrono::sys_seconds> noonOn(std::chrono::sys_days date, const ZoneClock& zone);

 private:
  enum class Moment { Rising, Setting, Noon };

  // Moments are days since 1970-01-01 00:00 UTC. Transit n is the one nearest the mean noon of the
  // UT day n at this longitude; each moment belongs to a transit.
  double meanNoon(int64_t n) const;
  double transit(int64_t n);
  // The passage before (rising) or after transit n; none when the sun stays on one side.
  std::optional<double> crossing(int64_t n, double cosZenith, bool rising);
  // The passage between a moment with the sun below the angle and one with it above.
  std::optional<double> bracketed(double below, double above, int64_t n, double cosZenith);
  std::optional<double> momentOf(int64_t n, Moment moment, double cosZenith);
  // The transit nearest the middle of date on the zone's clock; none for a longitude that is none.
  std::optional<int64_t> transitDayOf(std::chrono::sys_days date, const ZoneClock& zone) const;
  // The moment of transit n, the one nearest date's middle, or of a neighbour when n's falls on
  // another day or is none.
  std::optional<std::chrono::sys_seconds> onDate(std::chrono::sys_days date, int64_t n,
                                                 Moment moment, double cosZenith,
                                                 const ZoneClock& zone);

  double sinLatitude_;
  double cosLatitude_;
  double longitude_;
  SolarDays sun_;
};

}  // namespace tevorin
