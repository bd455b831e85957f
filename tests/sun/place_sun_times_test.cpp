// A place's sun times in standard time against the almanac routine, and in clock time against
// python3-ephem's minutes.
#include "sun/place_sun_times.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "calendar/calendar_day.h"
#include "sun/sun_times.h"
#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using std::chrono::sys_days;
using std::chrono::sys_seconds;
using testing::isoDay;
using testing::StepZone;
using testing::utcInstant;

std::shared_ptr<const ZoneClock> fixedZone(int offsetSeconds) {
  return std::make_shared<StepZone>(offsetSeconds);
}

// Standard time is the almanac routine's, byte for byte, also when clock time lacks a zone.
TEST(PlaceSunTimes, StandardTimeIsTheAlmanacRoutine) {
  const GeoLocation places[] = {{31.78, 35.22, 2},
                                {40.71, -74.01, -5},
                                {68.97, 33.08, 3},
                                {-33.87, 151.21, 10},
                                {-13.83, -171.77, 13}};
  for (const GeoLocation& place : places) {
    PlaceSunTimes standard(place, SunClock::Standard, fixedZone(0));
    PlaceSunTimes noZone(place, SunClock::Clock, nullptr);
    EXPECT_EQ(standard.clock(), SunClock::Standard);
    EXPECT_EQ(noZone.clock(), SunClock::Standard);
    CalendarDay day(1, 1, 2007);
    for (int i = 0; i < 400; ++i, day.nextDay()) {
      const int32_t y = day.gregorianYear();
      const int32_t m = day.gregorianMonth();
      const int32_t d = day.gregorianDay();
      ASSERT_EQ(standard.text(y, m, d), computeSunTimes(place, y, m, d));
      ASSERT_EQ(noZone.text(y, m, d), computeSunTimes(place, y, m, d));
    }
  }
}

// The calendar file's instants in standard time are the minutes shown, in UTC, both or neither.
TEST(PlaceSunTimes, StandardInstantsAreTheMinutesShown) {
  PlaceSunTimes jerusalem({31.78, 35.22, 2}, SunClock::Standard, nullptr);
  ASSERT_EQ(jerusalem.text(2007, 1, 1), "6:41/16:44");
  const SunInstants instants = jerusalem.instants(isoDay("2007-01-01"));
  EXPECT_EQ(instants.rise, utcInstant("2007-01-01 04:41:00"));
  EXPECT_EQ(instants.set, utcInstant("2007-01-01 14:44:00"));
  PlaceSunTimes murmansk({68.97, 33.08, 3}, SunClock::Standard, nullptr);
  const SunInstants polarNight = murmansk.instants(isoDay("2007-12-21"));
  EXPECT_FALSE(polarNight.rise || polarNight.set);
}

// Clock time: the precise moments on the zone's clock, each at its nearest minute. The expected
// minutes are python3-ephem's (tools/sun_reference), each at least ten seconds from a half minute.
TEST(PlaceSunTimes, ClockTimeShowsThePreciseMomentsOnTheZonesClock) {
  struct Row {
    const char* where;
    GeoLocation place;
    int offset;  // seconds
    const char* date;
    const char* text;
  };
  const Row rows[] = {
      // 09:28:25 and 00:30:39 UTC.
      {"New York, daylight saving", {40.6943, -73.9249, -5}, -4 * 3600, "2026-07-01", "5:28/20:31"},
      // 02:37:13 and 16:48:39 UTC.
      {"Jerusalem, daylight saving", {31.78, 35.22, 2}, 3 * 3600, "2026-07-01", "5:37/19:49"},
      // Local mean time, -4:56:02: 09:27:24 and 00:30:07 UTC.
      {"New York, 1700", {40.6943, -73.9249, -5}, -17762, "1700-07-01", "4:31/19:34"},
      // +5:45: 23:32:52 the day before and 12:57:42 UTC.
      {"Kathmandu", {27.7, 85.32, 5.75}, 20700, "2026-05-10", "5:18/18:43"},
      // +14: 16:29:54 the day before and 04:37:35 UTC.
      {"Kiritimati", {1.87, -157.43, 14}, 14 * 3600, "2026-04-01", "6:30/18:38"},
      // The sunset of the evening before, after midnight: 02:55:13 and 00:03:44 UTC.
      {"Reykjavik, midsummer", {64.15, -21.94, 0}, 0, "2026-06-21", "2:55/0:04"},
      {"Murmansk, polar day", {68.97, 33.08, 3}, 3 * 3600, "2026-06-21", "--:--/--:--"},
      {"Murmansk, polar night", {68.97, 33.08, 3}, 3 * 3600, "2026-12-21", "--:--/--:--"},
      // A sunset at 23:24:43 UTC on a clock 35:02 ahead: in the last half minute of the day.
      {"Quito, a sunset at 23:59:45", {-0.2298, -78.525, -5}, 2102, "2026-03-20", "11:53/24:00"},
  };
  for (const Row& row : rows) {
    PlaceSunTimes sun(row.place, SunClock::Clock, fixedZone(row.offset));
    EXPECT_EQ(sun.clock(), SunClock::Clock);
    const sys_days date = isoDay(row.date);
    const std::chrono::year_month_day ymd(date);
    EXPECT_EQ(sun.text(int{ymd.year()}, static_cast<int32_t>(unsigned{ymd.month()}),
                       static_cast<int32_t>(unsigned{ymd.day()})),
              row.text)
        << row.where;
  }
}

TEST(PlaceSunTimes, ClockInstantsAreTheNearestMinutes) {
  PlaceSunTimes newYork({40.6943, -73.9249, -5}, SunClock::Clock, fixedZone(-4 * 3600));
  const SunInstants summer = newYork.instants(isoDay("2026-07-01"));
  EXPECT_EQ(summer.rise, utcInstant("2026-07-01 09:28:00"));
  EXPECT_EQ(summer.set, utcInstant("2026-07-02 00:31:00"));
  PlaceSunTimes murmansk({68.97, 33.08, 3}, SunClock::Clock, fixedZone(3 * 3600));
  const SunInstants polarDay = murmansk.instants(isoDay("2026-06-21"));
  EXPECT_FALSE(polarDay.rise || polarDay.set);
}

}  // namespace
}  // namespace tevorin
