// The printed month against known months: its grid, its headers, and the lines of its cells with
// the month page's colours.
#include "views/printed_month.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tevorin {
namespace {

// Builds a month from its first day with the given rules and fixed day items, and hands a fixed
// basis line that the headers test reads back. The cells still open with a Hebrew date ("Kislev
// 21") even though the items are built with hebrewDate false.
PrintedMonth monthOf(int32_t year, int32_t month, Rules rules = {}) {
  CalendarDay cursor(month, 1, year, rules);
  DayItems items({.hebrewDate = false}, {});
  return printedMonth(cursor, items, "Jerusalem, Israel - standard time");
}

std::vector<std::string> textsOf(const PrintedCell& cell) {
  std::vector<std::string> texts;
  for (const PrintedLine& line : cell.lines) texts.push_back(line.text);
  return texts;
}

TEST(PrintedMonth, HasTheRowsAndColumnsItsDaysNeed) {
  struct Row {
    // The first column counts from Sunday as 0. The rows follow from it: 2026-05 starts in column
    // 5 with 31 days, 5 + 31 = 36 places, 6 rows of 7; 2015-02 gives 0 + 28 = 28, exactly 4 rows.
    int32_t year, month, rows, firstColumn, days;
  };
  const Row rows[] = {
      {2015, 2, 4, 0, 28},   // a common February from a Sunday
      {2026, 12, 5, 2, 31},  // from a Tuesday
      {2026, 5, 6, 5, 31},   // from a Friday
      {2027, 1, 6, 5, 31},   // from a Friday
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.year) + "-" + std::to_string(row.month));
    const PrintedMonth month = monthOf(row.year, row.month);
    EXPECT_EQ(month.rows, row.rows);
    // The cells hold only the month's own days, one for each, with no blank cells for the leading
    // columns.
    ASSERT_EQ(month.cells.size(), static_cast<std::size_t>(row.days));
    EXPECT_EQ(month.cells.front().column, row.firstColumn);
    EXPECT_EQ(month.cells.front().row, 0);
    // The last day must sit in the last row, so no row is left empty at the bottom.
    EXPECT_EQ(month.cells.back().row, row.rows - 1);
    for (std::size_t i = 0; i < month.cells.size(); ++i)
      EXPECT_EQ(month.cells[i].day, static_cast<int32_t>(i + 1));
  }
}

// printedMonth moves the cursor past the month it prints, so a following call starts on the next
// month, here across the year's end.
TEST(PrintedMonth, LeavesTheCursorOnTheNextMonth) {
  CalendarDay cursor(12, 1, 2026, {});
  DayItems items({.hebrewDate = false}, {});
  printedMonth(cursor, items, {});
  EXPECT_EQ(cursor.gregorianYear(), 2027);
  EXPECT_EQ(cursor.gregorianMonth(), 1);
  EXPECT_EQ(cursor.gregorianDay(), 1);
}

TEST(PrintedMonth, HeadersAreTheMonthPagesAndTheBasisGiven) {
  const PrintedMonth month = monthOf(2026, 12);
  EXPECT_EQ(month.title, "December 2026");
  // The Hebrew title names every Hebrew month the Gregorian month touches, joined by a hyphen.
  EXPECT_EQ(month.hebrewTitle, "Kislev-Tevet 5787");
  EXPECT_FALSE(month.hebrewTitleRightToLeft);
  EXPECT_EQ(month.basisLine, "Jerusalem, Israel - standard time");
}

TEST(PrintedMonth, CellsCarryTheDaysLinesInTheMonthPagesColours) {
  const PrintedMonth month = monthOf(2026, 12, {.moreDays = true});
  // Saturday 5 December: Chanukah, Shabbat Mevarchim and its molad, the portion.
  const PrintedCell& saturday = month.cells[4];
  EXPECT_EQ(saturday.column, 6);
  EXPECT_TRUE(saturday.shaded);
  ASSERT_EQ(textsOf(saturday),
            (std::vector<std::string>{"Kislev 25", "Chanukah", "Shabbat Mevarchim Chodesh Tevet",
                                      "Molad Tevet: Wednesday 11:11 and 4 chalakim", "Vayeshev"}));
  // Each kind of line keeps its own look: the Hebrew date, the festival, the quieter announcement
  // lines, and the portion in italics.
  EXPECT_EQ(saturday.lines[0].colour, kPrintedHebrewDate);
  EXPECT_EQ(saturday.lines[1].colour, kPrintedHoliday);
  EXPECT_EQ(saturday.lines[2].colour, kPrintedQuietName);
  EXPECT_EQ(saturday.lines[3].colour, kPrintedQuietName);
  EXPECT_TRUE(saturday.lines[4].italic);
  // A named weekday is shaded as the month page shades it, a plain one is not.
  EXPECT_TRUE(month.cells[10].shaded);  // Friday 11 December, Rosh Chodesh and Chanukah
  EXPECT_FALSE(month.cells[0].shaded);
  EXPECT_EQ(textsOf(month.cells[0]), (std::vector<std::string>{"Kislev 21"}));
}

TEST(PrintedMonth, HebrewLettersRunRightToLeft) {
  const PrintedMonth month = monthOf(2026, 12, {.names = NameForm::Hebrew});
  EXPECT_TRUE(month.hebrewTitleRightToLeft);
  const PrintedCell& saturday = month.cells[4];
  // Asserted first, so the loop below cannot pass over an empty list.
  ASSERT_GE(saturday.lines.size(), 2u);
  for (const PrintedLine& line : saturday.lines) EXPECT_TRUE(line.rightToLeft) << line.text;
  EXPECT_EQ(saturday.lines[0].text, "כ״ה כסלו");
}

// The standard clock names only the place. The clock time adds the candle and Havdalah rules:
// empty rules give 18 minutes and nightfall, and 0 candle minutes read "at sunset".
TEST(PrintedMonth, BasisNamesTheClockAndTheMinutes) {
  struct Row {
    SunClock clock;
    HolyTimeRules holy;
    const char* text;
  };
  const Row rows[] = {
      {SunClock::Standard, {}, "Here - standard time"},
      {SunClock::Clock,
       {},
       "Here - clock time; candles 18 minutes before sunset, Havdalah at "
       "nightfall"},
      {SunClock::Clock,
       {40, 72},
       "Here - clock time; candles 40 minutes before sunset, Havdalah "
       "72 minutes after sunset"},
      {SunClock::Clock,
       {0, 50},
       "Here - clock time; candles at sunset, Havdalah 50 minutes "
       "after sunset"},
  };
  for (const Row& row : rows) EXPECT_EQ(printedBasisText("Here", row.clock, row.holy), row.text);
}

}  // namespace
}  // namespace tevorin
