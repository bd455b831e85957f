// A day's items against the command line's known lines for Jerusalem: every kind, in the rules'
// names and letters, in standard and in clock time.
#include "day/day_items.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using testing::StepZone;
using testing::utcInstant;

// The place's coordinates and its UTC offset of 2 hours, the same values the shipped place files
// give Jerusalem.
constexpr GeoLocation kJerusalem{31.78, 35.22, 2};
constexpr HolyTimeRules kJerusalemCandles{40, 0};

// Adds the cycles one by one. The tests show that the output order is the cycles' own order, not
// the order given: {Tehillim, DafYomi} yields the Daf Yomi reading first, then the psalms.
constexpr LearningCycles cyclesOf(std::initializer_list<LearningCycle> chosen) {
  LearningCycles cycles;
  for (const LearningCycle cycle : chosen) cycles.add(cycle);
  return cycles;
}

// By DayItemKind.
constexpr const char* kKindNames[] = {
    "HebrewDate",     "Holiday",          "ModernDay",   "MinorObservance", "SunBlessing",
    "SpecialShabbat", "ShabbatMevarchim", "RoshChodesh", "Molad",           "MyDate",
    "Omer",           "Portion",          "Haftarah",    "Learning",        "SunTimes",
    "Sunrise",        "Sunset",           "Candles",     "Havdalah",        "FastBegins",
    "FastEnds"};
// Keeps the table exactly one name per kind up to the last enumerator, so a new DayItemKind breaks
// the build until it is named here. Indexing in shown() relies on this.
static_assert(std::size(kKindNames) == static_cast<std::size_t>(DayItemKind::FastEnds) + 1);

// "KIND text" of each item, joined by " | "; the sun's instants by their kind alone.
std::string shown(std::span<const DayItem> items) {
  std::string text;
  for (const DayItem& item : items) {
    if (!text.empty()) text += " | ";
    text += kKindNames[static_cast<std::size_t>(item.kind)];
    if (!item.text.empty()) text += " " + item.text;
  }
  return text;
}

// Chooses between standard time with no zone and Jerusalem's clock time with a fixed zone.
enum class Clock { Standard, Jerusalem };

DayItems itemsFor(Clock clock, DayItemChoice choice, std::span<const DateEntry> entries) {
  // In standard time there is no zone and no HolyTimes. Candles, Havdalah and the fast's begin and
  // end never appear here, as the row for 20 December shows.
  if (clock == Clock::Standard) {
    return DayItems(choice, keptEntries(entries),
                    PlaceSunTimes(kJerusalem, SunClock::Standard, nullptr));
  }
  // Israel's standard time holds all December.
  const auto zone = std::make_shared<StepZone>(2 * 3600);
  return DayItems(choice, keptEntries(entries), PlaceSunTimes(kJerusalem, SunClock::Clock, zone),
                  HolyTimes(kJerusalem, zone, kJerusalemCandles));
}

TEST(DayItems, EveryKindInItsOrder) {
  const std::vector<DateEntry> yahrzeit{
      {DateKind::Yahrzeit, "Avraham", HebrewDate{5700, Tevet, 10}, false}};
  // sunText adds the SunTimes item, sunrise and sunset as text such as "6:30/16:33".
  constexpr DayItemChoice kShown{.sunText = true};
  constexpr Rules kMoreDays{.moreDays = true};
  constexpr Rules kHebrew{.names = NameForm::Hebrew};
  struct Row {
    const char* what;
    GregorianDate date;
    Rules rules;
    Clock clock;
    DayItemChoice choice;
    std::vector<DateEntry> entries;
    const char* items;
  };
  // Each row names its case, the Gregorian day, the rules that shape names and extra days, the
  // clock, which items to show, the user's dates, and the expected text of shown().
  const Row rows[] = {
      {"a festival Saturday reads no weekly portion",
       {2026, 4, 4},
       {},
       Clock::Standard,
       kShown,
       {},
       "HebrewDate 17 Nisan 5786 | Holiday Chol Hamoed Pesach | Omer Omer 2 | SunTimes 5:25/17:58"},
      {"Chanukah on Rosh Chodesh Tevet with More days",
       {2026, 12, 10},
       kMoreDays,
       Clock::Standard,
       kShown,
       {},
       "HebrewDate 30 Kislev 5787 | Holiday Chanukah | RoshChodesh Rosh Chodesh Tevet | "
       "SunTimes 6:30/16:33"},
      {"and without them the holiday alone",
       {2026, 12, 10},
       {},
       Clock::Standard,
       kShown,
       {},
       "HebrewDate 30 Kislev 5787 | Holiday Chanukah | SunTimes 6:30/16:33"},
      {"candles on a Friday in clock time",
       {2026, 12, 11},
       {},
       Clock::Jerusalem,
       kShown,
       {},
       "HebrewDate 1 Tevet 5787 | Holiday Chanukah | SunTimes 6:29/16:36 | Candles 15:55"},
      {"the portion and Havdalah of a Saturday",
       {2026, 12, 12},
       {},
       Clock::Jerusalem,
       kShown,
       {},
       "HebrewDate 2 Tevet 5787 | Holiday Chanukah | Portion Miketz | SunTimes 6:29/16:36 | "
       "Havdalah 17:16"},
      {"a yahrzeit on a fast day in Hebrew letters",
       {2026, 12, 20},
       kHebrew,
       Clock::Jerusalem,
       kShown,
       yahrzeit,
       "HebrewDate י׳ טבת תשפ״ז | Holiday עשרה בטבת | MyDate יארצייט: Avraham | "
       "SunTimes 6:34/16:39 | FastBegins 5:16 | FastEnds 17:11"},
      {"in standard time without the fast's times",
       {2026, 12, 20},
       {},
       Clock::Standard,
       kShown,
       yahrzeit,
       "HebrewDate 10 Tevet 5787 | Holiday Tzom Tevet | MyDate Yahrzeit: Avraham | "
       "SunTimes 6:36/16:36"},
      {"the user's dates whatever else is left out",
       {2026, 12, 20},
       {},
       Clock::Standard,
       {.hebrewDate = false, .names = false, .omer = false, .portion = false},
       yahrzeit,
       "MyDate Yahrzeit: Avraham"},
      {"the haftarah with readings, the Sephardi custom's in the Sephardi names",
       {2026, 3, 14},
       {},
       Clock::Standard,
       {.haftarah = true},
       {},
       "HebrewDate 25 Adar 5786 | Portion Vayakhel Pekudei | "
       "Haftarah Haftarah: Ezekiel 45:18-46:15"},
      {"the Ashkenazi custom's in the Ashkenazi names",
       {2026, 3, 14},
       {.names = NameForm::Ashkenazi},
       Clock::Standard,
       {.haftarah = true},
       {},
       "HebrewDate 25 Adar 5786 | Portion Vayakhel Pekudei | "
       "Haftarah Haftarah: Ezekiel 45:16-46:18"},
      {"and in Hebrew letters",
       {2026, 3, 14},
       kHebrew,
       Clock::Standard,
       {.haftarah = true},
       {},
       "HebrewDate כ״ה אדר תשפ״ו | Portion ויקהל-פקודי | Haftarah הפטרה: יחזקאל 45:16-46:18"},
      {"a festival's haftarah on a weekday",
       {2026, 4, 2},
       {},
       Clock::Standard,
       {.hebrewDate = false, .haftarah = true},
       {},
       "Holiday Pesach | Haftarah Haftarah: Joshua 5:2-6:1, 6:27"},
      {"the sun's instants for the calendar file",
       {2026, 12, 11},
       {},
       Clock::Jerusalem,
       {.hebrewDate = false, .sunInstants = true},
       {},
       "Holiday Chanukah | Sunrise | Sunset | Candles 15:55"},
      {"the daily learning after the portion, the cycles in their order",
       {2026, 12, 12},
       {},
       Clock::Standard,
       {.sunText = true, .learning = cyclesOf({LearningCycle::Tehillim, LearningCycle::DafYomi})},
       {},
       "HebrewDate 2 Tevet 5787 | Holiday Chanukah | Portion Miketz | Learning Arachin 25 | "
       "Learning Psalms 10-17 | SunTimes 6:31/16:34"},
      {"a cycle without a reading on the day has no item",
       {2024, 8, 13},
       kHebrew,
       Clock::Standard,
       {.hebrewDate = false,
        .names = false,
        .learning = cyclesOf({LearningCycle::Yerushalmi, LearningCycle::NachYomi})},
       {},
       "Learning ישעיהו מ״ח"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // A fresh DayItems for each row, so no row sees the state of the one before it.
    DayItems items = itemsFor(row.clock, row.choice, row.entries);
    // CalendarDay takes month, day and year in that order.
    const CalendarDay day(row.date.month, row.date.day, row.date.year, row.rules);
    EXPECT_EQ(shown(items.on(day)), row.items);
  }
}

// The calendar file's events are the items' instants, at the minute shown.
TEST(DayItems, TimesCarryTheirInstants) {
  // Only sunInstants is chosen, so every item that carries an instant is a sun or holy time.
  DayItems items = itemsFor(Clock::Jerusalem, {.sunInstants = true}, {});
  std::vector<std::pair<DayItemKind, std::chrono::sys_seconds>> instants;
  for (const DayItem& item : items.on(CalendarDay(12, 11, 2026)))
    if (item.instant) instants.emplace_back(item.kind, *item.instant);
  // The instants are UTC, so local times are 2 hours later. Sunrise at 04:29 UTC is 6:29 in
  // Jerusalem, and candles at 13:55 UTC are the 15:55 shown in the rows.
  const std::vector<std::pair<DayItemKind, std::chrono::sys_seconds>> expected{
      {DayItemKind::Sunrise, utcInstant("2026-12-11 04:29:00")},
      {DayItemKind::Sunset, utcInstant("2026-12-11 14:36:00")},
      {DayItemKind::CandleLighting, utcInstant("2026-12-11 13:55:00")}};
  EXPECT_EQ(instants, expected);
}

// Items are reused from day to day: nothing of a day stays on the next.
TEST(DayItems, ADayKeepsNothingOfTheDayBefore) {
  const std::vector<DateEntry> yahrzeit{
      {DateKind::Yahrzeit, "Avraham", HebrewDate{5700, Tevet, 10}, false}};
  // One DayItems serves both days, to catch items left over from the earlier call to on().
  DayItems items = itemsFor(Clock::Jerusalem, {.sunText = true}, yahrzeit);
  CalendarDay day(12, 20, 2026);
  // The six items of 20 December are HebrewDate, Holiday, MyDate, SunTimes, FastBegins and
  // FastEnds. The next day keeps only two of them.
  ASSERT_EQ(items.on(day).size(), 6u);
  day.nextDay();
  EXPECT_EQ(shown(items.on(day)), "HebrewDate 11 Tevet 5787 | SunTimes 6:35/16:39");
}

// A learning item says its cycle by key and value, for the outputs' titles and categories.
TEST(DayItems, LearningItemsNameTheirCycle) {
  // Built without sun or holy times and with the Hebrew date and names off, so only learning items
  // remain.
  DayItems items(
      {.hebrewDate = false,
       .names = false,
       .learning = cyclesOf({LearningCycle::NachYomi, LearningCycle::RambamThreeChapters})},
      {});
  const auto day = items.on(CalendarDay(3, 20, 2026));
  // Two items in the order of the cycles. Each item carries its cycle, the key used in outputs and
  // the reading text.
  ASSERT_EQ(day.size(), 2u);
  EXPECT_EQ(day[0].cycle, LearningCycle::NachYomi);
  EXPECT_EQ(day[0].key, "nach-yomi");
  EXPECT_EQ(day[1].cycle, LearningCycle::RambamThreeChapters);
  EXPECT_EQ(day[1].key, "rambam-3");
  EXPECT_EQ(day[1].text, "Sabbath 27-29");
}

}  // namespace
}  // namespace tevorin
