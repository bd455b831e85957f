#pragma once

// The sun's declination and the equation of time at any instant, by the solar equations of the
// NOAA Global Monitoring Laboratory's solar calculator, which follow Jean Meeus, Astronomical
// Algorithms (1991), chapters 24 and 27 (the sun's apparent place to about 0.01 degree).

#include <array>
#include <cstdint>
#include <limits>

namespace tevorin {

// Instants are days since 1970-01-01 00:00 UTC, fractions included; Universal Time stands for the
// dynamical time of the equations (they differ by about a minute today, which moves the sun by
// less than a second of time).
struct SolarPosition {
  double sinDeclination = 0;
  double cosDeclination = 1;
  // Apparent minus mean solar time, in minutes.
  double equationOfTime = 0;
};

SolarPosition solarPositionAt(double days);

// solarPositionAt for instants close together, as the rise and set of consecutive days are: the
// position at 0h UT of each day is computed once and kept (the last eight days), and any instant
// is read from the three days nearest it by a parabola, within a thousandth of a second of time.
class SolarDays {
 public:
  SolarPosition at(double days);

 private:
  struct Sample {
    int64_t day = std::numeric_limits<int64_t>::min();
    SolarPosition position;
  };
  const SolarPosition& sampleOf(int64_t day);

  std::array<Sample, 8> samples_;
};

}  // namespace tevorin
