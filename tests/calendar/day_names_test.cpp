// The names of a day with more days against known days (Rosh Chodesh, the special Shabbatot,
// Israel's modern days, the minor observances), and each named once a year.
#include "calendar/day_names.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "calendar/holidays.h"

namespace tevorin {
namespace {

struct NamesCase {
  int32_t year;
  int32_t month;
  int32_t day;
  const char* hebrewDate;  // the day the row means, checked too
  bool israel;
  bool ashkenazi;
  const char* expected;  // the names joined with "; ", "" for none
};

void PrintTo(const NamesCase& row, std::ostream* os) {
  *os << row.hebrewDate << (row.israel ? " Israel" : "") << (row.ashkenazi ? " Ashkenazi" : "");
}

std::string joined(const DayNames& names) {
  std::string text;
  for (const DayName& name : names) {
    if (!text.empty()) text += "; ";
    text += name.text;
  }
  return text;
}

class MoreDays : public testing::TestWithParam<NamesCase> {};

TEST_P(MoreDays, NamesOfTheDay) {
  const NamesCase& row = GetParam();
  const CalendarDay day(
      row.month, row.day, row.year,
      Rules{row.israel, row.ashkenazi ? NameForm::Ashkenazi : NameForm::Sephardi, true});
  ASSERT_EQ(std::to_string(day.hebrewDay()) + " " + day.hebrewMonthName() + " " +
                std::to_string(day.hebrewYear()),
            row.hebrewDate);
  EXPECT_EQ(joined(dayNames(day)), row.expected);
}

constexpr bool kDiaspora = false;
constexpr bool kIsrael = true;
constexpr bool kSephardi = false;
constexpr bool kAshkenazi = true;

INSTANTIATE_TEST_SUITE_P(
    RoshChodesh, MoreDays,
    testing::Values(
        // A 30-day month's last day begins the next month's Rosh Chodesh; Tishri has none.
        NamesCase{2026, 9, 12, "1 Tishri 5787", kDiaspora, kSephardi, "Rosh Hashanah"},
        NamesCase{2026, 10, 11, "30 Tishri 5787", kDiaspora, kSephardi, "Rosh Chodesh Heshvan"},
        // 5787 is complete: Heshvan and Kislev have 30 days.
        NamesCase{2026, 11, 10, "30 Heshvan 5787", kDiaspora, kSephardi, "Rosh Chodesh Kislev"},
        NamesCase{2026, 12, 10, "30 Kislev 5787", kDiaspora, kSephardi,
                  "Chanukah; Rosh Chodesh Tevet"},
        NamesCase{2026, 12, 11, "1 Tevet 5787", kDiaspora, kAshkenazi,
                  "Chanukah; Rosh Chodesh Tevet"},
        // 5768 is deficient: Heshvan and Kislev have 29 days, so Rosh Chodesh is one day.
        NamesCase{2007, 11, 10, "29 Heshvan 5768", kDiaspora, kSephardi,
                  "Shabbat Mevarchim Chodesh Kislev"},
        NamesCase{2007, 11, 11, "1 Kislev 5768", kDiaspora, kSephardi, "Rosh Chodesh Kislev"},
        NamesCase{2007, 12, 9, "29 Kislev 5768", kDiaspora, kSephardi, "Chanukah"},
        NamesCase{2007, 12, 10, "1 Tevet 5768", kIsrael, kSephardi, "Chanukah; Rosh Chodesh Tevet"},
        // Adar of a common year; Adar I and Adar II of a leap year.
        NamesCase{2026, 2, 17, "30 Shevat 5786", kDiaspora, kSephardi, "Rosh Chodesh Adar"},
        NamesCase{2026, 2, 18, "1 Adar 5786", kDiaspora, kSephardi, "Rosh Chodesh Adar"},
        NamesCase{2024, 2, 9, "30 Shevat 5784", kDiaspora, kSephardi, "Rosh Chodesh Adar I"},
        NamesCase{2024, 2, 10, "1 Adar I 5784", kDiaspora, kSephardi, "Rosh Chodesh Adar I"},
        NamesCase{2024, 3, 10, "30 Adar I 5784", kDiaspora, kSephardi, "Rosh Chodesh Adar II"},
        NamesCase{2024, 3, 11, "1 Adar II 5784", kDiaspora, kAshkenazi, "Rosh Chodesh Adar II"},
        NamesCase{2026, 3, 19, "1 Nisan 5786", kDiaspora, kSephardi, "Rosh Chodesh Nisan"},
        NamesCase{2026, 4, 17, "30 Nisan 5786", kDiaspora, kSephardi, "Rosh Chodesh Iyar"}));

INSTANTIATE_TEST_SUITE_P(
    SpecialShabbatot, MoreDays,
    testing::Values(
        NamesCase{2026, 9, 19, "8 Tishri 5787", kDiaspora, kSephardi, "Shabbat Shuva"},
        NamesCase{2026, 9, 19, "8 Tishri 5787", kDiaspora, kAshkenazi, "Shabbos Shuva"},
        // The Saturday after Rosh Hashanah, when the fast moves to Sunday.
        NamesCase{2004, 9, 18, "3 Tishri 5765", kDiaspora, kSephardi, "Shabbat Shuva"},
        // Shekalim in a common year, on 1 Adar, and before Adar II in a leap year (not Adar I).
        NamesCase{2026, 2, 14, "27 Shevat 5786", kDiaspora, kSephardi,
                  "Shabbat Shekalim; Shabbat Mevarchim Chodesh Adar"},
        NamesCase{2026, 2, 21, "4 Adar 5786", kDiaspora, kSephardi, ""},
        NamesCase{2001, 2, 24, "1 Adar 5761", kDiaspora, kAshkenazi,
                  "Shabbos Shekalim; Rosh Chodesh Adar"},
        NamesCase{2024, 3, 9, "29 Adar I 5784", kDiaspora, kSephardi,
                  "Shabbat Shekalim; Shabbat Mevarchim Chodesh Adar II"},
        NamesCase{2005, 3, 12, "1 Adar II 5765", kIsrael, kSephardi,
                  "Shabbat Shekalim; Rosh Chodesh Adar II"},
        NamesCase{2024, 3, 16, "6 Adar II 5784", kDiaspora, kSephardi, ""},
        NamesCase{2024, 3, 23, "13 Adar II 5784", kDiaspora, kSephardi, "Shabbat Zachor"},
        NamesCase{2026, 2, 28, "11 Adar 5786", kDiaspora, kSephardi, "Shabbat Zachor"},
        NamesCase{2026, 3, 7, "18 Adar 5786", kDiaspora, kSephardi, "Shabbat Parah"},
        NamesCase{2012, 3, 17, "23 Adar 5772", kDiaspora, kSephardi,
                  "Shabbat Parah; Shabbat Mevarchim Chodesh Nisan"},
        NamesCase{2026, 3, 14, "25 Adar 5786", kDiaspora, kSephardi,
                  "Shabbat HaChodesh; Shabbat Mevarchim Chodesh Nisan"},
        NamesCase{2012, 3, 24, "1 Nisan 5772", kDiaspora, kSephardi,
                  "Shabbat HaChodesh; Rosh Chodesh Nisan"},
        NamesCase{2026, 3, 28, "10 Nisan 5786", kDiaspora, kSephardi,
                  "Yom HaAliyah; Shabbat HaGadol"},
        NamesCase{2001, 4, 7, "14 Nisan 5761", kDiaspora, kSephardi,
                  "Erev Pesach; Shabbat HaGadol"},
        NamesCase{2026, 7, 18, "4 Av 5786", kDiaspora, kSephardi, "Shabbat Chazon"},
        // A Saturday 9 Av is Shabbat Chazon and the eve of the Sunday fast.
        NamesCase{2012, 7, 28, "9 Av 5772", kDiaspora, kSephardi,
                  "Erev Tisha B'av; Shabbat Chazon"},
        NamesCase{2012, 8, 4, "16 Av 5772", kDiaspora, kAshkenazi, "Shabbos Nachamu"},
        NamesCase{2026, 7, 25, "11 Av 5786", kDiaspora, kSephardi, "Shabbat Nachamu"},
        NamesCase{2001, 8, 4, "15 Av 5761", kDiaspora, kSephardi, "Tu B'Av; Shabbat Nachamu"}));

INSTANTIATE_TEST_SUITE_P(
    IsraelsModernDays, MoreDays,
    testing::Values(
        // Yom HaShoah from 5711: on 27 Nisan, Thursday the 26th for a Friday, Monday the 28th for
        // a Sunday.
        NamesCase{1950, 4, 14, "27 Nisan 5710", kDiaspora, kSephardi, ""},
        NamesCase{1951, 5, 3, "27 Nisan 5711", kDiaspora, kSephardi, "Yom HaShoah"},
        NamesCase{2026, 4, 14, "27 Nisan 5786", kDiaspora, kSephardi, "Yom HaShoah"},
        NamesCase{2026, 4, 13, "26 Nisan 5786", kDiaspora, kSephardi, ""},
        NamesCase{2001, 4, 19, "26 Nisan 5761", kIsrael, kSephardi, "Yom HaShoah"},
        NamesCase{2001, 4, 20, "27 Nisan 5761", kIsrael, kSephardi, ""},
        NamesCase{2013, 4, 7, "27 Nisan 5773", kDiaspora, kSephardi, ""},
        NamesCase{2013, 4, 8, "28 Nisan 5773", kDiaspora, kSephardi, "Yom HaShoah"},
        NamesCase{2026, 4, 15, "28 Nisan 5786", kDiaspora, kSephardi, ""},
        // From 5708: 4 and 5 Iyar, when 5 Iyar is a Wednesday.
        NamesCase{1947, 4, 25, "5 Iyar 5707", kDiaspora, kSephardi, ""},
        NamesCase{1949, 5, 3, "4 Iyar 5709", kDiaspora, kSephardi, "Yom HaZikaron"},
        NamesCase{2026, 4, 21, "4 Iyar 5786", kIsrael, kSephardi, "Yom HaZikaron"},
        NamesCase{2026, 4, 22, "5 Iyar 5786", kIsrael, kAshkenazi, "Yom HaAtzmaut"},
        NamesCase{2026, 4, 20, "3 Iyar 5786", kIsrael, kSephardi, ""},
        // 5 Iyar on a Friday (5708 too) or a Saturday: back to Wednesday and Thursday.
        NamesCase{1948, 5, 12, "3 Iyar 5708", kDiaspora, kSephardi, "Yom HaZikaron"},
        NamesCase{1948, 5, 13, "4 Iyar 5708", kDiaspora, kSephardi, "Yom HaAtzmaut"},
        NamesCase{2001, 4, 25, "2 Iyar 5761", kDiaspora, kSephardi, "Yom HaZikaron"},
        NamesCase{2001, 4, 26, "3 Iyar 5761", kDiaspora, kSephardi, "Yom HaAtzmaut"},
        NamesCase{2001, 4, 28, "5 Iyar 5761", kDiaspora, kSephardi, ""},
        // 5 Iyar on a Monday: kept on Sunday and Monday before 5764, on Monday and Tuesday since.
        NamesCase{1967, 5, 14, "4 Iyar 5727", kDiaspora, kSephardi, "Yom HaZikaron"},
        NamesCase{1967, 5, 15, "5 Iyar 5727", kDiaspora, kSephardi, "Yom HaAtzmaut"},
        NamesCase{2004, 4, 25, "4 Iyar 5764", kDiaspora, kSephardi, ""},
        NamesCase{2004, 4, 26, "5 Iyar 5764", kDiaspora, kSephardi, "Yom HaZikaron"},
        NamesCase{2004, 4, 27, "6 Iyar 5764", kDiaspora, kSephardi, "Yom HaAtzmaut"},
        // Yom Yerushalayim from 5727.
        NamesCase{1966, 5, 18, "28 Iyar 5726", kDiaspora, kSephardi, ""},
        NamesCase{1967, 6, 7, "28 Iyar 5727", kDiaspora, kSephardi, "Yom Yerushalayim"},
        NamesCase{2002, 5, 10, "28 Iyar 5762", kIsrael, kSephardi, "Yom Yerushalayim"}));

INSTANTIATE_TEST_SUITE_P(
    MinorObservances, MoreDays,
    testing::Values(
        // The firstborn's fast on 14 Nisan, or Thursday the 12th when the 14th is a Saturday.
        NamesCase{2026, 4, 1, "14 Nisan 5786", kDiaspora, kSephardi,
                  "Erev Pesach; Ta'anit Bechorot"},
        NamesCase{2026, 4, 1, "14 Nisan 5786", kDiaspora, kAshkenazi,
                  "Erev Pesach; Ta'anis Bechoros"},
        NamesCase{2001, 4, 5, "12 Nisan 5761", kDiaspora, kSephardi, "Ta'anit Bechorot"},
        NamesCase{2001, 4, 6, "13 Nisan 5761", kDiaspora, kSephardi, ""},
        NamesCase{2026, 5, 5, "18 Iyar 5786", kDiaspora, kSephardi, "Lag B'Omer"},
        NamesCase{2026, 5, 21, "5 Sivan 5786", kIsrael, kSephardi, "Erev Shavuot"},
        NamesCase{2026, 5, 21, "5 Sivan 5786", kDiaspora, kAshkenazi, "Erev Shavuos"},
        // The eve of the fast's own day.
        NamesCase{2026, 7, 22, "8 Av 5786", kDiaspora, kSephardi, "Erev Tisha B'av"},
        NamesCase{2012, 7, 27, "8 Av 5772", kDiaspora, kSephardi, ""},
        // Leil Selichot: the last Saturday at least four days before Rosh Hashanah.
        NamesCase{2026, 9, 5, "23 Elul 5786", kDiaspora, kSephardi, "Leil Selichot"},
        NamesCase{2022, 9, 17, "21 Elul 5782", kDiaspora, kAshkenazi, "Leil Selichos"},
        NamesCase{2022, 9, 24, "28 Elul 5782", kDiaspora, kSephardi, ""},
        NamesCase{2025, 9, 13, "20 Elul 5785", kDiaspora, kSephardi, "Leil Selichot"},
        NamesCase{2025, 9, 20, "27 Elul 5785", kDiaspora, kSephardi, ""}));

INSTANTIATE_TEST_SUITE_P(
    MoonAndSun, MoreDays,
    testing::Values(
        // Shabbat Mevarchim: the Saturday of the 23rd to 29th, which blesses the next month.
        NamesCase{2026, 12, 5, "25 Kislev 5787", kDiaspora, kSephardi,
                  "Chanukah; Shabbat Mevarchim Chodesh Tevet"},
        NamesCase{2026, 11, 28, "18 Kislev 5787", kDiaspora, kSephardi, ""},
        // A leap year: Adar I after Shevat, Adar II after Adar I, Nisan after Adar II.
        NamesCase{2027, 2, 6, "29 Shevat 5787", kDiaspora, kSephardi,
                  "Shabbat Mevarchim Chodesh Adar I"},
        NamesCase{2027, 3, 6, "27 Adar I 5787", kDiaspora, kAshkenazi,
                  "Shabbos Shekalim; Shabbos Mevorchim Chodesh Adar II"},
        NamesCase{2027, 4, 3, "25 Adar II 5787", kIsrael, kSephardi,
                  "Shabbat HaChodesh; Shabbat Mevarchim Chodesh Nisan"},
        // None before Tishri: Rosh Hashanah is not announced.
        NamesCase{2026, 9, 5, "23 Elul 5786", kDiaspora, kSephardi, "Leil Selichot"},
        // Birkat HaChamah, every 28 years on a Wednesday: the first of the range is in Adar II.
        NamesCase{1617, 4, 5, "29 Adar II 5377", kDiaspora, kSephardi, "Birkat HaChamah"},
        NamesCase{2009, 4, 8, "14 Nisan 5769", kDiaspora, kSephardi,
                  "Erev Pesach; Ta'anit Bechorot; Birkat HaChamah"},
        NamesCase{2485, 4, 11, "26 Nisan 6245", kDiaspora, kSephardi, "Birkat HaChamah"},
        NamesCase{1981, 4, 1, "26 Adar II 5741", kDiaspora, kSephardi, ""},
        // Yom HaAliyah from 5777 and Sigd from 5769, moved to Thursday from a Saturday.
        NamesCase{2016, 4, 18, "10 Nisan 5776", kDiaspora, kSephardi, ""},
        NamesCase{2017, 4, 6, "10 Nisan 5777", kIsrael, kSephardi, "Yom HaAliyah"},
        NamesCase{2008, 11, 27, "29 Heshvan 5769", kDiaspora, kSephardi, "Sigd"},
        NamesCase{2017, 11, 16, "27 Heshvan 5778", kDiaspora, kSephardi, "Sigd"},
        NamesCase{2017, 11, 18, "29 Heshvan 5778", kDiaspora, kSephardi,
                  "Shabbat Mevarchim Chodesh Kislev"}));

// The kinds that tell the quiet names from the festivals'.
TEST(DayNames, KindsOfAChanukahRoshChodesh) {
  const DayNames names = dayNames(CalendarDay(12, 10, 2026, Rules{.moreDays = true}));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], (DayName{"Chanukah", DayNameKind::Holiday}));
  EXPECT_EQ(names[1], (DayName{"Rosh Chodesh Tevet", DayNameKind::RoshChodesh}));
  EXPECT_FALSE(isQuietName(names[0].kind));
  EXPECT_TRUE(isQuietName(names[1].kind));
  EXPECT_TRUE(isQuietName(DayNameKind::SpecialShabbat));
  EXPECT_FALSE(isQuietName(DayNameKind::ModernDay));
  EXPECT_FALSE(isQuietName(DayNameKind::MinorObservance));
}

// The names each Hebrew year carries once, from their first years.
struct YearlyName {
  const char* name;
  int32_t firstYear = 0;
};
constexpr YearlyName kYearlyNames[] = {
    {"Shabbat Shuva"},       {"Shabbat Shekalim"},       {"Shabbat Zachor"},
    {"Shabbat Parah"},       {"Shabbat HaChodesh"},      {"Shabbat HaGadol"},
    {"Shabbat Chazon"},      {"Shabbat Nachamu"},        {"Ta'anit Bechorot"},
    {"Lag B'Omer"},          {"Erev Shavuot"},           {"Erev Tisha B'av"},
    {"Leil Selichot"},       {"Yom HaShoah", 5711},      {"Yom HaZikaron", 5708},
    {"Yom HaAtzmaut", 5708}, {"Yom Yerushalayim", 5727}, {"Yom HaAliyah", 5777},
    {"Sigd", 5769},
};

// Every Hebrew year of the shown span, in both rule sets: each special Shabbat, minor observance
// and modern day is named once, and each month but Tishri has its Rosh Chodesh; a day's names come
// in the order of their kinds with the holiday or fast first; without more days a day has
// holidayName's name alone.
TEST(DayNames, EveryYearNamesEachDayOnce) {
  for (const bool israel : {false, true}) {
    CalendarDay day(9, 1, 1599, Rules{.inIsrael = israel, .moreDays = true});
    CalendarDay plain(9, 1, 1599, Rules{.inIsrael = israel});
    while (day.hebrewMonth() != Tishri || day.hebrewDay() != 1) {
      day.nextDay();
      plain.nextDay();
    }
    for (int32_t year = 5360; year <= 6260; ++year) {
      SCOPED_TRACE(std::to_string(year) + (israel ? " Israel" : ""));
      ASSERT_EQ(day.hebrewYear(), year);
      std::map<std::string, int> counts;
      int32_t roshChodesh = 0;
      int32_t mevarchim = 0;
      int32_t sunBlessings = 0;
      for (; day.hebrewYear() == year; day.nextDay(), plain.nextDay()) {
        const DayNames names = dayNames(day);
        const DayNames classic = dayNames(plain);
        const auto holiday = holidayName(day);
        ASSERT_EQ(classic.size(), holiday ? 1u : 0u);
        if (holiday) {
          ASSERT_EQ(classic[0], (DayName{*holiday, DayNameKind::Holiday}));
          ASSERT_EQ(names[0], classic[0]);
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
          if (i > 0) {
            ASSERT_LT(names[i - 1].kind, names[i].kind) << joined(names);
          }
          if (names[i].kind == DayNameKind::RoshChodesh) {
            ++roshChodesh;
          } else if (names[i].kind == DayNameKind::ShabbatMevarchim) {
            ++mevarchim;
          } else if (names[i].kind == DayNameKind::SunBlessing) {
            ++sunBlessings;
          } else if (names[i].kind != DayNameKind::Holiday) {
            ++counts[std::string(names[i].text)];
          }
        }
      }
      std::map<std::string, int> expected;
      for (const YearlyName& name : kYearlyNames) {
        if (year >= name.firstYear) expected[name.name] = 1;
      }
      EXPECT_EQ(counts, expected);
      // The 30th of each 30-day month and the 1st of each month but Tishri. Nisan, Sivan, Av,
      // Tishri and Shevat have 30 days, Adar I too, and Heshvan and Kislev as the year's length
      // says (353, 354 or 355 days, 30 more in a leap year).
      const bool leap = isHebrewLeapYear(year);
      const int32_t longMonths = 5 + (leap ? 1 : 0) + daysInHebrewYear(year) % 10 - 3;
      EXPECT_EQ(roshChodesh, (leap ? 12 : 11) + longMonths);
      // Every month but Tishri is blessed; the sun every 28 years (5769 among them).
      EXPECT_EQ(mevarchim, leap ? 12 : 11);
      EXPECT_EQ(sunBlessings, year % 28 == 5769 % 28 ? 1 : 0);
    }
  }
}

}  // namespace
}  // namespace tevorin
