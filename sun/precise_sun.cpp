// Rising, setting and transit of the sun as the NOAA solar calculator finds them: the hour angle of
// the sun at a zenith angle (Meeus, Astronomical Algorithms, 1991, chapter 15), with the sun's
// declination and the equation of time taken at the moment found and the moment found again until
// it settles.
#include "sun/precise_sun.h"

#include <cmath>

namespace tevorin {

namespace {

using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr double kPi = 3.141592653589793;
constexpr double kRad = kPi / 180;
constexpr double kSecondsPerDay = 86400;
constexpr double kMinutesPerDay = 1440;
// A moment is settled when what its search has still to go is below a tenth of a second.
constexpr double kSettled = 0.1 / kSecondsPerDay;
// The steps shrink about a thousandfold each. Where they do not, within minutes of midnight or noon
// at the edge of polar day, the moment is bracketed instead.
constexpr int kMostSteps = 8;

double daysOf(sys_seconds instant) {
  return static_cast<double>(instant.time_since_epoch().count()) / kSecondsPerDay;
}

sys_seconds instantOf(double days) {
  return sys_seconds(seconds(std::llround(days * kSecondsPerDay)));
}

sys_days clockDate(sys_seconds instant, const ZoneClock& zone) {
  return std::chrono::floor<std::chrono::days>(instant + zone.offsetAt(instant));
}

}  // namespace

PreciseSun::PreciseSun(double latitude, double longitude)
    : sinLatitude_(std::sin(latitude * kRad)),
      cosLatitude_(std::cos(latitude * kRad)),
      longitude_(longitude) {}

double PreciseSun::meanNoon(int64_t n) const {
  return static_cast<double>(n) + 0.5 - longitude_ / 360;
}

double PreciseSun::transit(int64_t n) {
  const double mean = meanNoon(n);
  double t = mean;
  // The equation of time moves by at most half a minute a day: two steps settle it.
  for (int step = 0; step < 2; ++step) t = mean - sun_.at(t).equationOfTime / kMinutesPerDay;
  return t;
}

std::optional<double> PreciseSun::crossing(int64_t n, double cosZenith, bool rising) {
  const double mean = meanNoon(n);
  double t = mean;  // the first step takes the sun of noon
  double lastStep = 0;
  for (int step = 0; step < kMostSteps; ++step) {
    const SolarPosition sun = sun_.at(t);
    const double cosHourAngle =
        (cosZenith - sinLatitude_ * sun.sinDeclination) / (cosLatitude_ * sun.cosDeclination);
    // The sun stays on one side of the angle at this moment's declination; near the edge of
    // polar day it may still pass it at another, which the bracket finds.
    if (!(std::fabs(cosHourAngle) <= 1)) break;
    const double halfArc = std::acos(cosHourAngle) / (2 * kPi);
    const double next = mean - sun.equationOfTime / kMinutesPerDay + (rising ? -halfArc : halfArc);
    // Steps that shrink by a steady factor leave about size * size / (lastStep - size) to go.
    const double size = std::fabs(next - t);
    if (size < kSettled || (size < lastStep / 2 && size * size < kSettled * (lastStep - size)))
      return next;
    lastStep = size;
    t = next;
  }
  const double noon = transit(n);
  return rising ? bracketed(noon - 0.5, noon, n, cosZenith)
                : bracketed(noon + 0.5, noon, n, cosZenith);
}

std::optional<double> PreciseSun::bracketed(double below, double above, int64_t n,
                                            double cosZenith) {
  const double mean = meanNoon(n);
  // How far the sun's centre stands above the angle, as the cosine of its zenith distance less the
  // angle's; the hour angle counts from the transit of the moment's own equation of time.
  const auto height = [&](double t) {
    const SolarPosition sun = sun_.at(t);
    const double hourAngle = 2 * kPi * (t - mean + sun.equationOfTime / kMinutesPerDay);
    return sinLatitude_ * sun.sinDeclination +
           cosLatitude_ * sun.cosDeclination * std::cos(hourAngle) - cosZenith;
  };
  if (!(height(below) <= 0 && height(above) > 0)) return std::nullopt;
  while (std::fabs(above - below) >= kSettled) {
    const double middle = (below + above) / 2;
    (height(middle) > 0 ? above : below) = middle;
  }
  return (below + above) / 2;
}

std::optional<double> PreciseSun::momentOf(int64_t n, Moment moment, double cosZenith) {
  if (moment == Moment::Noon) return transit(n);
  return crossing(n, cosZenith, moment == Moment::Rising);
}

std::optional<int64_t> PreciseSun::transitDayOf(sys_days date, const ZoneClock& zone) const {
  // The mean noon of day n is n + 0.5 less the longitude's share of a day.
  const sys_seconds clockNoon = date + std::chrono::hours(12);
  const double noon = daysOf(clockNoon - zone.offsetAt(clockNoon));
  const double transitDay = std::floor(noon + longitude_ / 360);
  // A longitude that is no number, or none on earth, has no transit to count from.
  if (!(std::fabs(transitDay) < 1e9)) return std::nullopt;
  return static_cast<int64_t>(transitDay);
}

std::optional<sys_seconds> PreciseSun::onDate(sys_days date, int64_t n, Moment moment,
                                              double cosZenith, const ZoneClock& zone) {
  // Far from the zone's meridian, or near midnight at high latitudes, a neighbour's moment may be
  // the one on date.
  for (const int64_t transitDay : {n, n - 1, n + 1}) {
    const auto found = momentOf(transitDay, moment, cosZenith);
    if (!found) continue;
    const sys_seconds instant = instantOf(*found);
    if (clockDate(instant, zone) == date) return instant;
  }
  return std::nullopt;
}

SunCrossings PreciseSun::crossingsOn(sys_days date, double zenith, const ZoneClock& zone) {
  const auto n = transitDayOf(date, zone);
  if (!n) return {};
  const double cosZenith = std::cos(zenith * kRad);
  return {onDate(date, *n, Moment::Rising, cosZenith, zone),
          onDate(date, *n, Moment::Setting, cosZenith, zone)};
}

SunCrossings PreciseSun::crossingsAround(sys_days date, double zenith, const ZoneClock& zone) {
  const auto n = transitDayOf(date, zone);
  if (!n) return {};
  const double cosZenith = std::cos(zenith * kRad);
  const auto instant = [](const std::optional<double>& moment) -> std::optional<sys_seconds> {
    if (!moment) return std::nullopt;
    return instantOf(*moment);
  };
  return {instant(crossing(*n, cosZenith, true)), instant(crossing(*n, cosZenith, false))};
}

std::optional<sys_seconds> PreciseSun::noonOn(sys_days date, const ZoneClock& zone) {
  const auto n = transitDayOf(date, zone);
  if (!n) return std::nullopt;
  return onDate(date, *n, Moment::Noon, 0, zone);
}

}  // namespace tevorin
