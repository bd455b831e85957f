// The days of rest as the candles and Havdalah bound them on the place's clock.
#include "times/kept_time.h"

#include <optional>
#include <vector>

#include "calendar/calendar_day.h"

namespace tevorin {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

sys_days clockDate(sys_seconds moment, const ZoneClock& zone) {
  return std::chrono::floor<days>(moment + zone.offsetAt(moment));
}

// When a candle lighting or Havdalah takes effect: its instant, or without one the midnight on the
// clock that ends its day (the night has come by then, or the day of rest has begun).
sys_seconds effectiveAt(const HolyTime& time, const ZoneClock& zone) {
  if (time.instant) return *time.instant;
  const sys_seconds midnight = time.date + days(1);
  return midnight - zone.offsetAt(midnight);
}

}  // namespace

bool isKeptAt(sys_seconds moment, std::span<const HolyTime> times, const ZoneClock& zone) {
  std::optional<sys_seconds> last;
  bool kept = false;
  for (const HolyTime& time : times) {
    if (time.kind != HolyTimeKind::CandleLighting && time.kind != HolyTimeKind::Havdalah) continue;
    const sys_seconds at = effectiveAt(time, zone);
    if (at >= moment) continue;
    // Of a candle lighting and a Havdalah at one instant, the Havdalah is taken as the later.
    if (last && (at < *last || (at == *last && time.kind == HolyTimeKind::CandleLighting)))
      continue;
    last = at;
    kept = time.kind == HolyTimeKind::CandleLighting;
  }
  return kept;
}

bool isKeptAt(sys_seconds moment, HolyTimes& holy, const Rules& rules) {
  std::vector<HolyTime> times;
  const sys_days date = clockDate(moment, holy.zone());
  for (sys_days day = date - days(kKeptDaysBefore); day <= date; day += days(1)) {
    const std::chrono::year_month_day ymd(day);
    const CalendarDay calendarDay(static_cast<int32_t>(unsigned{ymd.month()}),
                                  static_cast<int32_t>(unsigned{ymd.day()}), int{ymd.year()},
                                  rules);
    for (const HolyTime& time : holy.on(calendarDay)) times.push_back(time);
  }
  return isKeptAt(moment, times, holy.zone());
}

}  // namespace tevorin
