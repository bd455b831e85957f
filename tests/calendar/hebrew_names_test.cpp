// The Hebrew letters of the months, dates, holidays, portions and the Omer against known texts,
// and a Hebrew name for every name the engine gives.
#include "calendar/hebrew_names.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/date_text.h"
#include "calendar/holidays.h"
#include "calendar/omer.h"
#include "calendar/portions.h"
#include "calendar/shown_names.h"

namespace tevorin {
namespace {

// These are diaspora and Israel rules with Hebrew names, and the more-days flag keeps its default.
constexpr Rules kHebrew{false, NameForm::Hebrew};
constexpr Rules kHebrewInIsrael{true, NameForm::Hebrew};

// The helper takes year, month, day in reading order and passes them to CalendarDay's month, day,
// year constructor; the rules default to diaspora Hebrew.
CalendarDay hebrewDay(int32_t year, int32_t month, int32_t day, Rules rules = kHebrew) {
  return CalendarDay(month, day, year, rules);
}

TEST(HebrewNames, MonthsOfCommonAndLeapYears) {
  struct Row {
    int32_t month;
    const char* common;  // 5785
    const char* leap;    // 5784
  };
  const Row rows[] = {
      {Nisan, "ניסן", "ניסן"},  {Iyar, "אייר", "אייר"},    {Sivan, "סיון", "סיון"},
      {Tammuz, "תמוז", "תמוז"}, {Av, "אב", "אב"},          {Elul, "אלול", "אלול"},
      {Tishri, "תשרי", "תשרי"}, {Heshvan, "חשון", "חשון"}, {Kislev, "כסלו", "כסלו"},
      {Tevet, "טבת", "טבת"},    {Shevat, "שבט", "שבט"},    {Adar, "אדר", "אדר א׳"},
      {AdarII, "", "אדר ב׳"},
  };
  for (const Row& row : rows) {
    // The starting Gregorian day does not matter, because setHebrew moves it to the 1st of the
    // row's month in each year.
    CalendarDay day = hebrewDay(2025, 1, 1);
    // An empty common text marks a month that is tested only in the leap year.
    if (*row.common != '\0') {
      day.setHebrew(row.month, 1, 5785);
      EXPECT_EQ(day.hebrewMonthName(), row.common) << row.month;
    }
    day.setHebrew(row.month, 1, 5784);
    EXPECT_EQ(day.hebrewMonthName(), row.leap) << row.month;
  }
  // The other forms keep their English names, whatever the Hebrew form adds.
  EXPECT_EQ(hebrewMonthNameOf(Adar, true, NameForm::Ashkenazi), "Adar I");
  // hebrewMonthNameOf takes the month, whether the year is leap, and the form; the Ashkenazi and
  // Sephardi forms still give English.
  EXPECT_EQ(hebrewMonthNameOf(AdarII, true, NameForm::Sephardi), "Adar II");
}

TEST(HebrewNames, DatesInHebrewLetters) {
  struct Row {
    int32_t year;
    int32_t month;
    int32_t day;
    const char* date;
    const char* monthDay;
  };
  // The rows run from 1600 to 2500. The two rows at the end of September 2239 fall on either side
  // of 1 Tishri, so their year parts differ though the Gregorian year is the same.
  const Row rows[] = {
      {2026, 12, 5, "כ״ה כסלו תשפ״ז", "כ״ה כסלו"},
      {2007, 1, 1, "י״א טבת תשס״ז", "י״א טבת"},
      {2024, 2, 29, "כ׳ אדר א׳ תשפ״ד", "כ׳ אדר א׳"},
      {2024, 3, 24, "י״ד אדר ב׳ תשפ״ד", "י״ד אדר ב׳"},
      {2025, 3, 14, "י״ד אדר תשפ״ה", "י״ד אדר"},
      {1600, 1, 1, "י״ד טבת ש״ס", "י״ד טבת"},
      {2239, 9, 29, "כ״ט אלול תתקצ״ט", "כ״ט אלול"},
      {2239, 10, 1, "ב׳ תשרי ו׳ אלפים", "ב׳ תשרי"},
      {2240, 9, 17, "א׳ תשרי ו׳א׳", "א׳ תשרי"},
      {2500, 12, 31, "ח׳ טבת ו׳רס״א", "ח׳ טבת"},
  };
  for (const Row& row : rows) {
    const CalendarDay day = hebrewDay(row.year, row.month, row.day);
    EXPECT_EQ(hebrewDateText(day), row.date);
    EXPECT_EQ(hebrewMonthDayText(day), row.monthDay);
  }
  // The Gregorian names stay English.
  const CalendarDay day = hebrewDay(2026, 12, 5);
  EXPECT_EQ(day.gregorianMonthName(), "December");
  EXPECT_EQ(day.weekdayName(), "Saturday");
}

TEST(HebrewNames, HolidaysPortionsAndTheOmer) {
  struct Row {
    int32_t year;
    int32_t month;
    int32_t day;
    Rules rules;
    const char* holiday;
    const char* portion;
    const char* omer;
  };
  // An empty text means no such name: the checks below compare value_or("") and omerText against
  // it. The two 14 April 2012 rows differ only by place: in the diaspora the day is the festival
  // with no portion, in Israel it has no holiday name and reads a portion, and the Omer day is the
  // same.
  const Row rows[] = {
      {2007, 9, 13, kHebrew, "ראש השנה", "", ""},
      {2007, 10, 5, kHebrew, "שמחת תורה", "", ""},
      {2007, 12, 19, kHebrew, "עשרה בטבת", "", ""},
      {2008, 2, 20, kHebrew, "פורים קטן", "", ""},
      {2012, 7, 29, kHebrew, "תשעה באב", "", ""},
      {2008, 5, 23, kHebrew, "", "", "ל״ג בעומר"},
      {2012, 4, 14, kHebrew, "פסח", "", "ז׳ בעומר"},
      {2012, 4, 14, kHebrewInIsrael, "", "שמיני", "ז׳ בעומר"},
      {2008, 6, 9, kHebrew, "שבועות", "", ""},
      {2007, 3, 17, kHebrew, "", "ויקהל-פקודי", ""},
      {2007, 4, 21, kHebrew, "", "תזריע-מצורע", "י״ח בעומר"},
      {2007, 9, 8, kHebrew, "", "נצבים-וילך", ""},
      {2012, 5, 19, kHebrew, "", "בהר-בחוקותי", "מ״ב בעומר"},
      {2006, 10, 21, kHebrew, "", "בראשית", ""},
  };
  for (const Row& row : rows) {
    const CalendarDay day = hebrewDay(row.year, row.month, row.day, row.rules);
    // This labels a failure with the row's Hebrew date, since the rows carry no names of their
    // own.
    SCOPED_TRACE(hebrewDateText(day));
    EXPECT_EQ(shownHolidayName(day).value_or(""), row.holiday);
    EXPECT_EQ(shownWeeklyPortion(day).value_or(""), row.portion);
    EXPECT_EQ(omerText(day), row.omer);
  }
}

// Whatever the rules, every holiday and portion of the years shown has its Hebrew name.
TEST(HebrewNames, EveryNameTheEngineGivesHasAHebrewOne) {
  for (const bool israel : {false, true}) {
    CalendarDay day(1, 1, kFirstShownYear, Rules{israel, NameForm::Hebrew});
    // This day is built with default rules; only its absolute day is used, as the end of the loop.
    const CalendarDay last(12, 31, kLastShownYear);
    for (; day.absoluteDay() <= last.absoluteDay(); day.nextDay()) {
      // Both lookups return optionals that are empty when the day has none. Each name present must
      // have a Hebrew text, and the ASSERT stops at the first one that does not, printing it.
      for (const auto name : {holidayName(day), weeklyPortion(day)}) {
        if (name) {
          ASSERT_TRUE(hebrewNameOf(*name)) << *name;
        }
      }
    }
  }
}

TEST(HebrewNames, TheNewMonthIsNamedAsItsMonth) {
  const std::pair<const char*, const char*> months[] = {
      {"Nisan", "ניסן"},    {"Iyar", "אייר"},  {"Sivan", "סיון"},   {"Tammuz", "תמוז"},
      {"Av", "אב"},         {"Elul", "אלול"},  {"Heshvan", "חשון"}, {"Kislev", "כסלו"},
      {"Tevet", "טבת"},     {"Shevat", "שבט"}, {"Adar", "אדר"},     {"Adar I", "אדר א׳"},
      {"Adar II", "אדר ב׳"}};
  for (const auto& [english, hebrew] : months) {
    EXPECT_EQ(hebrewNameOf(std::string("Rosh Chodesh ") + english),
              std::string("ראש חודש ") + hebrew);
  }
  // Tishri is the month left out of the list above, and this name has no Hebrew text.
  EXPECT_EQ(hebrewNameOf("Rosh Chodesh Tishri"), std::nullopt);
}

TEST(HebrewNames, OtherFormsShowTheNamesAsGiven) {
  EXPECT_EQ(nameInForm("Shavuot", NameForm::Hebrew), "שבועות");
  EXPECT_EQ(nameInForm("Shabbat Shekalim", NameForm::Hebrew), "שבת שקלים");
  EXPECT_EQ(nameInForm("Yom HaAtzmaut", NameForm::Hebrew), "יום העצמאות");
  EXPECT_EQ(nameInForm("Shabbat Mevarchim Chodesh Adar I", NameForm::Hebrew),
            "שבת מברכים חודש אדר א׳");
  // Forms other than Hebrew return the name unchanged, with no conversion between the Ashkenazi
  // and Sephardi spellings.
  EXPECT_EQ(nameInForm("Shavuos", NameForm::Ashkenazi), "Shavuos");
  EXPECT_EQ(nameInForm("Shavuot", NameForm::Sephardi), "Shavuot");
  // A name without a Hebrew text is shown as it is rather than lost.
  EXPECT_EQ(nameInForm("Hebrew Language Day", NameForm::Hebrew), "Hebrew Language Day");
  // 9 June 2008 is Shavuot, as in the Hebrew rows above, and with the Ashkenazi form the shown
  // holiday name takes that spelling.
  const CalendarDay ashkenazi(6, 9, 2008, Rules{false, NameForm::Ashkenazi});
  EXPECT_EQ(shownHolidayName(ashkenazi), "Shavuos");
}

}  // namespace
}  // namespace tevorin
