// The year's table against a known year in Jerusalem: its Saturdays, its festivals with the times
// of their evenings and ends, and the named weekdays it leaves out.
#include "views/printed_year.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/step_zone.h"
#include "times/holy_times.h"

namespace tevorin {
namespace {

constexpr GeoLocation kJerusalem{31.7833f, 35.2333f, 2};
constexpr Rules kIsrael{.inIsrael = true};

// Holy times for Jerusalem on a fixed clock two hours ahead of UTC, with candles 40 minutes before
// sunset, as the month test's basis rows read that first value. The omer is turned off in the
// items.
DayItems itemsOf() {
  HolyTimes holy(kJerusalem, std::make_shared<testing::StepZone>(2 * 3600), {40, 0});
  return DayItems({.omer = false}, {}, std::nullopt, std::move(holy));
}

// Twelve months from 1 January, by Israel's rules unless others are given.
PrintedYear yearOf(int32_t year, Rules rules = kIsrael) {
  CalendarDay cursor(1, 1, year, rules);
  DayItems items = itemsOf();
  return printedYear(cursor, 12, items, "Jerusalem, Israel - clock time");
}

// Finds a row by its date text, such as "Sat, Jan 2". It returns null when there is none, and the
// pointer is only good while the year lives.
const PrintedYearRow* rowOf(const PrintedYear& year, const std::string& date) {
  const auto found = std::ranges::find(year.rows, date, &PrintedYearRow::date);
  return found == year.rows.end() ? nullptr : &*found;
}

// The time of a kind on a day, as the day's items give it.
std::string timeOn(int32_t month, int32_t day, int32_t year, DayItemKind kind) {
  // Fresh items for each call give the times the year's rows must match, and an empty string when
  // the day has no item of that kind.
  DayItems items = itemsOf();
  for (const DayItem& item : items.on(CalendarDay(month, day, year, kIsrael)))
    if (item.kind == kind) return item.text;
  return {};
}

TEST(PrintedYear, EverySaturdayHasARowWithItsPortionAndTimes) {
  const PrintedYear year = yearOf(2027);
  EXPECT_EQ(year.title, "January 2027 - December 2027");
  EXPECT_EQ(year.hebrewTitle, "5787-5788");
  const auto saturdays = std::ranges::count_if(
      year.rows, [](const PrintedYearRow& row) { return row.date.starts_with("Sat, "); });
  // From 2 January to 25 December is 357 days, 51 weeks, so 52 Saturdays.
  EXPECT_EQ(saturdays, 52);
  EXPECT_EQ(year.rows.front().date, "Sat, Jan 2");
  EXPECT_EQ(year.rows.back().date, "Sat, Dec 25");
  const PrintedYearRow* row = rowOf(year, "Sat, Jan 2");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->hebrewDate, "23 Tevet 5787");
  EXPECT_EQ(row->name, "Shemot");
  EXPECT_FALSE(row->festival);
  // Friday's candles and Saturday's Havdalah.
  EXPECT_EQ(row->candles, timeOn(1, 1, 2027, DayItemKind::CandleLighting));
  EXPECT_EQ(row->havdalah, timeOn(1, 2, 2027, DayItemKind::Havdalah));
  // Without these, two empty strings would pass the comparisons above.
  EXPECT_FALSE(row->candles.empty());
  EXPECT_FALSE(row->havdalah.empty());
}

TEST(PrintedYear, FestivalsCarryTheirEveningsCandlesAndTheirHavdalah) {
  const PrintedYear year = yearOf(2027);
  const struct {
    const char* date;
    const char* name;
    int32_t eveMonth, eveDay;  // where the candles are lit, 0 for none
    bool havdalah;
  } cases[] = {
      {"Thu, Apr 22", "Pesach", 4, 21, true},
      {"Mon, Oct 11", "Yom Kippur", 10, 10, true},
      // Rosh Hashana's second day follows Shabbat: candles after nightfall on Saturday.
      {"Sun, Oct 3", "Rosh Hashanah", 10, 2, true},
      // Shavuot on a Friday: Shabbat follows without Havdalah.
      {"Fri, Jun 11", "Shavuot", 6, 10, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    const PrintedYearRow* row = rowOf(year, c.date);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->festival);
    // Only contains the name, since a row's name may say more.
    EXPECT_NE(row->name.find(c.name), std::string::npos) << row->name;
    EXPECT_EQ(row->candles, timeOn(c.eveMonth, c.eveDay, 2027, DayItemKind::CandleLighting));
    EXPECT_FALSE(row->candles.empty());
    // Havdalah is empty exactly when the case expects none.
    EXPECT_EQ(row->havdalah.empty(), !c.havdalah);
  }
}

TEST(PrintedYear, NamedWeekdaysWithoutAFestivalsTimesAreNoRows) {
  const PrintedYear year = yearOf(2027);
  // Weekdays with names of their own but no festival are left out. 21 April, Pesach's eve, is
  // among them: its candles show on the festival's row instead.
  for (const char* date :
       {"Tue, Mar 23", "Mon, Dec 27", "Thu, Jul 22", "Mon, Oct 4", "Wed, Apr 21"})
    EXPECT_EQ(rowOf(year, date), nullptr) << date;
}

TEST(PrintedYear, HebrewLettersRunRightToLeft) {
  const PrintedYear year = yearOf(2027, {.inIsrael = true, .names = NameForm::Hebrew});
  EXPECT_TRUE(year.hebrewTitleRightToLeft);
  ASSERT_FALSE(year.rows.empty());
  EXPECT_TRUE(year.rows.front().rightToLeft);
}

TEST(PrintedYear, LeavesTheCursorAfterItsMonths) {
  // Starting in September shows that the title and the cursor follow the start day rather than the
  // calendar year.
  CalendarDay cursor(9, 1, 2027, kIsrael);
  DayItems items = itemsOf();
  const PrintedYear year = printedYear(cursor, 12, items, {});
  EXPECT_EQ(year.title, "September 2027 - August 2028");
  EXPECT_EQ(cursor.gregorianYear(), 2028);
  EXPECT_EQ(cursor.gregorianMonth(), 9);
  EXPECT_EQ(cursor.gregorianDay(), 1);
}

}  // namespace
}  // namespace tevorin
