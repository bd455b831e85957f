// The sun's position against the worked example of Meeus's book, and read between the days it
// keeps as the equations themselves give it.
#include "sun/solar_position.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace tevorin {
namespace {

constexpr double kDegree = 3.141592653589793 / 180;

// Meeus, Astronomical Algorithms, examples 25.a and 28.b: 1992 October 13 at 0h, the sun's apparent
// declination -7.78507 degrees and the equation of time 13m42.7s.
TEST(SolarPosition, GivesTheWorkedExampleOfTheBook) {
  const double days = 8321;  // 1992-10-13 from 1970-01-01
  const SolarPosition sun = solarPositionAt(days);
  EXPECT_NEAR(std::asin(sun.sinDeclination) / kDegree, -7.78507, 0.00001);
  EXPECT_NEAR(sun.cosDeclination, std::cos(-7.78507 * kDegree), 0.0000002);
  EXPECT_NEAR(sun.equationOfTime * 60, 13 * 60 + 42.7, 0.1);
}

// The parabola through the days kept must read as the equations themselves, in any order of
// instants: within 1.2e-6 of a sine (a quarter second of arc) and a fiftieth of a second of time.
TEST(SolarPosition, DaysReadBetweenThemselvesAsTheEquations) {
  SolarDays walked;
  SolarDays jumped;
  std::mt19937_64 random(5786);
  std::uniform_real_distribution<double> anyDay(-135000, 195000);  // 1600..2500
  std::uniform_real_distribution<double> step(0, 0.6);
  double days = 10000;
  for (int i = 0; i < 20000; ++i) {
    days += step(random);
    const double jump = anyDay(random);
    for (const auto& [table, instant] : {std::pair{&walked, days}, std::pair{&jumped, jump}}) {
      const SolarPosition read = table->at(instant);
      const SolarPosition exact = solarPositionAt(instant);
      ASSERT_NEAR(read.sinDeclination, exact.sinDeclination, 1.2e-6) << instant;
      ASSERT_NEAR(read.cosDeclination, exact.cosDeclination, 1.2e-6) << instant;
      ASSERT_NEAR(read.equationOfTime, exact.equationOfTime, 0.02 / 60) << instant;
    }
  }
}

}  // namespace
}  // namespace tevorin
