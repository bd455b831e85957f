// A place's sun times in the clock the user chose: the almanac routine's text in standard time, or
// the precise moments of the place's civil date read on its zone's clock.
#include "sun/place_sun_times.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "sun/clock_minute.h"
#include "sun/sun_times.h"

namespace tevorin {

namespace {

using std::chrono::days;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

// "h:mm" of an instant on the zone's clock, counted from the start of date there; "--:--" for none.
char* writeClockTime(char* out, const std::optional<sys_seconds>& instant, sys_days date,
                     const ZoneClock& zone) {
  if (!instant) {
    // A missing crossing writes exactly five characters, "--:--".
    for (const char c : {'-', '-', ':', '-', '-'}) *out++ = c;
    return out;
  }
  // The offset at the instant itself turns UTC into the clock's time. Subtracting the date's start
  // then gives the time of day, and adding 30 s rounds half a minute up. A sunset at 23:59:40
  // gives 1440, which is shown as "24:00".
  const sys_seconds local = *instant + zone.offsetAt(*instant);
  const auto shown = std::chrono::floor<minutes>(local - date + seconds(30)).count();
  // Hours have no leading zero ("5:07"), and two digits are room enough for 24.
  out = std::to_chars(out, out + 2, shown / 60).ptr;
  *out++ = ':';
  *out++ = static_cast<char>('0' + shown % 60 / 10);
  *out++ = static_cast<char>('0' + shown % 10);
  return out;
}

}  // namespace

PlaceSunTimes::PlaceSunTimes(const GeoLocation& place, SunClock clock,
                             std::shared_ptr<const ZoneClock> zone)
    : place_(place),
      zone_(clock == SunClock::Clock ? std::move(zone) : nullptr),
      sun_(place.latitude, place.longitude) {}

// Only called while zone_ is set, because the zone is dereferenced.
SunCrossings PlaceSunTimes::clockCrossings(sys_days date) {
  return sun_.crossingsOn(date, kSunriseZenith, *zone_);
}

std::string PlaceSunTimes::text(int32_t year, int32_t month, int32_t day) {
  std::string text;
  assignText(text, year, month, day);
  return text;
}

void PlaceSunTimes::assignText(std::string& text, int32_t year, int32_t month, int32_t day) {
  // The string is first sized to the longest possible text so it can be written in place, then cut
  // to what was written; its capacity stays for the next day.
  text.resize(kLongestSunTimes);
  char* const start = text.data();
  char* end = start;
  if (!zone_) {
    end = writeSunTimes(start, place_, year, month, day);
  } else {
    const sys_days date = std::chrono::year(year) / month / day;
    const SunCrossings sun = clockCrossings(date);
    end = writeClockTime(end, sun.rising, date, *zone_);
    *end++ = '/';
    end = writeClockTime(end, sun.setting, date, *zone_);
  }
  text.resize(static_cast<std::size_t>(end - start));
}

SunInstants PlaceSunTimes::instants(sys_days date) {
  if (zone_) {
    const SunCrossings sun = clockCrossings(date);
    SunInstants shown;
    // Each crossing is rounded on its own, so one can be present while the other is missing.
    if (sun.rising) shown.rise = nearestClockMinute(*sun.rising, *zone_);
    if (sun.setting) shown.set = nearestClockMinute(*sun.setting, *zone_);
    return shown;
  }
  const std::chrono::year_month_day ymd(date);
  const auto events =
      sunEventsAt(place_, int{ymd.year()}, static_cast<int32_t>(unsigned{ymd.month()}),
                  static_cast<int32_t>(unsigned{ymd.day()}));
  if (!events) return {};
  // The standard offset is rounded to whole minutes: 5.5 hours gives 330.
  const auto offset = minutes(std::lround(place_.utcOffset * 60));
  const auto moment = [&](const ShownTime& shown) {
    // The day's midnight plus dayShift and the shown hours and minutes, less the offset, gives
    // UTC. With offset 2, a rise shown at 6:15 on day 0 becomes 04:15 UTC.
    return sys_seconds(date + days(shown.dayShift) + std::chrono::hours(shown.hours) +
                       minutes(shown.minutes) - offset);
  };
  return {moment(events->rise), moment(events->set)};
}

}  // namespace tevorin
