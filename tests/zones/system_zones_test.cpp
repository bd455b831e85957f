// The system's zones against Python's zoneinfo on the same tzdata (fixtures by
// tools/sun_reference/make_fixtures.py zones), and the zone changes kept against Qt's own answers.
#include "zones/system_zones.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <chrono>
#include <string>

#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_seconds;
using testing::utcInstant;

struct ZoneOffset {
  const char* zone;
  const char* instant;  // UTC
  int offset;           // seconds ahead of UTC
};

// Local mean time before standard time, the days clocks change (the last second before and the
// first after), rules carried past 2037, half-hour and 45-minute zones, +13 and +14, the day Apia
// skipped.
constexpr ZoneOffset kZoneOffsets[] = {
    {"America/New_York", "1700-07-01 12:00:00", -17762},
    {"America/New_York", "1883-11-18 16:59:59", -17762},
    {"America/New_York", "1883-11-18 17:00:00", -18000},
    {"America/New_York", "2026-03-08 06:59:59", -18000},
    {"America/New_York", "2026-03-08 07:00:00", -14400},
    {"America/New_York", "2026-11-01 05:59:59", -14400},
    {"America/New_York", "2026-11-01 06:00:00", -18000},
    {"America/New_York", "2038-07-01 12:00:00", -14400},
    {"America/New_York", "2100-07-01 12:00:00", -14400},
    {"America/New_York", "2500-12-31 12:00:00", -18000},
    {"Asia/Jerusalem", "1700-01-01 00:00:00", 8454},
    {"Asia/Jerusalem", "2026-03-26 23:59:59", 7200},
    {"Asia/Jerusalem", "2026-03-27 00:00:00", 10800},
    {"Asia/Jerusalem", "2026-10-24 22:59:59", 10800},
    {"Asia/Jerusalem", "2026-10-24 23:00:00", 7200},
    {"Asia/Jerusalem", "2100-07-01 12:00:00", 10800},
    {"Europe/London", "1700-07-01 12:00:00", -75},
    {"Europe/London", "2026-07-01 12:00:00", 3600},
    {"Europe/Dublin", "2026-01-15 12:00:00", 0},
    {"Europe/Dublin", "2026-07-15 12:00:00", 3600},
    {"Asia/Kolkata", "2026-07-01 12:00:00", 19800},
    {"Asia/Kathmandu", "1900-01-01 00:00:00", 20476},
    {"Asia/Kathmandu", "2026-07-01 12:00:00", 20700},
    {"Australia/Adelaide", "2026-01-15 12:00:00", 37800},
    {"Australia/Adelaide", "2026-07-15 12:00:00", 34200},
    {"Australia/Lord_Howe", "2026-01-15 12:00:00", 39600},
    {"Australia/Lord_Howe", "2026-07-15 12:00:00", 37800},
    {"Australia/Sydney", "2100-01-15 12:00:00", 39600},
    {"Pacific/Chatham", "2026-01-15 12:00:00", 49500},
    {"Pacific/Chatham", "2026-07-15 12:00:00", 45900},
    {"Pacific/Kiritimati", "1600-01-01 00:00:00", -37760},
    {"Pacific/Kiritimati", "1994-12-30 12:00:00", -36000},
    {"Pacific/Kiritimati", "1995-01-01 12:00:00", 50400},
    {"Pacific/Apia", "2011-12-30 09:59:59", -36000},
    {"Pacific/Apia", "2011-12-30 10:00:00", 50400},
    {"Pacific/Tongatapu", "2026-07-01 12:00:00", 46800},
    {"Asia/Tehran", "2026-07-01 12:00:00", 12600},
    {"America/St_Johns", "2026-07-01 12:00:00", -9000},
    {"UTC", "2026-07-01 12:00:00", 0},
    // Names the database has beside the zones of its list: links and zones of no country.
    {"Etc/UTC", "2026-07-01 12:00:00", 0},
    {"GMT", "2026-07-01 12:00:00", 0},
    {"US/Eastern", "2026-07-01 12:00:00", -14400},
    {"Asia/Calcutta", "2026-07-01 12:00:00", 19800},
    {"Europe/Kiev", "2026-01-15 12:00:00", 7200},
    {"Etc/GMT-14", "2026-07-01 12:00:00", 50400},
};

TEST(SystemZones, GiveTheOffsetsOfTheSystemsDatabase) {
  for (const ZoneOffset& row : kZoneOffsets) {
    const auto zone = systemZoneClock(row.zone);
    ASSERT_TRUE(zone) << row.zone;
    EXPECT_EQ(zone->offsetAt(utcInstant(row.instant)), seconds(row.offset))
        << row.zone << " " << row.instant;
  }
}

// Names that are no zone of the system's database, though Qt would make a zone of some of them.
TEST(SystemZones, KnowOnlyTheZonesOfTheSystemsDatabase) {
  for (const char* name :
       {"", "foo", "Mars/Olympus_Mons", "America/new_york", "America/New_York ", "../zoneinfo/UTC",
        "/usr/share/zoneinfo/UTC", "EST4EDT", "zone.tab", "America", "Asia/Jerusalem\n"}) {
    EXPECT_FALSE(systemZoneClock(name)) << '"' << name << '"';
  }
  EXPECT_TRUE(systemZoneClock("UTC"));
}

// The changes kept must answer as Qt itself does, however the instants come: a walk through the
// centuries forward, then back, then jumps between them.
TEST(SystemZones, KeepWhatQtAnswersInAnyOrder) {
  for (const char* name : {"America/New_York", "Australia/Lord_Howe", "Africa/Casablanca"}) {
    const QTimeZone qt{QByteArray(name)};
    const auto expected = [&](sys_seconds instant) {
      return seconds(qt.offsetFromUtc(
          QDateTime::fromSecsSinceEpoch(instant.time_since_epoch().count(), Qt::UTC)));
    };
    const auto zone = systemZoneClock(name);
    ASSERT_TRUE(zone);
    const sys_seconds first = utcInstant("1600-01-01 00:00:00");
    const sys_seconds last = utcInstant("2500-12-31 00:00:00");
    const auto step = hours(53) + minutes(17);
    for (sys_seconds at = first; at < last; at += step)
      ASSERT_EQ(zone->offsetAt(at), expected(at)) << name << " " << at.time_since_epoch().count();
    const auto other = systemZoneClock(name);
    for (sys_seconds at = last; at > first; at -= step)
      ASSERT_EQ(other->offsetAt(at), expected(at)) << name << " " << at.time_since_epoch().count();
    const auto jumping = systemZoneClock(name);
    for (int i = 0; i < 2000; ++i) {
      const sys_seconds at = (i % 2 ? first : last) + (i % 2 ? 1 : -1) * i * (step * 97);
      ASSERT_EQ(jumping->offsetAt(at), expected(at))
          << name << " " << at.time_since_epoch().count();
    }
  }
}

}  // namespace
}  // namespace tevorin
