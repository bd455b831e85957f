// Candle lighting, Havdalah and the fasts' times against known times: @hebcal/core's
// (tools/holy-times/make_fixtures.mjs), with a fast's beginning taken from the minute its dawn or
// sunset falls in, and python3-ephem's for the fasts' ends that @hebcal/core does not give. Days
// whose times lie within a few seconds of where two good routines round apart are left out.
#include "times/holy_times.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "tests/support/step_zone.h"
#include "times/clock_text.h"

namespace tevorin {
namespace {

using testing::StepZone;
using testing::utcInstant;

// A place by name and coordinates in degrees, north and east positive, as New York's negative
// longitude shows; each test passes elevation 0 beside these, except the fixed-minutes test, which
// passes 2.
struct Place {
  const char* name;
  double latitude;
  double longitude;
};

constexpr Place kNewYork{"New York", 40.6943, -73.9249};
constexpr Place kJerusalem{"Jerusalem", 31.78, 35.22};
constexpr Place kHaifa{"Haifa", 32.8192, 34.9992};
constexpr Place kSydney{"Sydney", -33.8678, 151.21};
constexpr Place kHelsinki{"Helsinki", 60.1708, 24.9375};
constexpr Place kReykjavik{"Reykjavik", 64.1467, -21.94};
constexpr Place kLondon{"London", 51.5072, -0.1275};

// The zone's clock around the day: an offset in hours, and where it changes the UTC instant of
// the change and the offset after it.
struct Clock {
  // The offset before the change, or throughout when there is none; zoneOf turns it into whole
  // seconds, so 5.75 gives 20700.
  double hours;
  // A UTC instant as "YYYY-MM-DD HH:MM:SS" for utcInstant; null means one offset all day, and then
  // after is never read.
  const char* change = nullptr;
  double after = 0;
};

constexpr Clock kEdt{-4};
constexpr Clock kEst{-5};
constexpr Clock kIdt{3};
constexpr Clock kEest{3};
constexpr Clock kGmt{0};
constexpr Clock kBst{1};
// Sydney's clocks go forward at 2:00 on 4 October 2026.
constexpr Clock kSydneySpring{10, "2026-10-03 16:00:00", 11};

// One row of the parameterised test: where, on which clock and calendar, with which minutes, and
// the text the day's times must show.
struct DayCase {
  Place place;
  Clock clock;
  const char* date;
  bool israel;
  // The third flag of Rules; with it off the firstborn's fast is not named, as the two 2025-04-10
  // rows show.
  bool moreDays;
  // Candle minutes before sunset, then Havdalah minutes after sunset, where 0 means Havdalah at
  // nightfall: with {18, 0} Helsinki shows "Havdalah --:--", with {18, 72} it gets a time.
  HolyTimeRules minutes;
  // An empty text also means the day lists no times at all, since shown joins nothing into "".
  const char* expected;  // "KIND H:MM" joined with "; " in time order; "" for none
  // Printed by PrintTo, so a failing row names the day it stands for.
  const char* why;
};

// Found by googletest through argument lookup to print a DayCase in failure messages, in place of
// a dump of the struct's bytes.
void PrintTo(const DayCase& row, std::ostream* os) {
  *os << row.place.name << ' ' << row.date << ": " << row.why;
}

// A shared zone, as HolyTimes takes one; kSydneySpring gives 36000 seconds until 2026-10-03
// 16:00:00 UTC and 39600 after it.
std::shared_ptr<const ZoneClock> zoneOf(const Clock& clock) {
  // The cast truncates toward zero, which is exact for every offset used here.
  const auto seconds = [](double hours) { return static_cast<int>(hours * 3600); };
  if (clock.change == nullptr) return std::make_shared<StepZone>(seconds(clock.hours));
  return std::make_shared<StepZone>(seconds(clock.hours), utcInstant(clock.change),
                                    seconds(clock.after));
}

// Joins each time as its name, a space and its clock text, with "; " between, e.g. "Tzom Gedalia
// begins 5:37; Tzom Gedalia ends 19:02"; a time without an instant shows "--:--" through
// clockText.
std::string shown(const DayHolyTimes& times, const ZoneClock& zone) {
  std::string text;
  for (const HolyTime& time : times) {
    if (!text.empty()) text += "; ";
    text += holyTimeNameWith(time.kind, time.fast) + ' ' + clockText(time.instant, zone);
  }
  return text;
}

class HolyTimesOfADay : public ::testing::TestWithParam<DayCase> {};

TEST_P(HolyTimesOfADay, AreTheKnownTimes) {
  const DayCase& row = GetParam();
  int year = 0;
  int month = 0;
  int date = 0;
  // The row's date must give year, month and day; the assertion ends the test if any field is
  // missing rather than run on zeros.
  ASSERT_EQ(std::sscanf(row.date, "%d-%d-%d", &year, &month, &date), 3);
  const auto zone = zoneOf(row.clock);
  HolyTimes holy({row.place.latitude, row.place.longitude, 0}, zone, row.minutes);
  // CalendarDay takes month, day, year in that order; the Sephardi form is what the expected names
  // are spelled in.
  const CalendarDay day(month, date, year, Rules{row.israel, NameForm::Sephardi, row.moreDays});
  const DayHolyTimes times = holy.on(day);
  EXPECT_EQ(shown(times, *zone), row.expected);
  for (const HolyTime& time : times) {
    // A time the sun does not reach still carries the day it belongs to.
    if (!time.instant) {
      EXPECT_EQ(time.date, civilDate(day));
      continue;
    }
    // On the day, at the minute shown.
    const auto local = *time.instant + zone->offsetAt(*time.instant);
    // The instant must fall on the day by the zone's clock, not by UTC: Helsinki's Havdalah at
    // 0:02 is listed on 21 June, not on the Shabbat it ends.
    EXPECT_EQ(std::chrono::floor<std::chrono::days>(local), civilDate(day));
    // A whole minute on the local clock, which differs from a whole UTC minute wherever the offset
    // has seconds.
    EXPECT_EQ(local.time_since_epoch().count() % 60, 0);
  }
}

// 18 minutes before sunset for candles, and Havdalah at nightfall.
constexpr HolyTimeRules k18{18, 0};
constexpr HolyTimeRules k40{40, 0};
// Named flags so each row reads as Israel or the diaspora, and with or without more days.
constexpr bool kDiaspora = false;
constexpr bool kIsrael = true;
constexpr bool kMoreDays = true;

// Evening times of festivals and Shabbat in the diaspora, Israel and the southern hemisphere,
// including a day on which the clocks change.
INSTANTIATE_TEST_SUITE_P(
    EveningTable, HolyTimesOfADay,
    ::testing::Values(
        DayCase{kNewYork, kEdt, "2026-09-11", kDiaspora, false, k18, "Candle lighting 18:53",
                "Erev Rosh Hashanah, a Friday"},
        DayCase{kNewYork, kEdt, "2025-09-23", kDiaspora, false, k18, "Candle lighting 19:31",
                "1 Tishri: the second day's candles after nightfall"},
        DayCase{kNewYork, kEdt, "2026-09-13", kDiaspora, false, k18, "Havdalah 19:49",
                "the second day of Rosh Hashanah ends"},
        DayCase{kNewYork, kEdt, "2024-10-04", kDiaspora, false, k18, "Candle lighting 18:13",
                "a Friday that is a festival day lights before sunset, from the sunset's minute "
                "(18:31:56)"},
        DayCase{kNewYork, kEdt, "2024-10-05", kDiaspora, false, k18, "Havdalah 19:11",
                "Shabbat after the festival"},
        DayCase{kNewYork, kEdt, "2025-10-07", kDiaspora, false, k18, "Candle lighting 19:08",
                "Sukkot's second day in the diaspora"},
        DayCase{kNewYork, kEdt, "2025-10-13", kDiaspora, false, k18, "Candle lighting 18:00",
                "Hoshana Rabah, the eve of Shmini Atzeret"},
        DayCase{kNewYork, kEdt, "2025-10-14", kDiaspora, false, k18, "Candle lighting 18:57",
                "Shmini Atzeret, Simchat Torah follows"},
        DayCase{kNewYork, kEdt, "2026-09-20", kDiaspora, false, k18, "Candle lighting 18:38",
                "Erev Yom Kippur: the fast begins with the candles"},
        DayCase{kNewYork, kEdt, "2026-09-21", kDiaspora, false, k18, "Havdalah 19:35",
                "Yom Kippur: the fast ends with Havdalah"},
        DayCase{kNewYork, kEdt, "2026-09-22", kDiaspora, false, k18, "", "a weekday"},
        DayCase{kJerusalem, kIdt, "2025-04-12", kIsrael, false, k40, "Candle lighting 19:43",
                "Erev Pesach on Shabbat lights after nightfall"},
        DayCase{kJerusalem, kIdt, "2025-04-13", kIsrael, false, k40, "Havdalah 19:44",
                "Israel keeps one day"},
        DayCase{kJerusalem, kIdt, "2026-05-21", kIsrael, false, k40, "Candle lighting 18:53",
                "Erev Shavuot, 40 minutes in Jerusalem"},
        DayCase{kJerusalem, kIdt, "2026-05-23", kIsrael, false, HolyTimeRules{40, 42},
                "Havdalah 20:16", "Havdalah 42 minutes after sunset"},
        DayCase{kHaifa, kIdt, "2026-10-03", kIsrael, false, HolyTimeRules{30, 0}, "Havdalah 18:59",
                "Shabbat and Shmini Atzeret end together in Israel"},
        DayCase{kSydney, kSydneySpring, "2026-10-02", kDiaspora, false, k18,
                "Candle lighting 17:40", "the southern spring, a Friday"},
        DayCase{kSydney, kSydneySpring, "2026-10-03", kDiaspora, false, k18,
                "Candle lighting 18:36", "Shabbat into the second day of Shmini Atzeret"},
        DayCase{kSydney, kSydneySpring, "2026-10-04", kDiaspora, false, k18, "Havdalah 19:37",
                "Simchat Torah ends on the day the clocks go forward"}));

// Fasts' beginnings at dawn or sunset and their ends, alone and beside candles or Havdalah, in
// time order.
INSTANTIATE_TEST_SUITE_P(
    Fasts, HolyTimesOfADay,
    ::testing::Values(
        DayCase{kNewYork, kEdt, "2024-10-06", kDiaspora, false, k18,
                "Tzom Gedalia begins 5:37; Tzom Gedalia ends 19:02",
                "Tzom Gedalia moved to Sunday"},
        DayCase{kNewYork, kEdt, "2019-08-10", kDiaspora, false, k18,
                "Tisha B'av begins 20:00; Havdalah 20:45",
                "the eve of Tisha B'av on Shabbat: the fast begins at the minute of sunset "
                "(20:00:36), before Havdalah"},
        DayCase{kNewYork, kEdt, "2019-08-11", kDiaspora, false, k18, "Tisha B'av ends 20:32",
                "Tisha B'av on Sunday ends at 6.45 degrees"},
        DayCase{kNewYork, kEst, "2020-12-25", kDiaspora, false, k18,
                "Tzom Tevet begins 5:49; Candle lighting 16:16; Tzom Tevet ends 17:11",
                "Tzom Tevet on a Friday is kept to nightfall; dawn at 5:49:49"},
        DayCase{kNewYork, kEdt, "2025-04-10", kDiaspora, kMoreDays, k18,
                "Ta'anit Bechorot begins 4:59; Ta'anit Bechorot ends 20:04",
                "the firstborn's fast moved to Thursday"},
        DayCase{kNewYork, kEdt, "2025-04-10", kDiaspora, false, k18, "",
                "the firstborn's fast is not named"},
        DayCase{kNewYork, kEdt, "2020-04-08", kDiaspora, kMoreDays, k18,
                "Ta'anit Bechorot begins 5:02; Candle lighting 19:10; Ta'anit Bechorot ends 20:02",
                "the firstborn's fast on Erev Pesach"},
        DayCase{kJerusalem, kIdt, "2025-04-10", kIsrael, kMoreDays, k40,
                "Ta'anit Bechorot begins 5:02; Ta'anit Bechorot ends 19:35",
                "the firstborn's fast in Israel"},
        DayCase{kLondon, kBst, "2026-07-02", kDiaspora, false, k18,
                "Tzom Tammuz begins --:--; Tzom Tammuz ends 22:19",
                "17 Tammuz without dawn at 16.1 degrees: its beginning still comes first"}));

// Above 60 degrees in June the sun does not sink to 8.5, 7.083 or 16.1 degrees.
INSTANTIATE_TEST_SUITE_P(
    WhiteNights, HolyTimesOfADay,
    ::testing::Values(
        DayCase{kHelsinki, kEest, "2026-06-20", kDiaspora, false, k18, "Havdalah --:--",
                "no nightfall"},
        DayCase{kHelsinki, kEest, "2026-06-20", kDiaspora, false, HolyTimeRules{18, 72}, "",
                "72 minutes after the sunset there is falls past midnight"},
        DayCase{kHelsinki, kEest, "2026-06-21", kDiaspora, false, HolyTimeRules{18, 72},
                "Havdalah 0:02", "the Havdalah of the night before, on the day it falls on"},
        DayCase{kReykjavik, kGmt, "2027-08-07", kDiaspora, false, k18, "",
                "Shabbat ends after midnight"},
        DayCase{kReykjavik, kGmt, "2027-08-08", kDiaspora, false, k18, "Havdalah 0:24",
                "on the Sunday, its time's own day"},
        DayCase{kHelsinki, kEest, "2026-07-02", kDiaspora, false, k18,
                "Tzom Tammuz begins --:--; Tzom Tammuz ends --:--", "no dawn and no nightfall"}));

// Where the day lacks a time, its text says what it lacks, and where fixed minutes after sunset
// would give one, how to choose them.
TEST(HolyTimeText, SaysWhatTheDayLacks) {
  // Three hours ahead of UTC, so the last case's 21:02 UTC reads 0:02.
  const StepZone zone(3 * 3600);
  const auto day = testing::isoDay("2026-06-20");
  struct Case {
    HolyTime time;
    const char* expected;
  };
  const Case cases[] = {
      {{day, HolyTimeKind::Havdalah, std::nullopt, HolyTimeMark::Nightfall},
       "no nightfall (choose --havdalah-minutes)"},
      {{day, HolyTimeKind::CandleLighting, std::nullopt, HolyTimeMark::Nightfall},
       "no nightfall (choose --havdalah-minutes)"},
      // The fast's own angle, which no choice of minutes moves.
      {{day, HolyTimeKind::FastEnds, std::nullopt, HolyTimeMark::FastNightfall}, "no nightfall"},
      {{day, HolyTimeKind::FastBegins, std::nullopt, HolyTimeMark::Dawn}, "no dawn"},
      {{day, HolyTimeKind::CandleLighting, std::nullopt, HolyTimeMark::Sunset}, "no sunset"},
      {{day, HolyTimeKind::Havdalah, utcInstant("2026-06-20 21:02:00"), HolyTimeMark::Nightfall},
       "0:02"},
  };
  // kHavdalahMinutesOption is the option the text names, shown here as "--havdalah-minutes"; only
  // marks that a choice of minutes could supply get the hint.
  for (const Case& c : cases)
    EXPECT_EQ(holyTimeText(c.time, zone, kHavdalahMinutesOption), c.expected) << c.expected;
}

// A clock that changes by seconds in the evening, as local mean time gave way to a zone's time:
// candles and Havdalah at fixed minutes from sunset still fall on a minute of the clock.
TEST(HolyTimesAtFixedMinutes, LandOnTheClocksMinuteWhereTheClockChangesBySeconds) {
  // Jerusalem at an elevation of 2, on the fixed minutes {40, 72}.
  const GeoLocation place{kJerusalem.latitude, kJerusalem.longitude, 2};
  // A Friday and a Shabbat, each with the clock moving 37 seconds ahead during its evening, from
  // 7200 to 7237 seconds ahead of UTC.
  for (const auto& [day, change] : {std::pair{CalendarDay(12, 11, 2026), "2026-12-11 14:20:00"},
                                    std::pair{CalendarDay(12, 12, 2026), "2026-12-12 15:00:00"}}) {
    SCOPED_TRACE(change);
    const auto zone = std::make_shared<StepZone>(2 * 3600, utcInstant(change), 2 * 3600 + 37);
    HolyTimes holy(place, zone, HolyTimeRules{40, 72});
    const DayHolyTimes times = holy.on(day);
    // Each day yields exactly one time, so times[0] is the one whose minute is checked.
    ASSERT_EQ(times.size(), 1u);
    const auto local = *times[0].instant + zone->offsetAt(*times[0].instant);
    EXPECT_EQ(local.time_since_epoch().count() % 60, 0);
  }
}

// The minutes follow the text after the comma as the country; only Israeli places get their own,
// and any other text, empty included, gets 18.
TEST(PlaceCandleMinutes, FollowTheCountryAndThePlace) {
  EXPECT_EQ(placeCandleMinutes("Jerusalem, Israel"), 40);
  EXPECT_EQ(placeCandleMinutes("Haifa, Israel"), 30);
  EXPECT_EQ(placeCandleMinutes("Zikhron Ya'akov, Israel"), 30);
  EXPECT_EQ(placeCandleMinutes("Tel Aviv-Yafo, Israel"), 20);
  EXPECT_EQ(placeCandleMinutes("New York, United States"), 18);
  // Another country's Jerusalem, and a place with no country.
  EXPECT_EQ(placeCandleMinutes("Jerusalem, United States"), 18);
  EXPECT_EQ(placeCandleMinutes("Jerusalem"), 18);
  EXPECT_EQ(placeCandleMinutes(""), 18);
}

// Candle minutes are accepted from 0 to 90 inclusive; Havdalah minutes are a set of values, not a
// range, so 42 and 50 pass while 45 and 60 fail.
TEST(HolyTimeChoices, AreTheMinutesTheUserMayChoose) {
  EXPECT_TRUE(isCandleMinutesChoice(0));
  EXPECT_TRUE(isCandleMinutesChoice(90));
  EXPECT_FALSE(isCandleMinutesChoice(-1));
  EXPECT_FALSE(isCandleMinutesChoice(91));
  for (const int32_t minutes : {0, 42, 50, 72}) EXPECT_TRUE(isHavdalahMinutesChoice(minutes));
  for (const int32_t minutes : {-42, 1, 45, 60, 73}) EXPECT_FALSE(isHavdalahMinutesChoice(minutes));
}

// Every day of two years at places from the pole to the equator: no time the day lacks is made
// up, and what is found lies on the right side of the day.
TEST(HolyTimesOfEveryDay, StayInTheirDayAndOrder) {
  // From the pole through the Arctic to the equator, where some marks never come for months and
  // others come every day.
  for (const Place& place : {kNewYork, kHelsinki, kSydney, Place{"Longyearbyen", 78.22, 15.63},
                             Place{"Quito", -0.22, -78.51}, Place{"North Pole", 90, 0}}) {
    // Whole hours from longitude over 15, truncated toward zero: New York's -73.9249 gives -4,
    // Quito's -78.51 gives -5, Sydney's 151.21 gives 10.
    const auto zone = std::make_shared<StepZone>(static_cast<int>(place.longitude / 15) * 3600);
    HolyTimes holy({place.latitude, place.longitude, 0}, zone, k18);
    CalendarDay day(1, 1, 2026, Rules{kDiaspora, NameForm::Sephardi, kMoreDays});
    // 730 days from 1 January 2026, the day advanced by nextDay after each check.
    for (int i = 0; i < 730; ++i, day.nextDay()) {
      const DayHolyTimes times = holy.on(day);
      // Noon of the civil date, read as a clock time so it compares with the local instants below.
      const auto middle = std::chrono::sys_seconds(civilDate(day)) + std::chrono::hours(12);
      for (std::size_t k = 0; k < times.size(); ++k) {
        const HolyTime& time = times[k];
        if (!time.instant) continue;
        // Within a day of the clock's noon, dawn before it and the evening after it.
        const auto offset = *time.instant + zone->offsetAt(*time.instant) - middle;
        EXPECT_LT(std::chrono::abs(offset), std::chrono::hours(24)) << place.name << ' ' << i;
        // Order is checked only between neighbours that both have instants; a missing time breaks
        // the chain for that pair.
        if (k > 0 && times[k - 1].instant) {
          EXPECT_LE(*times[k - 1].instant, *time.instant);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tevorin
