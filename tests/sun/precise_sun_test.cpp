// The precise sun routine against python3-ephem (sea level, no atmosphere, the upper limb 34' below
// the horizon; the sun's centre for depressions), and the days its moments belong to.
#include "sun/precise_sun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::sys_seconds;
using testing::isoDay;
using testing::StepZone;
using testing::utcInstant;

// The clock of the case's zone around its day, from zoneinfo: an offset, and on the days a clock
// changes the instant of the change and the offset after it.
struct ZoneNearTheDay {
  int before;
  const char* change;
  int after;
};

struct EphemCase {
  const char* where;
  double latitude;
  double longitude;
  const char* date;  // on the zone's clock
  double zenith;
  ZoneNearTheDay zone;
  // UTC; nullptr where ephem finds none that day.
  const char* rising;
  const char* setting;
  const char* noon;
  // How far the rising and setting may differ: the seconds in which the sun's height changes by
  // one minute of arc there, the model's own error (its sun's fixed 16' radius, the series' few
  // seconds of arc, ephem's parallax); at least five. Long where the sun's path is shallow.
  int tolerance;
};

// Made by tools/sun_reference/make_fixtures.py sun.
constexpr EphemCase kEphemCases[] = {
    {"Jerusalem, summer",
     31.78,
     35.22,
     "2026-07-01",
     90.833,
     {10800, nullptr, 10800},
     "2026-07-01 02:37:13",
     "2026-07-01 16:48:39",
     "2026-07-01 09:43:00",
     6},
    {"Jerusalem, clocks forward",
     31.78,
     35.22,
     "2026-03-27",
     90.833,
     {7200, "2026-03-27 00:00:00", 10800},
     "2026-03-27 03:34:16",
     "2026-03-27 15:55:13",
     "2026-03-27 09:44:29",
     5},
    {"Jerusalem, clocks back",
     31.78,
     35.22,
     "2026-10-25",
     90.833,
     {10800, "2026-10-24 23:00:00", 7200},
     "2026-10-25 03:49:41",
     "2026-10-25 14:56:19",
     "2026-10-25 09:23:13",
     5},
    {"Jerusalem, 1700 (local mean time)",
     31.78,
     35.22,
     "1700-04-01",
     90.833,
     {8454, nullptr, 8454},
     "1700-04-01 03:28:00",
     "1700-04-01 15:58:38",
     "1700-04-01 09:43:04",
     5},
    {"Jerusalem, 2100",
     31.78,
     35.22,
     "2100-09-21",
     90.833,
     {10800, nullptr, 10800},
     "2100-09-21 03:26:43",
     "2100-09-21 15:37:17",
     "2100-09-21 09:32:15",
     5},
    {"New York, summer",
     40.6943,
     -73.9249,
     "2026-07-01",
     90.833,
     {-14400, nullptr, -14400},
     "2026-07-01 09:28:25",
     "2026-07-02 00:30:39",
     "2026-07-01 16:59:38",
     7},
    {"New York, clocks forward",
     40.6943,
     -73.9249,
     "2026-03-08",
     90.833,
     {-18000, "2026-03-08 07:00:00", -14400},
     "2026-03-08 11:18:32",
     "2026-03-08 22:54:52",
     "2026-03-08 17:06:23",
     6},
    {"New York, clocks back",
     40.6943,
     -73.9249,
     "2026-11-01",
     90.833,
     {-14400, "2026-11-01 06:00:00", -18000},
     "2026-11-01 11:26:05",
     "2026-11-01 21:51:57",
     "2026-11-01 16:39:16",
     6},
    {"New York, 1700 (local mean time)",
     40.6943,
     -73.9249,
     "1700-07-01",
     90.833,
     {-17762, nullptr, -17762},
     "1700-07-01 09:27:24",
     "1700-07-02 00:30:07",
     "1700-07-01 16:58:52",
     7},
    {"New York, 2100",
     40.6943,
     -73.9249,
     "2100-12-21",
     90.833,
     {-18000, nullptr, -18000},
     "2100-12-21 12:16:01",
     "2100-12-21 21:31:29",
     "2100-12-21 16:53:45",
     7},
    {"Quito, equator",
     -0.2298,
     -78.525,
     "2026-03-20",
     90.833,
     {-18000, nullptr, -18000},
     "2026-03-20 11:18:13",
     "2026-03-20 23:24:43",
     "2026-03-20 17:21:28",
     5},
    {"Singapore, zone far east of the meridian",
     1.29,
     103.85,
     "2026-09-23",
     90.833,
     {28800, nullptr, 28800},
     "2026-09-22 22:53:51",
     "2026-09-23 11:00:17",
     "2026-09-23 04:57:05",
     5},
    {"Sydney, southern summer",
     -33.87,
     151.21,
     "2026-12-21",
     90.833,
     {39600, nullptr, 39600},
     "2026-12-20 18:40:37",
     "2026-12-21 09:05:26",
     "2026-12-21 01:53:01",
     6},
    {"Sydney, 2100",
     -33.87,
     151.21,
     "2100-03-01",
     90.833,
     {39600, nullptr, 39600},
     "2100-02-28 19:42:33",
     "2100-03-01 08:31:44",
     "2100-03-01 02:07:26",
     5},
    {"Buenos Aires, southern winter",
     -34.6,
     -58.38,
     "2026-06-21",
     90.833,
     {-10800, nullptr, -10800},
     "2026-06-21 11:00:22",
     "2026-06-21 20:50:23",
     "2026-06-21 15:55:22",
     6},
    {"Adelaide, half-hour zone",
     -34.93,
     138.6,
     "2026-01-15",
     90.833,
     {37800, nullptr, 37800},
     "2026-01-14 19:47:21",
     "2026-01-15 10:02:00",
     "2026-01-15 02:54:52",
     6},
    {"Mumbai, half-hour zone",
     19.07,
     72.88,
     "2026-02-01",
     90.833,
     {19800, nullptr, 19800},
     "2026-02-01 01:42:44",
     "2026-02-01 13:01:28",
     "2026-02-01 07:22:00",
     5},
    {"Kathmandu, 45-minute zone",
     27.7,
     85.32,
     "2026-05-10",
     90.833,
     {20700, nullptr, 20700},
     "2026-05-09 23:32:52",
     "2026-05-10 12:57:42",
     "2026-05-10 06:15:07",
     5},
    {"Chatham, 45-minute zone",
     -43.95,
     -176.55,
     "2026-01-10",
     90.833,
     {49500, nullptr, 49500},
     "2026-01-09 16:16:03",
     "2026-01-10 07:30:29",
     "2026-01-09 23:53:30",
     7},
    {"Kiritimati, +14",
     1.87,
     -157.43,
     "2026-04-01",
     90.833,
     {50400, nullptr, 50400},
     "2026-03-31 16:29:54",
     "2026-04-01 04:37:35",
     "2026-03-31 22:33:43",
     5},
    {"Apia, +13",
     -13.83,
     -171.77,
     "2024-01-01",
     90.833,
     {46800, nullptr, 46800},
     "2023-12-31 17:02:10",
     "2024-01-01 05:58:05",
     "2023-12-31 23:30:09",
     5},
    {"Helsinki, midsummer",
     60.17,
     24.94,
     "2026-06-21",
     90.833,
     {10800, nullptr, 10800},
     "2026-06-21 00:54:05",
     "2026-06-21 19:49:59",
     "2026-06-21 10:22:03",
     15},
    {"Helsinki, midwinter",
     60.17,
     24.94,
     "2026-12-21",
     90.833,
     {7200, nullptr, 7200},
     "2026-12-21 07:23:46",
     "2026-12-21 13:12:45",
     "2026-12-21 10:18:16",
     13},
    {"Reykjavik, midsummer",
     64.15,
     -21.94,
     "2026-06-21",
     90.833,
     {0, nullptr, 0},
     "2026-06-21 02:55:13",
     "2026-06-21 00:03:44",
     "2026-06-21 13:29:35",
     28},
    {"Fairbanks, midsummer",
     64.84,
     -147.72,
     "2026-06-21",
     90.833,
     {-28800, nullptr, -28800},
     "2026-06-21 10:57:47",
     "2026-06-21 08:47:35",
     "2026-06-21 21:52:47",
     37},
    {"Murmansk, polar day",
     68.97,
     33.08,
     "2026-06-21",
     90.833,
     {10800, nullptr, 10800},
     nullptr,
     nullptr,
     "2026-06-21 09:49:29",
     5},
    {"Murmansk, polar night",
     68.97,
     33.08,
     "2026-12-21",
     90.833,
     {10800, nullptr, 10800},
     nullptr,
     nullptr,
     "2026-12-21 09:45:42",
     5},
    {"Tromso, last night before the midnight sun",
     69.65,
     18.96,
     "2026-05-17",
     90.833,
     {7200, nullptr, 7200},
     "2026-05-16 23:17:38",
     "2026-05-16 22:02:32",
     "2026-05-17 10:40:33",
     75},
    {"Tromso, first sunrise after the polar night",
     69.65,
     18.96,
     "2026-01-15",
     90.833,
     {3600, nullptr, 3600},
     "2026-01-15 10:29:10",
     "2026-01-15 11:18:38",
     "2026-01-15 10:53:32",
     115},
    {"McMurdo, polar night",
     -77.85,
     166.67,
     "2026-06-21",
     90.833,
     {43200, nullptr, 43200},
     nullptr,
     nullptr,
     "2026-06-21 00:55:02",
     5},
    {"McMurdo, polar day",
     -77.85,
     166.67,
     "2026-12-21",
     90.833,
     {46800, nullptr, 46800},
     nullptr,
     nullptr,
     "2026-12-21 00:51:09",
     5},
    {"Jerusalem, dawn 16.1",
     31.78,
     35.22,
     "2026-03-20",
     106.1,
     {7200, nullptr, 7200},
     "2026-03-20 02:31:03",
     "2026-03-20 17:02:44",
     "2026-03-20 09:46:35",
     5},
    {"Jerusalem, 11.5",
     31.78,
     35.22,
     "2026-03-20",
     101.5,
     {7200, nullptr, 7200},
     "2026-03-20 02:52:55",
     "2026-03-20 16:40:49",
     "2026-03-20 09:46:35",
     5},
    {"Jerusalem, 8.5",
     31.78,
     35.22,
     "2026-08-01",
     98.5,
     {10800, nullptr, 10800},
     "2026-08-01 02:15:02",
     "2026-08-01 17:15:25",
     "2026-08-01 09:45:29",
     6},
    {"Jerusalem, 7.083",
     31.78,
     35.22,
     "2026-12-01",
     97.083,
     {7200, nullptr, 7200},
     "2026-12-01 03:49:00",
     "2026-12-01 15:06:59",
     "2026-12-01 09:28:05",
     6},
    {"Jerusalem, 6.45",
     31.78,
     35.22,
     "2026-06-21",
     96.45,
     {10800, nullptr, 10800},
     "2026-06-21 02:03:23",
     "2026-06-21 17:18:27",
     "2026-06-21 09:40:55",
     6},
    {"London, no 16.1 in midsummer",
     51.5,
     -0.13,
     "2026-06-21",
     106.1,
     {3600, nullptr, 3600},
     nullptr,
     nullptr,
     "2026-06-21 12:02:20",
     5},
    {"London, 16.1 in spring",
     51.5,
     -0.13,
     "2026-03-20",
     106.1,
     {0, nullptr, 0},
     "2026-03-20 04:23:13",
     "2026-03-20 19:54:08",
     "2026-03-20 12:07:57",
     7},
    {"Helsinki, no 6.45 in midsummer",
     60.17,
     24.94,
     "2026-06-21",
     96.45,
     {10800, nullptr, 10800},
     nullptr,
     nullptr,
     "2026-06-21 10:22:03",
     5},
    {"Warsaw, the first night the sun reaches 16.1 again",
     51.85,
     19.4167,
     "2026-07-12",
     106.1,
     {7200, nullptr, 7200},
     "2026-07-11 23:00:45",
     "2026-07-11 22:35:25",
     "2026-07-12 10:48:00",
     122},
    {"Oulu, the last 11.5, after midnight, none that evening",
     65.0142,
     25.4719,
     "2026-04-26",
     101.5,
     {10800, nullptr, 10800},
     "2026-04-25 22:32:00",
     "2026-04-25 21:59:00",
     "2026-04-26 10:15:54",
     133},
    {"Oulu, 11.5 at 23:58 the evening before and 00:08 the night after",
     65.0142,
     25.4719,
     "2026-04-22",
     101.5,
     {10800, nullptr, 10800},
     "2026-04-21 23:34:03",
     nullptr,
     "2026-04-22 10:16:37",
     29},
};

// Solar noon does not depend on the sun's height.
constexpr int kNoonTolerance = 5;

StepZone zoneOf(const EphemCase& row) {
  if (row.zone.change == nullptr) return StepZone(row.zone.before);
  return StepZone(row.zone.before, utcInstant(row.zone.change), row.zone.after);
}

void expectNear(const std::optional<sys_seconds>& found, const char* expected, int tolerance,
                const char* what) {
  if (expected == nullptr) {
    EXPECT_FALSE(found) << what << " found where ephem has none";
    return;
  }
  ASSERT_TRUE(found) << what << " missing";
  const auto difference = *found - utcInstant(expected);
  EXPECT_LE(std::chrono::abs(difference), std::chrono::seconds(tolerance))
      << what << " differs by " << difference.count() << " s";
}

TEST(PreciseSun, AgreesWithTheReferenceWithinSeconds) {
  for (const EphemCase& row : kEphemCases) {
    SCOPED_TRACE(std::string(row.where) + " " + row.date);
    PreciseSun sun(row.latitude, row.longitude);
    const StepZone zone = zoneOf(row);
    const SunCrossings crossings = sun.crossingsOn(isoDay(row.date), row.zenith, zone);
    expectNear(crossings.rising, row.rising, row.tolerance, "rising");
    expectNear(crossings.setting, row.setting, row.tolerance, "setting");
    expectNear(sun.noonOn(isoDay(row.date), zone), row.noon, kNoonTolerance, "noon");
  }
}

// The moments of a day are the same whether the days before were asked for or not: the days kept
// are only a shortcut.
TEST(PreciseSun, ADayAloneGivesWhatAWalkThroughTheDaysGives) {
  const StepZone jerusalem(2 * 3600);
  PreciseSun walking(31.78, 35.22);
  const sys_days first = isoDay("2026-01-01");
  for (sys_days date = first; date < first + days(800); date += days(1)) {
    PreciseSun alone(31.78, 35.22);
    for (const double zenith : {kSunriseZenith, zenithAtDepression(16.1)}) {
      const SunCrossings walked = walking.crossingsOn(date, zenith, jerusalem);
      const SunCrossings asked = alone.crossingsOn(date, zenith, jerusalem);
      ASSERT_EQ(walked.rising, asked.rising);
      ASSERT_EQ(walked.setting, asked.setting);
    }
  }
}

// Whatever a zone's offset from the place's own solar time, from -12 to +14 hours, a moment given
// for a day lies on that day of the zone's clock, and an ordinary place has both every day.
TEST(PreciseSun, EveryMomentFallsOnTheDayOfTheClock) {
  const sys_days first = isoDay("2026-01-01");
  for (const double latitude : {0.0, 45.0, -60.0, 66.0}) {
    for (double longitude = -180; longitude <= 180; longitude += 45) {
      for (int hours = -12; hours <= 14; hours += 2) {
        PreciseSun sun(latitude, longitude);
        const StepZone zone(hours * 3600 + 15 * 60);
        const auto onTheDay = [&](sys_days date, const std::optional<sys_seconds>& moment) {
          if (!moment) return;
          const auto clock = *moment + zone.offsetAt(*moment);
          EXPECT_EQ(std::chrono::floor<days>(clock), date)
              << latitude << " " << longitude << " UTC+" << hours;
        };
        for (sys_days date = first; date < first + days(366); date += days(5)) {
          const SunCrossings crossings = sun.crossingsOn(date, kSunriseZenith, zone);
          onTheDay(date, crossings.rising);
          onTheDay(date, crossings.setting);
          onTheDay(date, sun.noonOn(date, zone));
        }
      }
    }
  }
  PreciseSun jerusalem(31.78, 35.22);
  const StepZone israel(2 * 3600);
  for (sys_days date = first; date < first + days(366); date += days(1)) {
    const SunCrossings crossings = jerusalem.crossingsOn(date, kSunriseZenith, israel);
    EXPECT_TRUE(crossings.rising && crossings.setting);
  }
}

// The poles, the angles at the ends of the sky and numbers that are no place give no moment rather
// than a time made of a number that is none.
TEST(PreciseSun, PlacesAndAnglesWithoutAMomentGiveNone) {
  const StepZone utc(0);
  const sys_days date = isoDay("2026-06-21");
  struct Row {
    double latitude;
    double longitude;
    double zenith;
  };
  const Row rows[] = {
      {90, 0, kSunriseZenith},
      {-90, 0, kSunriseZenith},
      {0, 0, 0},
      {0, 0, 180},
      {45, 0, 0.5},
      {45, 0, 179.5},
      {std::nan(""), 0, kSunriseZenith},
      {0, std::nan(""), kSunriseZenith},
      {0, 1e300, kSunriseZenith},
  };
  for (const Row& row : rows) {
    PreciseSun sun(row.latitude, row.longitude);
    for (const SunCrossings& crossings :
         {sun.crossingsOn(date, row.zenith, utc), sun.crossingsAround(date, row.zenith, utc)}) {
      EXPECT_FALSE(crossings.rising) << row.latitude << " " << row.longitude << " " << row.zenith;
      EXPECT_FALSE(crossings.setting) << row.latitude << " " << row.longitude << " " << row.zenith;
    }
  }
  PreciseSun nowhere(0, std::nan(""));
  EXPECT_FALSE(nowhere.noonOn(date, utc));
}

// Aberdeen in June (BST): the evening's nightfall at 8.5 degrees comes just before midnight on
// the 10th and just after it on the 11th (python3-ephem: 22:59:26 and 23:01:29 UTC). The day's own
// nightfall is the one after its transit, on whichever clock day it falls.
TEST(PreciseSun, TheDaysOwnPassagesMayFallOnTheNextClockDay) {
  const StepZone bst(3600);
  const double nightfall = zenithAtDepression(8.5);
  PreciseSun sun(57.15, -2.11);
  const auto near = [](const std::optional<sys_seconds>& found, const char* expected) {
    ASSERT_TRUE(found) << expected;
    EXPECT_LE(std::chrono::abs(*found - utcInstant(expected)), std::chrono::seconds(10));
  };
  near(sun.crossingsAround(isoDay("2026-06-10"), nightfall, bst).setting, "2026-06-10 22:59:26");
  near(sun.crossingsAround(isoDay("2026-06-11"), nightfall, bst).setting, "2026-06-11 23:01:29");
  // The clock's days put that evening's nightfall on the 12th and give the 11th none.
  EXPECT_FALSE(sun.crossingsOn(isoDay("2026-06-11"), nightfall, bst).setting);
  near(sun.crossingsOn(isoDay("2026-06-12"), nightfall, bst).setting, "2026-06-11 23:01:29");
  // The morning's passage, before the transit, is the same either way.
  EXPECT_EQ(sun.crossingsAround(isoDay("2026-06-11"), nightfall, bst).rising,
            sun.crossingsOn(isoDay("2026-06-11"), nightfall, bst).rising);
}

}  // namespace
}  // namespace tevorin
