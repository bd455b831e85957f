// The evening and the fast of a day against known days: Shabbat, the festivals and the two
// meeting, in Israel and the diaspora, and the fasts moved off Shabbat.
#include "calendar/evenings_and_fasts.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/date_text.h"

namespace tevorin {
namespace {

// These name the israel field of each row and the first argument of Rules, so rows and the
// DaysOfRest test read as diaspora or Israel rather than false or true.
constexpr bool kDiaspora = false;
constexpr bool kIsrael = true;

// Each row gives a Gregorian date, the Hebrew date it must fall on, and the evening and fast
// expected there. The last two fields have defaults, so most rows give five values, and only the
// firstborn's-fast rows and one name-form row add more.
struct EveningCase {
  // OfTheDay parses this with sscanf, and a row whose text does not yield three numbers fails
  // there.
  const char* date;        // YYYY-MM-DD
  const char* hebrewDate;  // the day the row means, checked too
  bool israel;
  Evening evening;
  Fast fast;
  // This flag changes results: the 12 Nisan 5785 rows expect no fast without it and
  // DawnToNightfall with it.
  bool moreDays = false;
  // The 10 Tevet 5781 rows expect the same evening and fast in both forms.
  NameForm names = NameForm::Sephardi;
};

// gtest uses this to print a failing row by its dates and flags instead of its raw bytes.
void PrintTo(const EveningCase& row, std::ostream* os) {
  *os << row.date << ' ' << row.hebrewDate << (row.israel ? " Israel" : "")
      << (row.moreDays ? " more days" : "");
}

class EveningsAndFasts : public testing::TestWithParam<EveningCase> {};

TEST_P(EveningsAndFasts, OfTheDay) {
  const EveningCase& row = GetParam();
  // These start at zero so the values are defined even when sscanf matches fewer than three
  // fields.
  int year = 0;
  int month = 0;
  int date = 0;
  ASSERT_EQ(std::sscanf(row.date, "%d-%d-%d", &year, &month, &date), 3);
  // CalendarDay takes month, day, year in that order, not the ISO order of the row's text, and
  // Rules is filled by position as place, name form, more days.
  const CalendarDay day(month, date, year, Rules{row.israel, row.names, row.moreDays});
  // This is an ASSERT rather than an EXPECT: if a row's Gregorian date is off, the evening and
  // fast checks would test the wrong day, so the row stops here.
  ASSERT_EQ(hebrewDateText(day), row.hebrewDate);
  EXPECT_EQ(eveningOf(day), row.evening);
  EXPECT_EQ(fastOf(day), row.fast);
}

// These short aliases keep each row of the tables readable on one or two lines.
constexpr Evening kNone = Evening::None;
constexpr Evening kBeforeSunset = Evening::CandlesBeforeSunset;
constexpr Evening kAtNightfall = Evening::CandlesAtNightfall;
constexpr Evening kHavdalah = Evening::Havdalah;
constexpr Fast kNoFast = Fast::None;

// One ordinary week: the Tuesday has nothing, the Friday lights before sunset and the Saturday
// ends with Havdalah, the same in Israel as outside it.
INSTANTIATE_TEST_SUITE_P(
    Week, EveningsAndFasts,
    testing::Values(EveningCase{"2025-10-21", "29 Tishri 5786", kDiaspora, kNone, kNoFast},
                    EveningCase{"2025-10-24", "2 Heshvan 5786", kDiaspora, kBeforeSunset, kNoFast},
                    EveningCase{"2025-10-25", "3 Heshvan 5786", kDiaspora, kHavdalah, kNoFast},
                    EveningCase{"2025-10-25", "3 Heshvan 5786", kIsrael, kHavdalah, kNoFast}));

// Each evening of the festivals: the eve of a first day lights before sunset, a second day after
// nightfall, the last day ends with Havdalah; Israel keeps one day where the diaspora keeps two.
INSTANTIATE_TEST_SUITE_P(
    Festivals, EveningsAndFasts,
    testing::Values(EveningCase{"2026-04-01", "14 Nisan 5786", kDiaspora, kBeforeSunset, kNoFast},
                    EveningCase{"2026-04-02", "15 Nisan 5786", kDiaspora, kAtNightfall, kNoFast},
                    EveningCase{"2026-04-02", "15 Nisan 5786", kIsrael, kHavdalah, kNoFast},
                    EveningCase{"2026-04-03", "16 Nisan 5786", kDiaspora, kBeforeSunset, kNoFast},
                    EveningCase{"2026-04-05", "18 Nisan 5786", kDiaspora, kNone, kNoFast},
                    EveningCase{"2026-04-07", "20 Nisan 5786", kDiaspora, kBeforeSunset, kNoFast},
                    EveningCase{"2026-04-07", "20 Nisan 5786", kIsrael, kBeforeSunset, kNoFast},
                    EveningCase{"2026-04-08", "21 Nisan 5786", kDiaspora, kAtNightfall, kNoFast},
                    EveningCase{"2026-04-08", "21 Nisan 5786", kIsrael, kHavdalah, kNoFast},
                    EveningCase{"2026-04-09", "22 Nisan 5786", kDiaspora, kHavdalah, kNoFast},
                    EveningCase{"2026-04-09", "22 Nisan 5786", kIsrael, kNone, kNoFast},
                    EveningCase{"2026-05-21", "5 Sivan 5786", kDiaspora, kBeforeSunset, kNoFast},
                    EveningCase{"2026-05-23", "7 Sivan 5786", kDiaspora, kHavdalah, kNoFast},
                    EveningCase{"2026-09-11", "29 Elul 5786", kIsrael, kBeforeSunset, kNoFast},
                    // Rosh Hashanah has two days in Israel too.
                    EveningCase{"2025-09-23", "1 Tishri 5786", kIsrael, kAtNightfall, kNoFast},
                    EveningCase{"2025-09-24", "2 Tishri 5786", kIsrael, kHavdalah, kNoFast},
                    EveningCase{"2025-10-06", "14 Tishri 5786", kDiaspora, kBeforeSunset, kNoFast},
                    EveningCase{"2025-10-07", "15 Tishri 5786", kDiaspora, kAtNightfall, kNoFast},
                    EveningCase{"2025-10-08", "16 Tishri 5786", kDiaspora, kHavdalah, kNoFast},
                    EveningCase{"2025-10-08", "16 Tishri 5786", kIsrael, kNone, kNoFast},
                    EveningCase{"2025-10-13", "21 Tishri 5786", kIsrael, kBeforeSunset, kNoFast},
                    EveningCase{"2025-10-14", "22 Tishri 5786", kDiaspora, kAtNightfall, kNoFast},
                    EveningCase{"2025-10-14", "22 Tishri 5786", kIsrael, kHavdalah, kNoFast},
                    EveningCase{"2025-10-15", "23 Tishri 5786", kDiaspora, kHavdalah, kNoFast}));

// Shabbat and the festivals meeting: a Friday lights before sunset even on a festival day; a
// Saturday before a festival day lights after nightfall; a festival day before Shabbat ends
// without Havdalah.
INSTANTIATE_TEST_SUITE_P(
    ShabbatAndFestivals, EveningsAndFasts,
    testing::Values(EveningCase{"2020-04-10", "16 Nisan 5780", kDiaspora, kBeforeSunset, kNoFast},
                    EveningCase{"2024-10-03", "1 Tishri 5785", kIsrael, kAtNightfall, kNoFast},
                    EveningCase{"2024-10-04", "2 Tishri 5785", kIsrael, kBeforeSunset, kNoFast},
                    EveningCase{"2025-04-12", "14 Nisan 5785", kDiaspora, kAtNightfall, kNoFast},
                    EveningCase{"2025-04-12", "14 Nisan 5785", kIsrael, kAtNightfall, kNoFast},
                    EveningCase{"2026-10-03", "22 Tishri 5787", kDiaspora, kAtNightfall, kNoFast},
                    EveningCase{"2026-10-03", "22 Tishri 5787", kIsrael, kHavdalah, kNoFast},
                    EveningCase{"2026-10-04", "23 Tishri 5787", kDiaspora, kHavdalah, kNoFast},
                    EveningCase{"2026-09-12", "1 Tishri 5787", kDiaspora, kAtNightfall, kNoFast},
                    EveningCase{"2026-09-13", "2 Tishri 5787", kDiaspora, kHavdalah, kNoFast}));

// The fasts as the holiday rules place them, moved off Shabbat, and Yom Kippur's evenings.
INSTANTIATE_TEST_SUITE_P(
    Fasts, EveningsAndFasts,
    testing::Values(
        EveningCase{"2026-09-20", "9 Tishri 5787", kDiaspora, kBeforeSunset, kNoFast},
        EveningCase{"2026-09-21", "10 Tishri 5787", kDiaspora, kHavdalah,
                    Fast::WithItsCandlesAndHavdalah},
        EveningCase{"2026-09-21", "10 Tishri 5787", kIsrael, kHavdalah,
                    Fast::WithItsCandlesAndHavdalah},
        EveningCase{"2024-10-05", "3 Tishri 5785", kDiaspora, kHavdalah, kNoFast},
        EveningCase{"2024-10-06", "4 Tishri 5785", kDiaspora, kNone, Fast::DawnToNightfall},
        EveningCase{"2020-12-25", "10 Tevet 5781", kDiaspora, kBeforeSunset, Fast::DawnToNightfall},
        EveningCase{"2020-12-25", "10 Tevet 5781", kDiaspora, kBeforeSunset, Fast::DawnToNightfall,
                    false, NameForm::Ashkenazi},
        EveningCase{"2024-03-21", "11 Adar II 5784", kDiaspora, kNone, Fast::DawnToNightfall},
        EveningCase{"2024-03-23", "13 Adar II 5784", kDiaspora, kHavdalah, kNoFast},
        EveningCase{"2026-07-02", "17 Tammuz 5786", kIsrael, kNone, Fast::DawnToNightfall},
        EveningCase{"2019-08-10", "9 Av 5779", kDiaspora, kHavdalah, kNoFast},
        EveningCase{"2019-08-11", "10 Av 5779", kDiaspora, kNone, Fast::EveToNightfall},
        EveningCase{"2026-07-23", "9 Av 5786", kDiaspora, kNone, Fast::EveToNightfall},
        // The firstborn's fast only where it is named, on Thursday when 14 Nisan is Shabbat.
        EveningCase{"2025-04-10", "12 Nisan 5785", kDiaspora, kNone, kNoFast},
        EveningCase{"2025-04-10", "12 Nisan 5785", kDiaspora, kNone, Fast::DawnToNightfall, true},
        EveningCase{"2025-04-10", "12 Nisan 5785", kIsrael, kNone, Fast::DawnToNightfall, true,
                    NameForm::Ashkenazi},
        EveningCase{"2026-04-01", "14 Nisan 5786", kDiaspora, kBeforeSunset, Fast::DawnToNightfall,
                    true},
        EveningCase{"2025-04-12", "14 Nisan 5785", kDiaspora, kAtNightfall, kNoFast, true}));

// isDayOfRest follows the place in the rules: the same 16 Nisan 5786 is a rest day with diaspora
// rules and not with Israel's.
TEST(DaysOfRest, AreShabbatAndTheFestivalDaysKeptThere) {
  // Rules{kDiaspora} sets only the place, so the name form and more days keep their defaults.
  const CalendarDay secondDay(4, 3, 2026, Rules{kDiaspora});  // 16 Nisan, a Friday
  const CalendarDay inIsrael(4, 3, 2026, Rules{kIsrael});
  // 6 April 2026 is 19 Nisan, between the festival's first and last days, so it is not a rest day
  // even in the diaspora.
  const CalendarDay cholHamoed(4, 6, 2026, Rules{kDiaspora});
  // This is 10 Tishri 5787, which the Fasts rows give Yom Kippur's fast, and it counts as a rest
  // day though it falls on a Monday.
  const CalendarDay yomKippur(9, 21, 2026, Rules{kIsrael});
  // This is 3 Heshvan 5786, the Saturday of the Week rows, with no festival, so Shabbat alone
  // makes it a rest day.
  const CalendarDay shabbat(10, 25, 2025, Rules{kIsrael});
  EXPECT_TRUE(isDayOfRest(secondDay));
  EXPECT_FALSE(isDayOfRest(inIsrael));
  EXPECT_FALSE(isDayOfRest(cholHamoed));
  EXPECT_TRUE(isDayOfRest(yomKippur));
  EXPECT_TRUE(isDayOfRest(shabbat));
}

}  // namespace
}  // namespace tevorin
