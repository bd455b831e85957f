// The notification-area text against known days: its date line within its longest form, in
// English and Hebrew letters.
#include "views/tray_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using testing::isoDay;
using testing::StepZone;
using testing::utcInstant;

struct TextCase {
  const char* what;
  GregorianDate date;
  const char* sunTimes;
  const char* place;
  const char* expected;
};

// "September 17, 2007 - 5 Tishri 5768" is 34 characters; with a carriage return, 10 characters of
// sun times and " @ " a 13-character own name makes exactly 61.
const TextCase kTextCases[] = {
    {"the Jerusalem example, 57 characters",
     {2007, 9, 17},
     "5:25/17:41",
     "Jerusalem, Israel",
     "September 17, 2007 - 5 Tishri 5768\r5:25/17:41 @ Jerusalem"},
    {"exactly 61 characters",
     {2007, 9, 17},
     "5:25/17:41",
     "Abcdefghijklm, Nowhere",
     "September 17, 2007 - 5 Tishri 5768\r5:25/17:41 @ Abcdefghijklm"},
    {"62 characters fall back to the date line",
     {2007, 9, 17},
     "5:25/17:41",
     "Abcdefghijklmn, Nowhere",
     "September 17, 2007 - 5 Tishri 5768"},
    {"61 characters but more bytes",
     {2007, 9, 17},
     "5:25/17:41",
     "Zürichbergxyz, Switzerland",
     "September 17, 2007 - 5 Tishri 5768\r5:25/17:41 @ Zürichbergxyz"},
    {"a place without a comma has no own name",
     {2007, 9, 17},
     "5:25/17:41",
     "Jerusalem",
     "September 17, 2007 - 5 Tishri 5768\r5:25/17:41 @ "},
    {"only the first comma counts",
     {2007, 9, 17},
     "5:25/17:41",
     "Washington, D.C., USA",
     "September 17, 2007 - 5 Tishri 5768\r5:25/17:41 @ Washington"},
    {"no place selected",
     {2007, 9, 17},
     "5:25/17:41",
     "",
     "September 17, 2007 - 5 Tishri 5768\r5:25/17:41 @ "},
    {"Adar of a common year",
     {2007, 3, 19},
     "5:45/17:50",
     "Jerusalem, Israel",
     "March 19, 2007 - 29 Adar 5767\r5:45/17:50 @ Jerusalem"},
    {"Adar I of a leap year",
     {2008, 3, 7},
     "5:55/17:45",
     "Jerusalem, Israel",
     "March 7, 2008 - 30 Adar I 5768\r5:55/17:45 @ Jerusalem"},
    {"Adar II of a leap year",
     {2008, 3, 8},
     "5:54/17:46",
     "Jerusalem, Israel",
     "March 8, 2008 - 1 Adar II 5768\r5:54/17:46 @ Jerusalem"},
    {"the sun that does not rise",
     {2007, 12, 21},
     "--:--/--:--",
     "Longyearbyen, Svalbard",
     "December 21, 2007 - 12 Tevet 5768\r--:--/--:-- @ Longyearbyen"},
};

TEST(TrayText, BuildsTheTooltipText) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.what);
    const CalendarDay day(c.date.month, c.date.day, c.date.year);
    const std::string text = trayText(day, c.sunTimes, c.place);
    EXPECT_EQ(text, c.expected);
    EXPECT_LE(characterCount(text), kMaxTrayTextLength);
  }
}

TEST(TrayText, DateLineStaysWithinItsLongestForm) {
  // The longest month names meet two-digit days and a two-word Hebrew month.
  const CalendarDay day(2, 29, 2008);
  EXPECT_EQ(trayDateLine(day), "February 29, 2008 - 23 Adar I 5768");
  CalendarDay walk(1, 1, 1600);
  std::size_t longest = 0;
  for (; walk.gregorianYear() <= 2500; walk.nextDay())
    longest = std::max(longest, trayDateLine(walk).size());
  EXPECT_LE(longest, 36u);
}

// In Hebrew letters the date line is counted in characters, as the notification area counts them;
// a place name that does not fit leaves it alone.
TEST(TrayText, HebrewDateLineStaysWithinItsLongestForm) {
  const Rules hebrew{.names = NameForm::Hebrew};
  const CalendarDay longest(2, 17, 2152, hebrew);
  EXPECT_EQ(trayDateLine(longest), "February 17, 2152 - י״א אדר א׳ תתקי״ב");
  EXPECT_EQ(trayText(longest, "--:--/--:--", "Acatlan de Perez Figueroa, Mexico"),
            trayDateLine(longest));
  EXPECT_EQ(trayText(CalendarDay(9, 17, 2007, hebrew), "5:25/17:41", "Jerusalem, Israel"),
            "September 17, 2007 - ה׳ תשרי תשס״ח\r5:25/17:41 @ Jerusalem");
  CalendarDay walk(1, 1, 1600, hebrew);
  std::size_t longestCount = 0;
  for (; walk.gregorianYear() <= 2500; walk.nextDay())
    longestCount = std::max(longestCount, characterCount(trayDateLine(walk)));
  // "December 25, 2239 - כ״ז כסלו ו׳ אלפים" and its like, the year 6000 written out.
  EXPECT_EQ(longestCount, 38u);
}

constexpr Rules kHebrewLetters{.names = NameForm::Hebrew};

// The window's name form reaches the tooltip: the Hebrew date in letters ends the English date
// line, so it needs no isolates to keep its order; the rest of the text and its limit stay.
TEST(TrayText, TheNameFormOfTheWindowGivesTheHebrewDateInLetters) {
  struct Row {
    GregorianDate date;
    const char* place;
    const char* expected;
  };
  const Row rows[] = {
      {{2026, 12, 13},
       "Jerusalem, Israel",
       "December 13, 2026 - ג׳ טבת תשפ״ז\r6:32/16:34 @ Jerusalem"},
      {{2008, 2, 29},
       "Jerusalem, Israel",
       "February 29, 2008 - כ״ג אדר א׳ תשס״ח\r6:32/16:34 @ Jerusalem"},
      {{2240, 9, 30},
       "Jerusalem, Israel",
       "September 30, 2240 - י״ד תשרי ו׳א׳\r6:32/16:34 @ Jerusalem"},
      // 46 characters before the own name leave 15 for it.
      {{2026, 12, 13},
       "Abcdefghijklmno, Nowhere",
       "December 13, 2026 - ג׳ טבת תשפ״ז\r6:32/16:34 @ Abcdefghijklmno"},
      {{2026, 12, 13}, "Abcdefghijklmnop, Nowhere", "December 13, 2026 - ג׳ טבת תשפ״ז"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.expected);
    const CalendarDay day(row.date.month, row.date.day, row.date.year, kHebrewLetters);
    const std::string text = trayText(day, "6:32/16:34", row.place);
    EXPECT_EQ(text, row.expected);
    EXPECT_LE(characterCount(text), kMaxTrayTextLength);
  }
}

TEST(TrayText, GivesTheDatesTheSunTimesAndThePlacesOwnName) {
  EXPECT_EQ(trayText(CalendarDay(9, 17, 2007), "5:25/17:41", "Jerusalem, Israel"),
            "September 17, 2007 - 5 Tishri 5768\r5:25/17:41 @ Jerusalem");
  EXPECT_EQ(trayText(CalendarDay(3, 7, 2008), "--:--/--:--", "Zyryanovsk, Kazakhstan"),
            "March 7, 2008 - 30 Adar I 5768\r--:--/--:-- @ Zyryanovsk");
}

// On a Friday or a festival's eve in clock time the candles come before the sun times, then the
// Havdalah; what does not fit drops the sun times, then the place, then the evening's date.
TEST(TrayText, GivesTheHolyTimeBeforeTheSunTimes) {
  const struct {
    const char* what;
    GregorianDate date;
    const char* hebrewDate;
    const char* place;
    const char* holy;
    const char* expected;
  } cases[] = {
      {"all of it",
       {2026, 5, 1},
       "14 Iyar 5786",
       "Paris, France",
       "Candles 16:39",
       "May 1, 2026 - 14 Iyar 5786\rCandles 16:39, 8:41/16:57 @ Paris"},
      {"without the sun times",
       {2026, 12, 18},
       "8 Tevet 5787",
       "New York, United States",
       "Candles 16:14",
       "December 18, 2026 - 8 Tevet 5787\rCandles 16:14 @ New York"},
      {"without the place",
       {2026, 12, 18},
       "8 Tevet 5787",
       "Abcdefghijklmnopqrstuvwx, Nowhere",
       "Candles 16:14",
       "December 18, 2026 - 8 Tevet 5787\rCandles 16:14"},
      {"the evening's date gives way",
       {2026, 12, 18},
       "8 Tevet 5787, from sunset 9 Tevet",
       "New York, United States",
       "Havdalah 17:23",
       "December 18, 2026 - 8 Tevet 5787\rHavdalah 17:23 @ New York"},
      {"none",
       {2026, 12, 18},
       "8 Tevet 5787, from sunset 9 Tevet",
       "New York, United States",
       "",
       "December 18, 2026 - 8 Tevet 5787, from sunset 9 Tevet"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.what);
    const CalendarDay day(row.date.month, row.date.day, row.date.year);
    const std::string text = trayText(day, row.hebrewDate, "8:41/16:57", row.place, row.holy);
    EXPECT_EQ(text, row.expected);
    EXPECT_LE(characterCount(text), kMaxTrayTextLength);
  }
}

// The learning line comes after the sun times while all fits; as far as it must, the place's name
// gives way, then the sun times; a line too long even beside the date alone is left out.
TEST(TrayText, TheDailyLearningLineFitsWhereItCan) {
  const CalendarDay may(5, 5, 2026);
  const CalendarDay december(12, 13, 2026);
  const struct {
    const char* what;
    const CalendarDay& day;
    const char* place;
    const char* learning;
    const char* expected;
  } cases[] = {
      {"all fits", may, "Rome, Italy", "Daf: Menachot 63",
       "May 5, 2026 - 18 Iyar 5786\r5:42/19:09 @ Rome\rDaf: Menachot 63"},
      {"without the place", may, "Jerusalem, Israel", "Daf: Menachot 63",
       "May 5, 2026 - 18 Iyar 5786\r5:42/19:09\rDaf: Menachot 63"},
      {"without the sun times", december, "Jerusalem, Israel", "Tehillim: Psalms 49-54",
       "December 13, 2026 - 3 Tevet 5787\rTehillim: Psalms 49-54"},
      {"too long for any", december, "Jerusalem, Israel",
       "Rambam: Foreign Worship and Customs of the Nations 10",
       "December 13, 2026 - 3 Tevet 5787\r5:42/19:09 @ Jerusalem"},
      {"none", may, "Jerusalem, Israel", "", "May 5, 2026 - 18 Iyar 5786\r5:42/19:09 @ Jerusalem"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text =
        trayText(c.day, hebrewDateText(c.day), "5:42/19:09", c.place, "", c.learning);
    EXPECT_EQ(text, c.expected);
    EXPECT_LE(characterCount(text), kMaxTrayTextLength);
  }
  // On a Friday the candles keep their place before the learning line, which comes after them
  // where it fits and is left out where it does not.
  const CalendarDay friday(12, 18, 2026);
  EXPECT_EQ(trayText(friday, "8 Tevet 5787", "7:16/16:31", "New York, United States",
                     "Candles 16:14", "Daf: Gitin 5"),
            "December 18, 2026 - 8 Tevet 5787\rCandles 16:14\rDaf: Gitin 5");
  EXPECT_EQ(trayText(friday, "8 Tevet 5787", "7:16/16:31", "New York, United States",
                     "Candles 16:14", "Rambam: Foreign Worship and Customs of the Nations 10"),
            "December 18, 2026 - 8 Tevet 5787\rCandles 16:14 @ New York");
}

// Which holy time a day gives, and when: New York's clock in winter, five hours behind UTC.
TEST(TrayText, TheCandlesUntilTheyAreLitThenTheHavdalah) {
  const StepZone zone(-5 * 3600);
  const std::vector<HolyTime> times{
      // Wednesday 30 December 2026: an ordinary day, then a Friday.
      {isoDay("2027-01-01"), HolyTimeKind::CandleLighting, utcInstant("2027-01-01 21:20:00")},
      {isoDay("2027-01-02"), HolyTimeKind::Havdalah, utcInstant("2027-01-02 22:29:00"),
       HolyTimeMark::Nightfall},
      // A festival from Wednesday evening into Shabbat, and the second night's candles.
      {isoDay("2027-01-06"), HolyTimeKind::CandleLighting, utcInstant("2027-01-06 21:25:00")},
      {isoDay("2027-01-07"), HolyTimeKind::CandleLighting, utcInstant("2027-01-07 22:33:00"),
       HolyTimeMark::Nightfall},
      {isoDay("2027-01-08"), HolyTimeKind::CandleLighting, utcInstant("2027-01-08 21:27:00")},
      {isoDay("2027-01-09"), HolyTimeKind::Havdalah, utcInstant("2027-01-09 22:36:00"),
       HolyTimeMark::Nightfall},
  };
  const struct {
    const char* today;
    const char* now;
    const char* expected;
    const char* hebrew;  // in a Hebrew window
  } cases[] = {
      {"2026-12-30", "2026-12-30 18:00:00", "", ""},
      {"2027-01-01", "2027-01-01 15:00:00", "Candles 16:20", "נרות 16:20"},
      {"2027-01-01", "2027-01-01 21:19:59", "Candles 16:20", "נרות 16:20"},
      {"2027-01-01", "2027-01-01 21:20:00", "Havdalah 17:29", "הבדלה 17:29"},
      {"2027-01-02", "2027-01-02 15:00:00", "", ""},
      {"2027-01-06", "2027-01-06 22:00:00", "Havdalah Saturday 17:36", "הבדלה ביום שבת 17:36"},
      // Lit at nightfall, not a festival's eve.
      {"2027-01-07", "2027-01-07 15:00:00", "", ""},
  };
  for (const auto& row : cases) {
    std::vector<HolyTime> coming;
    for (const HolyTime& time : times)
      if (time.date >= isoDay(row.today)) coming.push_back(time);
    EXPECT_EQ(trayHolyTimeText(utcInstant(row.now), isoDay(row.today), coming, zone), row.expected)
        << row.now;
    EXPECT_EQ(
        trayHolyTimeText(utcInstant(row.now), isoDay(row.today), coming, zone, Language::Hebrew),
        row.hebrew)
        << row.now;
  }
}

// A Hebrew window's tooltip names the Gregorian month as Hebrew calendars do.
TEST(TrayText, AHebrewWindowsDateLine) {
  const CalendarDay day(9, 17, 2007, {.names = NameForm::Hebrew});
  EXPECT_EQ(trayDateLine(day, "ה׳ תשרי תשס״ח", Language::Hebrew),
            "17 בספטמבר 2007 - ה׳ תשרי תשס״ח");
  EXPECT_EQ(
      trayText(day, "ה׳ תשרי תשס״ח", "5:25/17:41", "Jerusalem, Israel", {}, {}, Language::Hebrew),
      "17 בספטמבר 2007 - ה׳ תשרי תשס״ח\r5:25/17:41 @ Jerusalem");
}

// The tray's learning line is the day's first Learning item, by its cycle's short name.
TEST(TrayText, TheLearningLineIsTheFirstChosenCycleThatHasAReading) {
  LearningCycles cycles;
  const auto line = [&cycles](const CalendarDay& day) {
    DayItems items({.hebrewDate = false, .portion = false, .learning = cycles}, {});
    return trayLearningLine(day, items.on(day));
  };
  EXPECT_EQ(line(CalendarDay(3, 20, 2026)), "");
  cycles.add(LearningCycle::Yerushalmi);
  cycles.add(LearningCycle::Tehillim);
  EXPECT_EQ(line(CalendarDay(3, 20, 2026)), "Yerushalmi: Kiddushin 5");
  // Tisha B'Av 5784 has no page of the Yerushalmi.
  EXPECT_EQ(line(CalendarDay(8, 13, 2024)), "Tehillim: Psalms 49-54");
  EXPECT_EQ(line(CalendarDay(3, 20, 2026, {.names = NameForm::Hebrew})), "ירושלמי: קידושין ה׳");
}

}  // namespace
}  // namespace tevorin
