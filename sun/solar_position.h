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
// position at 0h UT of every other day is computed once and kept (the last eight of them), and any
// instant is read from the three nearest by a parabola, within a quarter of a second of arc of the
// sun's declination and a fiftieth of a second of the equation of time.
class SolarDays {
 public:
  SolarPosition at(double days);

 private:
  struct Sample {
    int64_t node = std::numeric_limits<int64_t>::min();
    SolarPosition position;
  };
  // The position at node n, on day 2n.
  const SolarPosition& sampleOf(int64_t node);

  std::array<Sample, 8> samples_;
};

}  // namespace tevorin
