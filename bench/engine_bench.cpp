// Costs of the engine's operations as the views use them: one day built per month or document,
// then stepped; sun times once per day shown.
#include <benchmark/benchmark.h>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "calendar/day_names.h"
#include "calendar/holidays.h"
#include "calendar/omer.h"
#include "calendar/portions.h"
#include "sun/sun_times.h"

namespace tevorin {
namespace {

// The month walks through the span so no single year's cost hides the others.
int32_t spanYear(int64_t i) {
  return 1600 + static_cast<int32_t>(i % 901);
}
int32_t spanMonth(int64_t i) {
  return 1 + static_cast<int32_t>(i % 12);
}

void constructCalendarDay(benchmark::State& state) {
  int64_t i = 0;
  for (auto _ : state) {
    CalendarDay day(spanMonth(i), 1, spanYear(i));
    benchmark::DoNotOptimize(day);
    ++i;
  }
}
BENCHMARK(constructCalendarDay);

void setGregorian(benchmark::State& state) {
  CalendarDay day(1, 1, 2000);
  int64_t i = 0;
  for (auto _ : state) {
    day.setGregorian(spanMonth(i), 15, spanYear(i));
    benchmark::DoNotOptimize(day);
    ++i;
  }
}
BENCHMARK(setGregorian);

void nextDayForAYear(benchmark::State& state) {
  CalendarDay day(1, 1, 2000);
  for (auto _ : state) {
    for (int step = 0; step < 365; ++step) day.nextDay();
    benchmark::DoNotOptimize(day);
    day.setGregorian(1, 1, 2000);
  }
}
BENCHMARK(nextDayForAYear);

void computeSunTimesOnce(benchmark::State& state) {
  int64_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        computeSunTimes(GeoLocation{31.78, 35.22, 2}, spanYear(i), spanMonth(i), 15));
    ++i;
  }
}
BENCHMARK(computeSunTimesOnce);

// Everything a day cell asks of the engine, over a year of days.
void dayTextsForAYear(benchmark::State& state) {
  for (auto _ : state) {
    CalendarDay day(1, 1, 2007);
    for (int step = 0; step < 365; ++step, day.nextDay()) {
      benchmark::DoNotOptimize(holidayName(day));
      benchmark::DoNotOptimize(omerText(day));
      benchmark::DoNotOptimize(weeklyPortion(day));
    }
  }
}
BENCHMARK(dayTextsForAYear);

// All the names of each day of a year, without and with more days.
void dayNamesForAYear(benchmark::State& state) {
  const Rules rules{.moreDays = state.range(0) != 0};
  for (auto _ : state) {
    CalendarDay day(1, 1, 2007, rules);
    for (int step = 0; step < 365; ++step, day.nextDay()) benchmark::DoNotOptimize(dayNames(day));
  }
}
BENCHMARK(dayNamesForAYear)->ArgName("moreDays")->Arg(0)->Arg(1);

// What a line of `tevorin-cli days` asks of the engine, over a year of days, without and with
// more days: the dump of the whole span must not grow much slower for them.
void daysLineForAYear(benchmark::State& state) {
  const Rules rules{.moreDays = state.range(0) != 0};
  const GeoLocation place{31.78, 35.22, 2};
  for (auto _ : state) {
    CalendarDay day(1, 1, 2007, rules);
    for (int step = 0; step < 365; ++step, day.nextDay()) {
      benchmark::DoNotOptimize(day.weekdayName());
      benchmark::DoNotOptimize(hebrewDateText(day));
      benchmark::DoNotOptimize(dayNames(day));
      benchmark::DoNotOptimize(omerText(day));
      benchmark::DoNotOptimize(weeklyPortion(day));
      benchmark::DoNotOptimize(
          computeSunTimes(place, day.gregorianYear(), day.gregorianMonth(), day.gregorianDay()));
    }
  }
}
BENCHMARK(daysLineForAYear)->ArgName("moreDays")->Arg(0)->Arg(1);

}  // namespace
}  // namespace tevorin
