// Costs of the times of Shabbat, the festivals and the fasts: ten years of them as `candles`
// writes them, a day's zmanim, and a calendar file of 1000 months with them as timed events with
// alarms (`ics --candles --alarm 30`). tools/holy-times/bench.mjs times the same jobs done by
// @hebcal/core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "publish/ics_writer.h"
#include "tests/support/scratch_folder.h"
#include "times/clock_text.h"
#include "times/holy_times.h"
#include "times/zmanim.h"
#include "zones/system_zones.h"

namespace tevorin {
namespace {

constexpr GeoLocation kNewYork{40.6943, -73.9249, -5};

// 2021 to 2030 in New York, every line as `candles --more-days` prints it.
void candlesTenYears(benchmark::State& state) {
  const auto zone = systemZoneClock("America/New_York");
  std::size_t lines = 0;
  for (auto _ : state) {
    HolyTimes holy(kNewYork, zone, HolyTimeRules{});
    // With the firstborn's fast, as @hebcal/core gives it.
    CalendarDay day(1, 1, 2021, Rules{false, NameForm::Sephardi, true});
    std::string out;
    char date[16];
    lines = 0;
    while (day.gregorianYear() < 2031) {
      for (const HolyTime& time : holy.on(day)) {
        out.append(date, writeIsoDate(date, day.gregorianYear(), day.gregorianMonth(),
                                      day.gregorianDay()));
        out += '\t';
        out += holyTimeName(time.kind);
        out += '\t';
        out += clockText(time.instant, *zone);
        out += '\n';
        ++lines;
      }
      day.nextDay();
    }
    benchmark::DoNotOptimize(out);
  }
  state.counters["lines"] = double(lines);
}
BENCHMARK(candlesTenYears)->Unit(benchmark::kMillisecond);

// One day's twelve times, as `zmanim` and the window's panel ask for them.
void zmanimOfADay(benchmark::State& state) {
  const auto zone = systemZoneClock("America/New_York");
  std::chrono::sys_days date = std::chrono::year(2026) / 1 / 1;
  for (auto _ : state) {
    PreciseSun sun(kNewYork.latitude, kNewYork.longitude);
    benchmark::DoNotOptimize(zmanimOn(sun, date, *zone));
    date += std::chrono::days(1);
  }
}
BENCHMARK(zmanimOfADay);

// 2001 to 2084 with the holidays and more days, portions and Omer and the times with alarms,
// into a file.
void icsCandles1000Months(benchmark::State& state) {
  const testing::ScratchFolder scratch;
  const std::filesystem::path& folder = scratch.path();
  const auto path = folder / "calendar.ics";
  IcsCalendarRequest request;
  request.startMonth = 1;
  request.startYear = 2001;
  request.monthCountText = "1000";
  request.placeName = "New York, United States";
  request.place = kNewYork;
  request.sunClock = SunClock::Clock;
  request.zone = systemZoneClock("America/New_York");
  // Rosh Chodesh, the special Shabbatot and the minor days too, as @hebcal/core gives them.
  request.rules.moreDays = true;
  request.holyTimeEvents = true;
  request.alarmMinutes = 30;
  for (auto _ : state)
    writeIcsCalendarFile(request, path.string(), folder, [](std::string_view) {});
  state.counters["bytes"] = double(std::filesystem::file_size(path));
}
BENCHMARK(icsCandles1000Months)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tevorin
