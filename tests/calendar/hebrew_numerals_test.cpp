// Hebrew numerals against a table of days, numbers and years, read back as written and as people
// type them, and what is none refused.
#include "calendar/hebrew_numerals.h"

#include <gtest/gtest.h>

#include <string>

namespace tevorin {
namespace {

// The table is indexed by day minus one, so days[0] is day 1 and days[29] is day 30; 15 and 16 are
// written ט״ו and ט״ז rather than as ten plus five or six.
TEST(HebrewNumerals, DaysOfTheMonth) {
  const char* days[] = {"א׳",  "ב׳",  "ג׳",  "ד׳",  "ה׳",  "ו׳",  "ז׳",  "ח׳",  "ט׳",  "י׳",
                        "י״א", "י״ב", "י״ג", "י״ד", "ט״ו", "ט״ז", "י״ז", "י״ח", "י״ט", "כ׳",
                        "כ״א", "כ״ב", "כ״ג", "כ״ד", "כ״ה", "כ״ו", "כ״ז", "כ״ח", "כ״ט", "ל׳"};
  for (int32_t day = 1; day <= 30; ++day) {
    EXPECT_EQ(hebrewNumeral(day), days[day - 1]) << day;
  }
}

// A year string of "" means the row is a plain number whose year form is not checked.
TEST(HebrewNumerals, NumbersAndYears) {
  struct Row {
    int32_t number;
    const char* numeral;
    const char* year;
  };
  const Row rows[] = {
      {33, "ל״ג", ""},
      {49, "מ״ט", ""},
      {115, "קט״ו", ""},
      {316, "שט״ז", ""},
      {400, "ת׳", ""},
      {900, "תת״ק", ""},
      // The years the program shows, 5360 to 6261, and those around the thousands.
      {5360, "ה׳ש״ס", "ש״ס"},
      {5744, "ה׳תשמ״ד", "תשמ״ד"},
      {5780, "ה׳תש״פ", "תש״פ"},
      {5787, "ה׳תשפ״ז", "תשפ״ז"},
      {5715, "ה׳תשט״ו", "תשט״ו"},
      {5001, "ה׳א׳", "א׳"},
      {5999, "ה׳תתקצ״ט", "תתקצ״ט"},
      {5000, "ה׳", "ה׳ אלפים"},
      {6000, "ו׳", "ו׳ אלפים"},
      {13000, "יג׳", "יג׳ אלפים"},
      {6001, "ו׳א׳", "ו׳א׳"},
      {6261, "ו׳רס״א", "ו׳רס״א"},
      {4999, "ד׳תתקצ״ט", "ד׳תתקצ״ט"},
      {13760, "יג׳תש״ס", "יג׳תש״ס"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(hebrewNumeral(row.number), row.numeral) << row.number;
    // The year form drops the thousands letter only for 5001 to 5999, keeps it for other years,
    // and adds the word אלפים after a whole thousand.
    if (*row.year != '\0') {
      EXPECT_EQ(hebrewYearNumeral(row.number), row.year) << row.number;
    }
  }
  // Zero and negative numbers have no numeral and give an empty string.
  EXPECT_EQ(hebrewNumeral(0), "");
  EXPECT_EQ(hebrewNumeral(-5), "");
}

TEST(HebrewNumerals, EveryNumeralReadsBack) {
  // ASSERT stops at the first number that fails to read back, so one fault does not flood the
  // output.
  for (int32_t number = 1; number < 1000; ++number) {
    ASSERT_EQ(hebrewNumeralValue(hebrewNumeral(number)), number) << hebrewNumeral(number);
  }
  // Year forms without a thousands letter, such as ש״ס, must read back as 5360, so hebrewYearValue
  // supplies the fifth thousand itself.
  for (int32_t year = 3761; year <= 13760; ++year) {
    ASSERT_EQ(hebrewYearValue(hebrewYearNumeral(year)), year) << hebrewYearNumeral(year);
  }
}

TEST(HebrewNumerals, ReadsWhatPeopleType) {
  struct Row {
    const char* text;
    int32_t value;
  };
  // ASCII quotes stand for gershayim and geresh, the marks may be left out, and the final ך counts
  // 20 like כ; hebrewNumeralValue also takes a thousands prefix, as in ו'א' for 6001.
  const Row rows[] = {
      {"כ\"ה", 25}, {"א'", 1},  {"כה", 25},   {"טו", 15},     {"תשפז", 787},
      {"ל׳", 30},   {"ך׳", 20}, {"תשף", 780}, {"ו'א'", 6001}, {"ה׳תשפ״ז", 5787},
  };
  for (const Row& row : rows) EXPECT_EQ(hebrewNumeralValue(row.text), row.value) << row.text;
  EXPECT_EQ(hebrewYearValue("תשפ״ז"), 5787);
  EXPECT_EQ(hebrewYearValue("ה׳תשפ״ז"), 5787);
  EXPECT_EQ(hebrewYearValue("ו׳א׳"), 6001);
  // Whole thousands with the word written out, the geresh typed or left out.
  EXPECT_EQ(hebrewYearValue("ו׳ אלפים"), 6000);
  EXPECT_EQ(hebrewYearValue("ו' אלפים"), 6000);
  EXPECT_EQ(hebrewYearValue("ה אלפים"), 5000);
  // Refused: the word alone, no space after the geresh, gershayim in place of geresh, more than
  // one letter before the word, and a remainder after the thousands.
  for (const char* text :
       {"אלפים", " אלפים", "ו׳אלפים", "ו״ אלפים", "ט״ו אלפים", "יה אלפים", "ו׳א׳ אלפים"})
    EXPECT_EQ(hebrewYearValue(text), std::nullopt) << text;
}

TEST(HebrewNumerals, RefusesWhatIsNoNumeral) {
  // Refused: marks alone, יה and יו (written ט״ו and ט״ז instead), letters out of descending order
  // or repeated, marks in the wrong place or doubled, Latin letters and digits, a space inside,
  // and two thousands prefixes.
  for (const char* text : {"", "׳", "״", "יה", "יו", "בא", "אא", "כ״ה״", "כה׳", "תש״פז", "abc",
                           "25", "כ ה", "א׳׳", "תתתת", "״א", "ב׳ה׳תשפ״ז"}) {
    EXPECT_EQ(hebrewNumeralValue(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace tevorin
