// Typed dates in every spelling the program accepts, the faults it names, and every shown day
// read back as itself.
#include "calendar/date_parsing.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calendar/date_text.h"

namespace tevorin {
namespace {

// Returns "read" when parsing succeeds. Otherwise it returns the fault's English what(), or its
// text in the given language.
std::string fault(std::string_view text, std::optional<Language> language = std::nullopt) {
  try {
    // The parsed value is discarded; only whether it throws, and what it throws, matters here.
    parseDate(text);
  } catch (const DateTextError& error) {
    return language ? error.textIn(*language) : error.what();
  }
  return "read";
}

// The rows vary letter case, blanks and tabs, leading zeros, and alternative month spellings. They
// write Adar as "I/1" or "II/2", and give Hebrew-letter days and years with or without punctuation
// marks or a thousands letter. They also cover a "ב" prefix, digit days with Hebrew months, the
// served range's ends, and text pasted with direction marks, odd spaces, vowel points or
// cantillation.
TEST(DateParsing, HebrewDatesInEveryAcceptedSpelling) {
  struct Row {
    const char* text;
    HebrewDate date;
  };
  const Row rows[] = {
      {"3 Tevet 5787", {5787, Tevet, 3}},
      {"3 teves 5787", {5787, Tevet, 3}},
      {"  3\tTEVET   5787 ", {5787, Tevet, 3}},
      {"03 Tevet 5787", {5787, Tevet, 3}},
      {"30 Cheshvan 5780", {5780, Heshvan, 30}},
      {"30 Marcheshvan 5780", {5780, Heshvan, 30}},
      {"1 Tishrei 5787", {5787, Tishri, 1}},
      {"15 Shvat 5786", {5786, Shevat, 15}},
      {"14 Adar 5785", {5785, Adar, 14}},
      {"14 Adar I 5784", {5784, Adar, 14}},
      {"14 Adar 1 5784", {5784, Adar, 14}},
      {"14 adar ii 5784", {5784, AdarII, 14}},
      {"14 Adar 2 5784", {5784, AdarII, 14}},
      {"5 Iyyar 5708", {5708, Iyar, 5}},
      {"9 Av 5785", {5785, Av, 9}},
      {"כ״ה כסלו תשפ״ז", {5787, Kislev, 25}},
      {"כה כסלו תשפז", {5787, Kislev, 25}},
      {"כ\"ה כסלו ה'תשפ\"ז", {5787, Kislev, 25}},
      {"י״ד אדר ב׳ תשפ״ד", {5784, AdarII, 14}},
      {"א׳ תשרי ו׳א׳", {6001, Tishri, 1}},
      {"25 כסלו 5787", {5787, Kislev, 25}},
      {"18 Tevet 3761", {3761, Tevet, 18}},
      {"28 Heshvan 13760", {13760, Heshvan, 28}},
      {"9 Menachem Av 5787", {5787, Av, 9}},
      {"ו׳ טבת ו׳ אלפים", {6000, Tevet, 6}},
      {"י׳ טבת ה' אלפים", {5000, Tevet, 10}},
      // Of the month: the prefix ב.
      {"ט״ו בשבט תשפ״ז", {5787, Shevat, 15}},
      {"ט׳ באב תשפ״ז", {5787, Av, 9}},
      {"ט׳ במנחם אב תשפ״ז", {5787, Av, 9}},
      {"י״ד באדר ב׳ תשפ״ד", {5784, AdarII, 14}},
      // Copied from web pages: direction marks, no-break spaces, vowel points and cantillation.
      {"\u200Fכ״ה כסלו תשפ״ז\u200F", {5787, Kislev, 25}},
      {"\u200E3\u00A0Tevet\u00A05787\u200E", {5787, Tevet, 3}},
      {"\u2067כ״ה\u202Fכסלו תשפ״ז\u2069", {5787, Kislev, 25}},
      {"כ״ה כִּסְלֵו תשפ״ז", {5787, Kislev, 25}},
      {"ט״ו בִּשְׁבָט תשפ״ז", {5787, Shevat, 15}},
      {"כ״ה כִּסְלֵ֑ו תשפ״ז", {5787, Kislev, 25}},
  };
  // parseHebrewDate and the general parseDate must agree. parseDate returns a variant, which
  // std::get checks holds a HebrewDate.
  for (const Row& row : rows) {
    EXPECT_EQ(parseHebrewDate(row.text), row.date) << row.text;
    EXPECT_EQ(std::get<HebrewDate>(parseDate(row.text)), row.date) << row.text;
  }
}

TEST(DateParsing, GregorianDates) {
  EXPECT_EQ(std::get<GregorianDate>(parseDate("2026-12-13")), (GregorianDate{2026, 12, 13}));
  // Surrounding blanks and unpadded month and day are accepted in the ISO form.
  EXPECT_EQ(std::get<GregorianDate>(parseDate(" 0001-1-1 ")), (GregorianDate{1, 1, 1}));
  const CalendarDay day = parseDay("2026-12-13", Rules{true, NameForm::Ashkenazi});
  EXPECT_EQ(hebrewDateText(day), "3 Tevet 5787");
  EXPECT_TRUE(day.inIsrael());
  // With no Rules given, parseDay still reads a Hebrew date into the matching Gregorian day.
  EXPECT_EQ(parseDay("3 Tevet 5787").gregorianDate(), (GregorianDate{2026, 12, 13}));
}

// Each message quotes the input and names the specific fault: the month's length, the spelling,
// the mismatch between leap and common years, the form, a bad year, or the range. A zero day fails
// on form, not on the month's length. Year limits (3761 to 13760) are checked separately from the
// served days, 18 Tevet 3761 to 28 Heshvan 13760. An overflowing digit string is reported as out
// of range.
TEST(DateParsing, FaultsAreNamed) {
  struct Row {
    const char* text;
    const char* fault;
  };
  const Row rows[] = {
      {"31 Tishri 5787", "'31 Tishri 5787': Tishri 5787 has 30 days"},
      {"30 Tevet 5787", "'30 Tevet 5787': Tevet 5787 has 29 days"},
      {"30 Heshvan 5781", "'30 Heshvan 5781': Heshvan 5781 has 29 days"},
      {"30 Adar 5785", "'30 Adar 5785': Adar 5785 has 29 days"},
      {"30 Adar II 5784", "'30 Adar II 5784': Adar II 5784 has 29 days"},
      {"3 Tevez 5787", "'3 Tevez 5787': 'Tevez' is not the name of a Hebrew month"},
      {"3 Rosh Chodesh Tevet 5787",
       "'3 Rosh Chodesh Tevet 5787': 'Rosh Chodesh Tevet' is not the name of a Hebrew month"},
      {"14 Adar 5784", "'14 Adar 5784': 5784 is a leap year, with Adar I and Adar II"},
      {"14 Adar I 5785", "'14 Adar I 5785': 5785 is a common year, with one Adar"},
      {"14 Adar II 5785", "'14 Adar II 5785': 5785 is a common year, with one Adar"},
      {"0 Tevet 5787", "'0 Tevet 5787' is not a Hebrew date of the form D MONTH YYYY"},
      {"Tevet 3 5787", "'Tevet 3 5787' is not a Hebrew date of the form D MONTH YYYY"},
      {"3 Tevet", "'3 Tevet' is not a Hebrew date of the form D MONTH YYYY"},
      {"3 Tevet 5787x",
       "'3 Tevet 5787x': '5787x' is not a year: digits (5787) or Hebrew letters (תשפ״ז)"},
      {"1 Tevet abc",
       "'1 Tevet abc': 'abc' is not a year: digits (5787) or Hebrew letters (תשפ״ז)"},
      {"3 בטבט תשפ״ז", "'3 בטבט תשפ״ז': 'בטבט' is not the name of a Hebrew month"},
      {"3 בTevet 5787", "'3 בTevet 5787': 'בTevet' is not the name of a Hebrew month"},
      {"3 Tevet 3000", "'3 Tevet 3000': the year must lie within 3761..13760"},
      {"3 Tevet 99999999999", "'3 Tevet 99999999999': the year must lie within 3761..13760"},
      {"1 Tishri 3761",
       "'1 Tishri 3761' lies outside the days the program knows, 18 Tevet 3761 to 28 Heshvan "
       "13760"},
      {"29 Heshvan 13760",
       "'29 Heshvan 13760' lies outside the days the program knows, 18 Tevet 3761 to 28 Heshvan "
       "13760"},
      {"2026-02-30", "'2026-02-30' is not a date of the calendar"},
      {"2026/12/13", "'2026/12/13' is not a date of the form YYYY-MM-DD or D MONTH YYYY"},
      {"10000-01-01", "'10000-01-01': the year must lie within 1..9999"},
      {"tomorrow", "'tomorrow' is not a date of the form YYYY-MM-DD or D MONTH YYYY"},
      {"", "'' is not a date of the form YYYY-MM-DD or D MONTH YYYY"},
  };
  // An input that parses would return "read" and fail the comparison, so every row must throw.
  for (const Row& row : rows) EXPECT_EQ(fault(row.text), row.fault);
}

// A Hebrew window says each fault in Hebrew, quoting the text as typed; English is what() itself.
TEST(DateParsing, FaultsAreNamedInTheWindowsLanguage) {
  const struct {
    const char* text;
    const char* hebrew;
  } rows[] = {
      // The month in Hebrew letters, whatever the name typed.
      {"31 Tishri 5787", "'\u206831 Tishri 5787\u2069': בתשרי 5787 יש 30 ימים"},
      {"30 Teves 5787", "'\u206830 Teves 5787\u2069': בטבת 5787 יש 29 ימים"},
      {"3 Tevez 5787", "'\u20683 Tevez 5787\u2069': '\u2068Tevez\u2069' אינו שם של חודש עברי"},
      {"14 Adar 5784", "'\u206814 Adar 5784\u2069': 5784 היא שנה מעוברת, ובה אדר א׳ ואדר ב׳"},
      {"14 Adar I 5785", "'\u206814 Adar I 5785\u2069': 5785 היא שנה פשוטה, ובה אדר אחד"},
      {"3 Tevet", "'\u20683 Tevet\u2069' אינו תאריך עברי בצורה יום חודש שנה (3 Tevet 5787)"},
      {"1 Tevet abc",
       "'\u20681 Tevet abc\u2069': '\u2068abc\u2069' אינו שנה: ספרות (5787) או אותיות עבריות "
       "(תשפ״ז)"},
      {"3 Tevet 3000", "'\u20683 Tevet 3000\u2069': השנה צריכה להיות בין 3761 ל-13760"},
      {"1 Tishri 3761",
       "'\u20681 Tishri 3761\u2069' מחוץ לימים שהתוכנה מכירה, מי״ח בטבת 3761 עד כ״ח בחשוון 13760"},
      {"2026-02-30", "'\u20682026-02-30\u2069' אינו תאריך שקיים בלוח"},
      {"2026-2-300", "'\u20682026-2-300\u2069' אינו תאריך בצורה YYYY-MM-DD"},
      {"tomorrow", "'\u2068tomorrow\u2069' אינו תאריך בצורה YYYY-MM-DD או יום חודש שנה"},
  };
  for (const auto& row : rows) {
    // A right-to-left mark keeps the line Hebrew though it opens with the quoted text.
    EXPECT_EQ(fault(row.text, Language::Hebrew), "\u200f" + std::string(row.hebrew));
    // Asking for English must give exactly what() as returned.
    EXPECT_EQ(fault(row.text, Language::English), fault(row.text));
  }
}

// Every day the program shows, written as it writes it, reads back as the same day.
TEST(DateParsing, EveryShownDayRoundTrips) {
  CalendarDay day(1, 1, kFirstShownYear);
  // A second day written with Hebrew names is stepped alongside, so both the Latin-letter and the
  // Hebrew-letter texts are read back.
  CalendarDay hebrew(1, 1, kFirstShownYear, Rules{false, NameForm::Hebrew});
  const CalendarDay last(12, 31, kLastShownYear);
  for (; day.absoluteDay() <= last.absoluteDay(); day.nextDay(), hebrew.nextDay()) {
    // Each day must survive three round trips: its Hebrew text read by parseDay, its Hebrew-letter
    // text read by parseHebrewDate, and its ISO text read by parseGregorianDate.
    ASSERT_EQ(parseDay(hebrewDateText(day)).absoluteDay(), day.absoluteDay())
        << hebrewDateText(day);
    ASSERT_EQ(parseHebrewDate(hebrewDateText(hebrew)), day.hebrewDate()) << hebrewDateText(hebrew);
    ASSERT_EQ(parseGregorianDate(isoDateText(day.gregorianDate())), day.gregorianDate());
  }
}

}  // namespace
}  // namespace tevorin
