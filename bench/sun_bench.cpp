// Costs of the precise sun and of clock time: one day's sunrise and sunset alone and in a run of
// days, a zone's offset at an instant, and the sun times of the days of a year as the dump and the
// writers ask for them, in standard and in clock time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "calendar/calendar_day.h"
#include "sun/place_sun_times.h"
#include "sun/precise_sun.h"
#include "zones/system_zones.h"

namespace tevorin {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr GeoLocation kNewYork{40.6943, -73.9249, -5};

std::shared_ptr<const ZoneClock> newYorkClock() {
  return systemZoneClock("America/New_York");
}

// A day alone: the sun's position of three days computed afresh, as the tray's today is.
void preciseSunriseSunsetAlone(benchmark::State& state) {
  const auto zone = newYorkClock();
  sys_days date = std::chrono::year(2026) / 1 / 1;
  for (auto _ : state) {
    PreciseSun sun(kNewYork.latitude, kNewYork.longitude);
    benchmark::DoNotOptimize(sun.crossingsOn(date, kSunriseZenith, *zone));
    date += days(1);
  }
}
BENCHMARK(preciseSunriseSunsetAlone);

// A day of a run of days, as the dump and the writers walk them.
void preciseSunriseSunsetInARun(benchmark::State& state) {
  const auto zone = newYorkClock();
  PreciseSun sun(kNewYork.latitude, kNewYork.longitude);
  sys_days date = std::chrono::year(1600) / 1 / 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sun.crossingsOn(date, kSunriseZenith, *zone));
    date += days(1);
  }
}
BENCHMARK(preciseSunriseSunsetInARun);

// A zone's offset at instants half a day apart through the years shown, and at instants far apart.
void clockOffsetInARun(benchmark::State& state) {
  const auto zone = newYorkClock();
  const sys_seconds first = sys_days(std::chrono::year(1600) / 1 / 1);
  int64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zone->offsetAt(first + std::chrono::hours(12 * (i % 658000))));
    ++i;
  }
}
BENCHMARK(clockOffsetInARun);

void clockOffsetJumping(benchmark::State& state) {
  const auto zone = newYorkClock();
  const sys_seconds first = sys_days(std::chrono::year(1600) / 1 / 1);
  int64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zone->offsetAt(first + days(i * 7919 % 329000)));
    ++i;
  }
}
BENCHMARK(clockOffsetJumping);

// The sun-times texts of a year of days, in standard time (the almanac routine) and clock time.
void sunTimesTextsOfAYear(benchmark::State& state) {
  const auto clock = static_cast<SunClock>(state.range(0));
  const auto zone = newYorkClock();
  for (auto _ : state) {
    PlaceSunTimes sun(kNewYork, clock, zone);
    CalendarDay day(1, 1, 2026);
    for (int i = 0; i < 365; ++i, day.nextDay())
      benchmark::DoNotOptimize(
          sun.text(day.gregorianYear(), day.gregorianMonth(), day.gregorianDay()));
  }
}
BENCHMARK(sunTimesTextsOfAYear)
    ->Arg(static_cast<int>(SunClock::Standard))
    ->Arg(static_cast<int>(SunClock::Clock))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tevorin
