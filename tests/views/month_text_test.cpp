// The texts of the month page against known days: headers, box and detail lines, and what a
// screen reader says.
#include "views/month_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace tevorin {
namespace {

// The arguments run year, month, day so the rows read as dates, while CalendarDay itself takes
// month, day, year.
CalendarDay dayOf(int32_t year, int32_t month, int32_t day, Rules rules = {}) {
  return CalendarDay(month, day, year, rules);
}

// The items a month page draws for a day: its names, the user's dates and the Omer, and the sun
// times given.
std::vector<DayItem> itemsOf(const CalendarDay& day,
                             const std::vector<const DateEntry*>& entries = {},
                             std::string_view sunTimes = {}) {
  // The entries arrive as pointers so that rows can share the named entries; they are copied by
  // value before keptEntries sees them.
  std::vector<DateEntry> copies;
  for (const DateEntry* entry : entries) copies.push_back(*entry);
  // With the Hebrew date and the portion switched off, the items found are the ones the expected
  // lines name: the day's names, the user's dates and the Omer.
  DayItems source({.hebrewDate = false, .portion = false}, keptEntries(copies));
  const std::span<const DayItem> found = source.on(day);
  // The items are copied out of the span into a vector the caller owns, so they do not depend on
  // source, which ends with this call.
  std::vector<DayItem> items(found.begin(), found.end());
  // An empty sunTimes adds no SunTimes item, as in the box tests. Detail and spoken tests pass a
  // text such as "6:30/16:33", which shows after "Sunrise/Sunset: ".
  if (!sunTimes.empty()) {
    DayItem& sun = items.emplace_back();
    sun.kind = DayItemKind::SunTimes;
    sun.text = sunTimes;
  }
  return items;
}

// With kMoreDays a day shows all its names rather than one. kHebrew writes the dates and names in
// Hebrew letters, and kHebrewMoreDays does both.
constexpr Rules kMoreDays{.moreDays = true};
constexpr Rules kHebrew{.names = NameForm::Hebrew};
constexpr Rules kHebrewMoreDays{.names = NameForm::Hebrew, .moreDays = true};

// A Hebrew run between the isolates that keep its order in an English line.
std::string isolated(const std::string& hebrew) {
  // U+2067 opens a right-to-left isolate and U+2069 closes it, so the Hebrew run keeps its order
  // inside an English line.
  return "\u2067" + hebrew + "\u2069";
}

constexpr BoxLineKind kHoliday = BoxLineKind::Holiday;
constexpr BoxLineKind kQuiet = BoxLineKind::QuietName;
constexpr BoxLineKind kMyDate = BoxLineKind::MyDate;
constexpr BoxLineKind kOmer = BoxLineKind::Omer;

// Each row gives the month's first day and its length. The Hebrew header spans the Hebrew months
// and years of the first and last days, so September 2007 runs from Elul 5767 to Tishri 5768,
// while February 2014 stays in Adar I 5774.
TEST(MonthText, HeadersNameTheMonthAndItsHebrewMonthsAndYears) {
  struct Row {
    int32_t year, month, days;
    const char* header;
    const char* hebrew;
  };
  const Row rows[] = {
      {2007, 3, 31, "March 2007", "Adar-Nisan 5767"},
      {2007, 9, 30, "September 2007", "Elul-Tishri 5767-5768"},
      {2008, 3, 31, "March 2008", "Adar I-Adar II 5768"},
      {2014, 2, 28, "February 2014", "Adar I 5774"},
      {1600, 1, 31, "January 1600", "Tevet-Shevat 5360"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.header);
    // The Gregorian header reads the first day only; the Hebrew header needs the last day as well,
    // built from row.days.
    const CalendarDay first = dayOf(row.year, row.month, 1);
    EXPECT_EQ(monthHeaderText(first), row.header);
    EXPECT_EQ(hebrewHeaderText(first, dayOf(row.year, row.month, row.days)), row.hebrew);
  }
}

// The months and the years in Hebrew letters, the years without their thousands in the 5000s and
// with them from 6000 on; the Gregorian header stays English.
TEST(MonthText, HebrewHeadersInHebrewLetters) {
  struct Row {
    int32_t year, month, days;
    const char* hebrew;
  };
  // The last rows cross the thousand. September 2239 runs from 5999 to 6000, written "ו׳ אלפים";
  // September 2240 runs from 6000 to 6001; and December 2500 falls in 6261, written with its
  // thousands.
  const Row rows[] = {
      {2026, 12, 31, "כסלו-טבת תשפ״ז"},
      {2026, 9, 30, "אלול-תשרי תשפ״ו-תשפ״ז"},
      {2008, 3, 31, "אדר א׳-אדר ב׳ תשס״ח"},
      {2014, 4, 30, "ניסן תשע״ד"},
      {1600, 1, 31, "טבת-שבט ש״ס"},
      {2239, 9, 30, "אלול-תשרי תתקצ״ט-ו׳ אלפים"},
      {2240, 9, 30, "אלול-תשרי ו׳ אלפים-ו׳א׳"},
      {2500, 12, 31, "כסלו-טבת ו׳רס״א"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.hebrew);
    const CalendarDay first = dayOf(row.year, row.month, 1, kHebrew);
    // Hebrew letters change only the Hebrew header, so the Gregorian one must match the plain
    // day's.
    EXPECT_EQ(monthHeaderText(first), monthHeaderText(dayOf(row.year, row.month, 1)));
    EXPECT_EQ(hebrewHeaderText(first, dayOf(row.year, row.month, row.days, kHebrew)), row.hebrew);
  }
}

// What a box shows below its dates: each name of the day on a line of its own, in its kind, the
// user's dates, then the Omer; Lag B'Omer once.
TEST(MonthText, BoxLinesBelowTheDates) {
  // Died on the evening of 10 April 2020, 17 Nisan 5780.
  const DateEntry shlomo{DateKind::Yahrzeit, "Shlomo", GregorianDate{2020, 4, 10}, true};
  // Both entries fall on 30 Kislev, which in 5787 is 10 December 2026, the day of the last row.
  const DateEntry david{DateKind::Birthday, "David", HebrewDate{5750, Kislev, 30}, false};
  const DateEntry wedding{DateKind::Anniversary, "Wedding", HebrewDate{5785, Kislev, 30}, false};
  // The lists are named because Row holds a reference to one of them; they must outlive rows and
  // the loop.
  const std::vector<const DateEntry*> none;
  const std::vector<const DateEntry*> onPesach{&shlomo};
  const std::vector<const DateEntry*> both{&david, &wedding};
  struct Row {
    const char* what;
    CalendarDay day;
    const std::vector<const DateEntry*>& entries;
    std::vector<BoxLine> lines;
  };
  // The rows fix the order: holidays before quiet names, then the user's dates, then the Omer. Lag
  // B'Omer appears once, as the Omer's line without More days and as a holiday with it.
  const Row rows[] = {
      {"a plain day", dayOf(2026, 12, 14), none, {}},
      {"without More days one name", dayOf(2026, 12, 10), none, {{"Chanukah", kHoliday}}},
      {"Chanukah and Rosh Chodesh Tevet",
       dayOf(2026, 12, 10, kMoreDays),
       none,
       {{"Chanukah", kHoliday}, {"Rosh Chodesh Tevet", kQuiet}}},
      {"Shabbat Shekalim and Rosh Chodesh Adar",
       dayOf(2021, 2, 13, kMoreDays),
       none,
       {{"Shabbat Shekalim", kQuiet}, {"Rosh Chodesh Adar", kQuiet}}},
      {"Shabbos in the Ashkenazi names",
       dayOf(2021, 2, 13, {.names = NameForm::Ashkenazi, .moreDays = true}),
       none,
       {{"Shabbos Shekalim", kQuiet}, {"Rosh Chodesh Adar", kQuiet}}},
      {"Erev Tisha B'av and Shabbat Chazon",
       dayOf(2021, 7, 17, kMoreDays),
       none,
       {{"Erev Tisha B'av", kHoliday}, {"Shabbat Chazon", kQuiet}}},
      {"a holiday above the Omer",
       dayOf(2026, 4, 4, kMoreDays),
       none,
       {{"Chol Hamoed Pesach", kHoliday}, {"Omer 2", kOmer}}},
      {"Lag B'Omer is the Omer's line without More days",
       dayOf(2026, 5, 5),
       none,
       {{"Lag B'Omer", kOmer}}},
      {"and said once with it", dayOf(2026, 5, 5, kMoreDays), none, {{"Lag B'Omer", kHoliday}}},
      {"in Hebrew letters too",
       dayOf(2026, 5, 5, kHebrewMoreDays),
       none,
       {{"ל״ג בעומר", kHoliday}}},
      {"the Omer in Hebrew letters",
       dayOf(2026, 4, 4, kHebrew),
       none,
       {{"חול המועד פסח", kHoliday}, {"ב׳ בעומר", kOmer}}},
      {"the user's dates between the names and the Omer",
       dayOf(2026, 4, 4),
       onPesach,
       {{"Chol Hamoed Pesach", kHoliday}, {"Yahrzeit: Shlomo", kMyDate}, {"Omer 2", kOmer}}},
      {"the user's dates in Hebrew letters",
       dayOf(2026, 12, 10, kHebrewMoreDays),
       both,
       {{"חנוכה", kHoliday},
        {"ראש חודש טבת", kQuiet},
        {"יום הולדת: David", kMyDate},
        {"יום שנה: Wedding", kMyDate}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // No sun times are passed, so no sun line can appear among the box lines.
    EXPECT_EQ(dayBoxLines(row.day, itemsOf(row.day, row.entries)), row.lines);
  }
}

// The detail line of the program lists no names; with More days, or with the user's dates on the
// day, it lists them all, as a box may be too small for them.
TEST(MonthText, DetailLinesWithTheNamesAndDatesOfADay) {
  // Both died on the evening of 12 March 1998, 14 Adar 5758: the yahrzeit is 15 Adar.
  const DateEntry miriam{DateKind::Yahrzeit, "Miriam", GregorianDate{1998, 3, 12}, true};
  // A Hebrew name in an entry whose text starts with a Latin letter. The detail line wraps all of
  // "Yahrzeit: משה" in the left-to-right isolate U+2066 … U+2069 rather than isolating the name
  // alone.
  const DateEntry moshe{DateKind::Yahrzeit, "משה", GregorianDate{1998, 3, 12}, true};
  const std::vector<const DateEntry*> none;
  const std::vector<const DateEntry*> mine{&miriam};
  const std::vector<const DateEntry*> hebrewName{&moshe};
  // Every expected detail ends with this, because each row passes "6:30/16:33" and "Jerusalem,
  // Israel".
  const std::string sun = " - Sunrise/Sunset: 6:30/16:33 - Location: Jerusalem, Israel";
  struct Row {
    CalendarDay day;
    const std::vector<const DateEntry*>& entries;
    std::string detail;
  };
  // Without More days and without the user's dates, no names are listed: 10 December shows no
  // Chanukah. With kMoreDays, or with a user's date as on 5 March 2007, the names follow the
  // Hebrew date, joined by "; ". On 14 December there are none to list.
  const Row rows[] = {
      {dayOf(2026, 12, 10), none, " Thursday, December 10, 2026 - 30 Kislev 5787" + sun},
      {dayOf(2026, 12, 10, kMoreDays), none,
       " Thursday, December 10, 2026 - 30 Kislev 5787 - Chanukah; Rosh Chodesh Tevet" + sun},
      {dayOf(2026, 12, 14, kMoreDays), none, " Monday, December 14, 2026 - 4 Tevet 5787" + sun},
      {dayOf(2007, 3, 5), mine,
       " Monday, March 5, 2007 - 15 Adar 5767 - Shushan Purim; "
       "Yahrzeit: Miriam" +
           sun},
      {dayOf(2007, 3, 5), hebrewName,
       " Monday, March 5, 2007 - 15 Adar 5767 - Shushan Purim; " + std::string("\u2066") +
           "Yahrzeit: משה" + "\u2069" + sun},
      {dayOf(2007, 3, 3, kHebrew), none,
       " Saturday, March 3, 2007 - " + isolated("י״ג אדר תשס״ז") + sun},
      {dayOf(2026, 12, 10, kHebrewMoreDays), none,
       " Thursday, December 10, 2026 - " + isolated("ל׳ כסלו תשפ״ז") + " - " + isolated("חנוכה") +
           "; " + isolated("ראש חודש טבת") + sun},
      {dayOf(2007, 3, 5, kHebrew), mine,
       " Monday, March 5, 2007 - " + isolated("ט״ו אדר תשס״ז") + " - " + isolated("שושן פורים") +
           "; " + isolated("יארצייט: Miriam") + sun},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.detail);
    EXPECT_EQ(
        dayDetailText(row.day, itemsOf(row.day, row.entries, "6:30/16:33"), "Jerusalem, Israel"),
        row.detail);
  }
  // dayDatesText is the detail line's dates alone, without the leading space, with the Hebrew date
  // isolated.
  EXPECT_EQ(dayDatesText(dayOf(2026, 12, 13, kHebrew)),
            "Sunday, December 13, 2026 - " + isolated("ג׳ טבת תשפ״ז"));
}

TEST(MonthText, BoxAndDetailLinesOfADay) {
  struct Row {
    int32_t year, month, day;
    const char* sunTimes;
    const char* place;
    const char* box;
    const char* detail;
  };
  // The box gives the Hebrew month, then the day ("Adar 13"); the detail gives day, month and
  // year. In a leap year the month is Adar I.
  const Row rows[] = {
      {2007, 3, 3, "6:06/17:36", "Jerusalem, Israel", "Adar 13",
       " Saturday, March 3, 2007 - 13 Adar 5767 - Sunrise/Sunset: 6:06/17:36 - Location: "
       "Jerusalem, Israel"},
      {2008, 2, 20, "6:18/17:27", "Jerusalem, Israel", "Adar I 14",
       " Wednesday, February 20, 2008 - 14 Adar I 5768 - Sunrise/Sunset: 6:18/17:27 - Location: "
       "Jerusalem, Israel"},
      // No places loaded: no sun times and no name.
      {2007, 12, 21, "--:--/--:--", "", "Tevet 12",
       " Friday, December 21, 2007 - 12 Tevet 5768 - Sunrise/Sunset: --:--/--:-- - Location: "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.box);
    const CalendarDay day = dayOf(row.year, row.month, row.day);
    EXPECT_EQ(boxHebrewDateText(day), row.box);
    EXPECT_EQ(dayDetailText(day, itemsOf(day, {}, row.sunTimes), row.place), row.detail);
  }
}

// All a box says, for a screen reader: the holiday and the Omer after the dates.
TEST(MonthText, SpokenDayAndMonth) {
  struct Row {
    int32_t year, month, day;
    const char* spoken;
  };
  // The spoken text is the detail line without its leading space. It adds the holiday and the Omer
  // even without More days: 4 April 2007 says "Pesach - Omer 1".
  const Row rows[] = {
      {2007, 3, 3,
       "Saturday, March 3, 2007 - 13 Adar 5767 - Sunrise/Sunset: 6:06/17:36 - Location: "
       "Jerusalem, Israel"},
      {2007, 3, 4,
       "Sunday, March 4, 2007 - 14 Adar 5767 - Purim - Sunrise/Sunset: 6:06/17:36 - Location: "
       "Jerusalem, Israel"},
      {2007, 4, 4,
       "Wednesday, April 4, 2007 - 16 Nisan 5767 - Pesach - Omer 1 - Sunrise/Sunset: 6:06/17:36 - "
       "Location: Jerusalem, Israel"},
      {2007, 4, 11,
       "Wednesday, April 11, 2007 - 23 Nisan 5767 - Omer 8 - Sunrise/Sunset: 6:06/17:36 - "
       "Location: Jerusalem, Israel"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.spoken);
    const CalendarDay day = dayOf(row.year, row.month, row.day);
    // Each row gets the same sun text, so these rows check how the text is put together, not the
    // day's real sun times.
    EXPECT_EQ(daySpokenText(day, itemsOf(day, {}, "6:06/17:36"), "Jerusalem, Israel"), row.spoken);
  }
  const CalendarDay chanukah(12, 10, 2026, Rules{.moreDays = true});
  EXPECT_EQ(daySpokenText(chanukah, itemsOf(chanukah, {}, "6:30/16:33"), "Jerusalem, Israel"),
            "Thursday, December 10, 2026 - 30 Kislev 5787 - Chanukah; Rosh Chodesh Tevet - "
            "Sunrise/Sunset: 6:30/16:33 - Location: Jerusalem, Israel");
  // Speech reads in logical order: the Hebrew runs need no isolates.
  const CalendarDay hebrew = dayOf(2026, 12, 10, kHebrewMoreDays);
  // In speech, unlike the detail line, the Hebrew runs come with no U+2067 or U+2069 around them.
  EXPECT_EQ(daySpokenText(hebrew, itemsOf(hebrew, {}, "6:30/16:33"), "Jerusalem, Israel"),
            "Thursday, December 10, 2026 - ל׳ כסלו תשפ״ז - חנוכה; ראש חודש טבת - "
            "Sunrise/Sunset: 6:30/16:33 - Location: Jerusalem, Israel");
  const DateEntry miriam{DateKind::Yahrzeit, "Miriam", GregorianDate{1998, 3, 12}, true};
  const std::vector<const DateEntry*> mine{&miriam};
  // A user's date joins the holiday with "; " as the same part of the line.
  EXPECT_EQ(daySpokenText(dayOf(2007, 3, 5), itemsOf(dayOf(2007, 3, 5), mine, "6:04/17:38"),
                          "Jerusalem, Israel"),
            "Monday, March 5, 2007 - 15 Adar 5767 - Shushan Purim; Yahrzeit: Miriam - "
            "Sunrise/Sunset: 6:04/17:38 - Location: Jerusalem, Israel");
  // The month's spoken text is its Gregorian header, a comma, then the Hebrew header of its first
  // and last days.
  EXPECT_EQ(monthSpokenText(dayOf(2007, 2, 1), dayOf(2007, 2, 28)),
            "February 2007, Shevat-Adar 5767");
  EXPECT_EQ(monthSpokenText(dayOf(2007, 9, 1), dayOf(2007, 9, 30)),
            "September 2007, Elul-Tishri 5767-5768");
}

// The day's line names the fast whose times it gives; a name in Hebrew letters keeps its order
// between isolates inside the English line.
TEST(MonthText, HolyTimesNameTheirFast) {
  // The second fast name is Hebrew, written as escapes. Each time it occurs it is expected between
  // U+2067 and U+2069, while "begins" and "ends" stay English and unisolated.
  const struct {
    std::string_view fast;
    std::string expected;
  } cases[] = {
      {"Tzom Tevet", "Tzom Tevet begins 5:12; Tzom Tevet ends 17:41"},
      {"\u05e2\u05e9\u05e8\u05d4 \u05d1\u05d8\u05d1\u05ea",
       "\u2067\u05e2\u05e9\u05e8\u05d4 \u05d1\u05d8\u05d1\u05ea\u2069 begins 5:12; "
       "\u2067\u05e2\u05e9\u05e8\u05d4 \u05d1\u05d8\u05d1\u05ea\u2069 ends 17:41"},
  };
  for (const auto& row : cases) {
    // Both items carry the same fast, so the name is said with the begin time and again with the
    // end time.
    std::vector<DayItem> items(2);
    items[0].kind = DayItemKind::FastBegins;
    items[0].text = "5:12";
    items[1].kind = DayItemKind::FastEnds;
    items[1].text = "17:41";
    for (DayItem& item : items) item.fast = row.fast;
    EXPECT_EQ(holyTimesText(items), row.expected);
  }
}

// A Hebrew window's own words: the dates as a Hebrew sentence, the detail line's words, the holy
// times' names, the fast in Hebrew letters, and the header's Gregorian month.
TEST(MonthText, AHebrewWindowsWordsAreHebrew) {
  const CalendarDay shabbat = dayOf(2007, 3, 3, kHebrew);
  // In Hebrew the Gregorian month's name is Hebrew too, but the year keeps its digits.
  EXPECT_EQ(monthHeaderText(shabbat, Language::Hebrew), "מרץ 2007");
  EXPECT_EQ(dayDatesText(shabbat, Language::Hebrew),
            "יום שבת, 3 במרץ 2007 - " + isolated("י״ג אדר תשס״ז"));
  // The fifth argument is shown translated, in parentheses after the sun times. The place name is
  // kept as given.
  EXPECT_EQ(dayDetailText(shabbat, itemsOf(shabbat, {}, "6:06/17:36"), "Jerusalem, Israel",
                          " (standard time: zone unknown)", false, Language::Hebrew),
            " יום שבת, 3 במרץ 2007 - " + isolated("י״ג אדר תשס״ז") +
                " - זריחה/שקיעה: 6:06/17:36 (שעון חורף: אזור הזמן אינו ידוע) - מקום: Jerusalem, "
                "Israel");
  // The items carry the English name "Tzom Tevet", yet the Hebrew line shows the fast's Hebrew
  // name in an isolate, and candle lighting needs no fast.
  std::vector<DayItem> items(3);
  items[0].kind = DayItemKind::CandleLighting;
  items[0].text = "16:15";
  items[1].kind = DayItemKind::FastBegins;
  items[1].text = "5:12";
  items[1].fast = "Tzom Tevet";
  items[2].kind = DayItemKind::FastEnds;
  items[2].text = "17:41";
  items[2].fast = "Tzom Tevet";
  EXPECT_EQ(holyTimesText(items, Language::Hebrew), "הדלקת נרות 16:15; תחילת " +
                                                        isolated("עשרה בטבת") + " 5:12; סוף " +
                                                        isolated("עשרה בטבת") + " 17:41");
  // Only the HolyTime lines are kept. They use short words, so "Tzom Tevet begins" becomes "צום
  // 5:12".
  std::vector<std::string> boxTimes;
  for (const BoxLine& line : dayBoxLines(shabbat, items, Language::Hebrew))
    if (line.kind == BoxLineKind::HolyTime) boxTimes.push_back(line.text);
  EXPECT_EQ(boxTimes, (std::vector<std::string>{"נרות 16:15", "צום 5:12", "סוף 17:41"}));
}

// The chosen cycles' readings: a short line each at the foot of the box, and at the end of the
// detail line and the spoken text by the cycles' full titles.
TEST(MonthText, TheDailyLearningInTheBoxAndTheDetailLine) {
  // Two cycles are chosen, so each day gets one reading line for each.
  LearningCycles cycles;
  cycles.add(LearningCycle::DafYomi);
  cycles.add(LearningCycle::RambamOneChapter);
  const auto learningItems = [&cycles](const CalendarDay& day) {
    // No user entries; only the day's names and the learning readings of the chosen cycles are
    // found.
    DayItems source({.hebrewDate = false, .portion = false, .learning = cycles}, {});
    const std::span<const DayItem> found = source.on(day);
    std::vector<DayItem> items(found.begin(), found.end());
    DayItem& sun = items.emplace_back();
    sun.kind = DayItemKind::SunTimes;
    sun.text = "5:42/17:48";
    return items;
  };
  // 3 March 2026 is 14 Adar 5786, Purim, without More days.
  const CalendarDay day = dayOf(2026, 3, 3);  // Purim
  const std::vector<DayItem> items = learningItems(day);
  // The box shows Purim and then the readings at its foot, each under a short title such as "Daf".
  EXPECT_EQ(dayBoxLines(day, items),
            (std::vector<BoxLine>{{"Purim", kHoliday},
                                  {"Daf: Menachot 51", BoxLineKind::Learning},
                                  {"Rambam: Human Dispositions 7", BoxLineKind::Learning}}));
  // Without More days and with no user dates, the detail line leaves Purim out. The readings come
  // last, after the place, under the cycles' full titles such as "Daf Yomi".
  EXPECT_EQ(dayDetailText(day, items, "Jerusalem, Israel"),
            " Tuesday, March 3, 2026 - 14 Adar 5786 - Sunrise/Sunset: 5:42/17:48 - Location: "
            "Jerusalem, Israel - Daf Yomi: Menachot 51; Rambam: Human Dispositions 7");
  // The spoken text names Purim, as speech always gives the holiday, and ends with the same
  // readings as the detail line.
  EXPECT_EQ(daySpokenText(day, items, "Jerusalem, Israel"),
            "Tuesday, March 3, 2026 - 14 Adar 5786 - Purim - Sunrise/Sunset: 5:42/17:48 - "
            "Location: Jerusalem, Israel - Daf Yomi: Menachot 51; Rambam: Human Dispositions 7");
  const CalendarDay hebrew = dayOf(2026, 3, 3, kHebrew);
  const std::vector<DayItem> hebrewItems = learningItems(hebrew);
  EXPECT_EQ(dayBoxLines(hebrew, hebrewItems),
            (std::vector<BoxLine>{{"פורים", kHoliday},
                                  {"דף: מנחות נ״א", BoxLineKind::Learning},
                                  {"רמב״ם: הלכות דעות ז׳", BoxLineKind::Learning}}));
  // In Hebrew, each reading is isolated on its own, and the "; " between them stays outside both
  // isolates.
  EXPECT_EQ(dayDetailText(hebrew, hebrewItems, "Jerusalem, Israel"),
            " Tuesday, March 3, 2026 - " + isolated("י״ד אדר תשפ״ו") +
                " - Sunrise/Sunset: 5:42/17:48 - Location: Jerusalem, Israel - " +
                isolated("דף יומי: מנחות נ״א") + "; " + isolated("רמב״ם: הלכות דעות ז׳"));
}

}  // namespace
}  // namespace tevorin
