// The sun's declination and equation of time by the NOAA solar calculator's equations (Meeus,
// Astronomical Algorithms, 1991: the sun's geometric mean longitude and anomaly, the earth's
// orbital eccentricity and the equation of the centre, the apparent longitude corrected for
// nutation and aberration, the obliquity of the ecliptic, and the equation of time of chapter 27's
// series).
#include "sun/solar_position.h"

#include <cmath>

namespace tevorin {

namespace {

// Days between the positions kept; a parabola through three of them misses the equations' own
// values by less than its reading can matter.
constexpr double kNodeDays = 2;

constexpr double kPi = 3.141592653589793;
constexpr double kRad = kPi / 180;
// Julian Day of 1970-01-01 00:00 UTC, and of the epoch J2000.0 (2000-01-01 12:00).
constexpr double kJulianDayOfEpoch = 2440587.5;
constexpr double kJ2000 = 2451545.0;

}  // namespace

SolarPosition solarPositionAt(double days) {
  // Julian centuries from J2000.0.
  const double t = (days + kJulianDayOfEpoch - kJ2000) / 36525;
  const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360) * kRad;
  const double meanAnomaly = (357.52911 + t * (35999.05029 - 0.0001537 * t)) * kRad;
  const double eccentricity = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);

  const double sinM = std::sin(meanAnomaly);
  const double cosM = std::cos(meanAnomaly);
  const double sin2M = 2 * sinM * cosM;
  const double sin3M = sinM * (3 - 4 * sinM * sinM);
  const double centre = sinM * (1.914602 - t * (0.004817 + 0.000014 * t)) +
                        sin2M * (0.019993 - 0.000101 * t) + sin3M * 0.000289;

  // The longitude of the moon's ascending node drives the nutation terms.
  const double node = (125.04 - 1934.136 * t) * kRad;
  const double apparentLongitude =
      meanLongitude + (centre - 0.00569 - 0.00478 * std::sin(node)) * kRad;
  const double meanObliquity =
      23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60;
  const double obliquity = (meanObliquity + 0.00256 * std::cos(node)) * kRad;

  SolarPosition position;
  position.sinDeclination = std::sin(obliquity) * std::sin(apparentLongitude);
  position.cosDeclination = std::sqrt(1 - position.sinDeclination * position.sinDeclination);

  const double cosObliquity = std::cos(obliquity);
  const double y = (1 - cosObliquity) / (1 + cosObliquity);  // tan^2(obliquity / 2)
  const double sin2L = std::sin(2 * meanLongitude);
  const double cos2L = std::cos(2 * meanLongitude);
  const double sin4L = 2 * sin2L * cos2L;
  const double equation = y * sin2L - 2 * eccentricity * sinM +
                          4 * eccentricity * y * sinM * cos2L - 0.5 * y * y * sin4L -
                          1.25 * eccentricity * eccentricity * sin2M;
  position.equationOfTime = 4 * equation / kRad;
  return position;
}

SolarPosition SolarDays::at(double days) {
  const auto nearest = static_cast<int64_t>(std::floor(days / kNodeDays + 0.5));
  const double x = days / kNodeDays - static_cast<double>(nearest);  // -0.5 .. 0.5
  const SolarPosition before = sampleOf(nearest - 1);
  const SolarPosition middle = sampleOf(nearest);
  const SolarPosition after = sampleOf(nearest + 1);
  // The parabola through the three nodes.
  const auto read = [x](double b, double m, double a) {
    return m + x * (a - b) / 2 + x * x * (a - 2 * m + b) / 2;
  };
  return {read(before.sinDeclination, middle.sinDeclination, after.sinDeclination),
          read(before.cosDeclination, middle.cosDeclination, after.cosDeclination),
          read(before.equationOfTime, middle.equationOfTime, after.equationOfTime)};
}

const SolarPosition& SolarDays::sampleOf(int64_t node) {
  Sample& sample = samples_[static_cast<std::size_t>(node & 7)];
  if (sample.node != node) {
    sample.node = node;
    sample.position = solarPositionAt(static_cast<double>(node) * kNodeDays);
  }
  return sample.position;
}

}  // namespace tevorin
