// The HTML writer: whole documents and day cells byte for byte against known days, the portions
// page's copy, and the runs and paths refused before anything is touched.
#include "publish/html_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_error.h"
#include "common/number_text.h"
#include "sun/sun_times.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using testing::folderEntries;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::readFile;
using testing::ScratchFolder;
using ::testing::StartsWith;
using testing::writeFile;

// The place every test writes for; the expected sun times are computed from this same value, so a
// cell matches only if the writer used the request's place.
constexpr GeoLocation kJerusalem{31.78, 35.22, 2};
// Content of Parsh.htm written in SetUp; the copy beside the document is compared to it byte for
// byte, so any change made while copying shows up.
constexpr std::string_view kPortionsPage = "<HTML>portions</HTML>\r\n";
// Closes one week row and opens the next. monthTables uses it both to find where the day rows
// begin, since it first follows the weekday header row, and to split those rows apart.
constexpr std::string_view kRowBreak = "</TR>\r\n<TR VALIGN=\"TOP\">";
// A cell before the 1st of the month, with no day number and no sun times; loops skip it before
// calling cellDay, which would find nothing to parse.
constexpr std::string_view kEmptyCell = "<TD HEIGHT=100></TD>";
// Opening of a holiday line inside a cell; where it appears, the shape check expects the cell to
// be highlighted.
constexpr std::string_view kHolidayOpening = "<font color=\"#FF0000\">";
// Opening of a highlighted cell, expected on Saturdays and on holidays.
constexpr std::string_view kHighlightedOpening = "<TD HEIGHT=100 bgcolor=\"#FEFFE6\">";

// Returns the text after the first `from`, up to the next `to`, or an empty string when `from` is
// absent. When `to` is absent, the length passed to substr runs past the end and substr clamps it,
// so the rest of the text is returned. Example: ("<B>12</B>", "<B>", "</B>") finds begin 0 and end
// 5, and returns substr(3, 2), which is "12".
std::string textBetween(std::string_view text, std::string_view from, std::string_view to) {
  const auto begin = text.find(from);
  if (begin == std::string_view::npos) return {};
  // The search for `to` starts after `from`, so a `to` that occurs earlier in the text is not
  // taken.
  const auto end = text.find(to, begin + from.size());
  return std::string(text.substr(begin + from.size(), end - begin - from.size()));
}

// Splits on every occurrence of the separator. n separators give n + 1 parts, and empty parts are
// kept where separators touch or stand at an end. The tests count occurrences with it: a size of 2
// means the separator occurs exactly once.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  // Each pass takes the text before the next separator, then drops that text and the separator
  // from the front of the view.
  for (size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  // The remainder after the last separator is always added, even when empty, so the result is
  // never empty.
  parts.push_back(text);
  return parts;
}

// One month table read back from the document: its caption and its rows of cells.
struct MonthTable {
  // Text inside the caption tags, such as "January 2007 (5767) - Jerusalem, Israel".
  std::string caption;
  // Only the day rows, without the weekday header. Each cell keeps its "<TD" opening so it can be
  // compared with the writer's text, and a row may have no cells.
  std::vector<std::vector<std::string>> rows;
};

// Reads every month table back from a whole document, so the shape and sun-time checks can walk
// the cells by row and column.
std::vector<MonthTable> monthTables(std::string_view document) {
  std::vector<MonthTable> tables;
  // Only the month tables open with this marker; the outer layout table opens differently and is
  // not split on.
  auto chunks = split(document, "<TABLE BGCOLOR=\"E1E0F1\"");
  // The first chunk is the head before the first month table, not a table.
  chunks.erase(chunks.begin());
  for (auto chunk : chunks) {
    MonthTable table{textBetween(chunk, "<CAPTION><BIG>", "</BIG></CAPTION>"), {}};
    // The first row break in a chunk ends the weekday header row, so the day rows start right
    // after it.
    const auto bodyStart = chunk.find(kRowBreak) + kRowBreak.size();
    // The body stops at the table's closing row, which leaves out the closing tags and anything
    // after the table.
    const auto body = chunk.substr(bodyStart, chunk.find("</TR></TABLE>") - bodyStart);
    // When a month ends on a Saturday the writer opens a row and leaves it empty. The split then
    // ends in an empty part, which becomes a row with no cells, matching a lastRowCells of 0.
    for (auto row : split(body, kRowBreak)) {
      std::vector<std::string> cells;
      // Every row starts with a cell, so splitting on "<TD" leaves an empty first part. It is
      // dropped, and the opening is put back on the other parts.
      for (auto cell : split(row, "<TD")) {
        if (!cell.empty()) cells.push_back("<TD" + std::string(cell));
      }
      table.rows.push_back(cells);
    }
    tables.push_back(table);
  }
  return tables;
}

// The day of the month, read from the bold number at the top of a cell; callers skip empty cells,
// which have no number.
int cellDay(std::string_view cell) {
  return parseInteger(textBetween(cell, "<B>", "</B>"));
}
// The text after the break that opens the sun-times font, up to the cell's close. In clock time it
// also holds the candle, havdalah and fast lines that follow a further break.
std::string cellSunTimes(std::string_view cell) {
  return textBetween(cell, "<font size=\"2\"><BR>", "</font></TD>");
}

// One day's cell, byte for byte; SUN stands for that day's sun times.
struct CellCase {
  // Gregorian date of the cell; that month is generated alone and searched for the cell.
  int32_t year;
  int32_t month;
  int32_t day;
  // The first member of the run's Rules; the name form and the caller's moreDays follow it.
  bool inIsrael;
  // True selects Ashkenazi names, false Sephardi.
  bool ashkenaziNames;
  // Expected cell text with SUN in place of the sun times. Saturday cells end with kSaturdayEnd,
  // so a match also shows that the cell closes its row.
  std::string cell;
};

// Each test gets its own scratch folder: a program folder holding the portions page source, and a
// web folder for the output.
class HtmlWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both folders exist before any run, so the output path's parent is present and folderEntries
    // can list either folder.
    std::filesystem::create_directories(programDir);
    std::filesystem::create_directories(outputDir);
    // Source of the portions page. A run copies it beside the document as Parshiyot.htm; tests
    // that need it missing remove it.
    writeFile(programDir / "Parsh.htm", kPortionsPage);
  }

  // Builds a request for Jerusalem that writes to web/calendar.html. The month count stays text
  // because the writer parses it itself and echoes it as typed in its progress lines. Rules, clock
  // and user dates keep their defaults until a test changes them.
  HtmlCalendarRequest request(int32_t month, int32_t year, std::string count) const {
    HtmlCalendarRequest request;
    request.startMonth = month;
    request.startYear = year;
    request.monthCountText = std::move(count);
    request.outputPath = output.string();
    request.placeName = "Jerusalem, Israel";
    request.place = kJerusalem;
    request.programDir = programDir;
    return request;
  }

  RunOutcome run(const HtmlCalendarRequest& request) {
    // Each progress line is copied into a std::string in log, so the views the writer passes need
    // not outlive the call.
    return writeHtmlCalendar(request, [this](std::string_view line) { log.emplace_back(line); });
  }

  // Writes the months and returns the document.
  std::string generate(int32_t month, int32_t year, std::string count) {
    // EXPECT rather than ASSERT, so a run that is not Written still has its document read and
    // compared.
    EXPECT_EQ(run(request(month, year, std::move(count))), RunOutcome::Written);
    return readFile(output);
  }

  // Writes each case's month and finds the case's cell in it.
  void expectCells(std::span<const CellCase> cases, bool moreDays);

  // Declared first because members are initialised in declaration order, and the paths below are
  // built from its path.
  ScratchFolder scratch;
  std::filesystem::path programDir = scratch.path() / "program";
  std::filesystem::path outputDir = scratch.path() / "web";
  std::filesystem::path output = outputDir / "calendar.html";
  // Progress lines from every run in the test; tests that run several times clear it first.
  std::vector<std::string> log;
};

TEST_F(HtmlWriterTest, OneMonthIsTheWholeDocumentFromHeadToGeneratedByLine) {
  // January 2007 begins on a Monday, so one empty cell precedes day 1 in the first row.
  const std::string document = generate(1, 2007, "1");

  EXPECT_THAT(
      document,
      StartsWith("<HTML>\r\n<HEAD>\r\n<TITLE>Hebrew Calendar</TITLE>\r\n"
                 "<BODY BGCOLOR=\"C0C0C0\">\r\n<CENTER>\r\n<TABLE BORDER=0 CELLSPACING=5>"
                 "<TABLE BGCOLOR=\"E1E0F1\" BORDER=2 CELLPADDING=3 COLS=7 WIDTH=\"95%\">\r\n"
                 "<CAPTION><BIG>January 2007 (5767) - Jerusalem, Israel</BIG></CAPTION>\r\n"
                 "<TR BGCOLOR=\"008FFF\" align=\"center\">"
                 "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Sunday</font></b></TD>"
                 "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Monday</font></b></TD>"
                 "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Tuesday</font></b></TD>"
                 "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Wednesday</font></b></TD>"
                 "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Thursday</font></b></TD>"
                 "<TD WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Friday</font></b></TD>"
                 "<TD BGCOLOR=\"FF3F00\" WIDTH=\"14%\"><b><font color=\"#FFFFFF\">Saturday"
                 "</font></b></TD>\r\n</TR>\r\n<TR VALIGN=\"TOP\">"
                 "<TD HEIGHT=100></TD>"
                 "<TD HEIGHT=100><P ALIGN=\"RIGHT\"><B>1</B></P>"));
  // The link names the copy as it is written ("Parshiyot.htm"), so it works on any server.
  EXPECT_THAT(document,
              EndsWith("<B>31</B></P><P FONT COLOR=\"#Ff0000\" ALIGN=\"CENTER\">Shevat 12</P>"
                       "<font size=\"2\"><BR>" +
                       computeSunTimes(kJerusalem, 2007, 1, 31) +
                       "</font></TD></TR></TABLE>\r\n<BR>\r\n"
                       "<P>Table of <A href=\"Parshiyot.htm\">Parshiyot</A> - Weekly and Special "
                       "\r\n<BR>\r\n"
                       "<P>Generated by <A href=\"https://tevorin.org/\">Tevorin</A> software\r\n"
                       "</HTML>\r\n"));
  // Two parts mean the marker occurs exactly once, so the head and the body are not repeated.
  EXPECT_EQ(split(document, "<HTML>").size(), 2u);
  EXPECT_EQ(split(document, "<BODY").size(), 2u);
  // One month: the start line, one progress line counted against the typed "1", and the done line.
  EXPECT_THAT(log, ElementsAre("Starting to generate...", "1 of 1 months was generated",
                               "Generating process done"));
}

// Leading empty cells, days per month, and how the last row ends.
struct MonthShape {
  int32_t month;
  int32_t year;
  // Empty cells before day 1; this equals the weekday column of the 1st, with Sunday as 0.
  int leadingEmpty;
  int days;
  int lastRowCells;  // 0: the month ends on a Saturday and leaves an empty row
};

// Walks each month's rows in order. Only the last row may be short, day numbers rise by one from
// 1, and exactly the Saturday column and the holiday cells are highlighted.
TEST_F(HtmlWriterTest, TablesHaveTheMonthsShape) {
  // The cells of each shape fill rows of 7. March 2007 has 4 + 31 = 35 cells, five full rows, so
  // its last row is the empty one. January 2007 has 1 + 31 = 32 = 4 × 7 + 4, so its last row has 4
  // cells. February 1900 has 28 days and 2000 has 29, following the Gregorian century rule.
  const MonthShape shapes[] = {
      {4, 2007, 0, 30, 2},  // begins on Sunday
      {9, 2007, 6, 30, 1},  // begins on Saturday
      {3, 2007, 4, 31, 0},  // ends on Saturday
      {1, 2007, 1, 31, 4},  // ends on Wednesday
      {2, 1900, 4, 28, 4}, {2, 2000, 2, 29, 3}, {2, 2004, 0, 29, 1},
      {2, 2007, 4, 28, 4}, {2, 2015, 0, 28, 0},  // four full weeks, then the empty row
  };
  for (const auto& shape : shapes) {
    SCOPED_TRACE(std::to_string(shape.month) + "/" + std::to_string(shape.year));
    // Each run adds three lines; clearing keeps only the current month's lines.
    log.clear();
    const std::string document = generate(shape.month, shape.year, "1");
    const auto tables = monthTables(document);
    ASSERT_EQ(tables.size(), 1u);
    const auto& rows = tables[0].rows;

    int day = 0;
    // Every row but the last must have seven cells. The last has lastRowCells, which is 0 for the
    // empty row after a Saturday ending.
    for (size_t r = 0; r < rows.size(); ++r) {
      if (r + 1 < rows.size()) {
        EXPECT_EQ(rows[r].size(), 7u) << "row " << r;
      } else {
        EXPECT_EQ(rows[r].size(), size_t(shape.lastRowCells));
      }
      for (size_t c = 0; c < rows[r].size(); ++c) {
        const auto& cell = rows[r][c];
        // Leading empty cells occur only in the first row; they carry no day, so the counter does
        // not advance.
        if (r == 0 && int(c) < shape.leadingEmpty) {
          EXPECT_EQ(cell, kEmptyCell);
          continue;
        }
        // Pre-increment: the first day cell must read 1, the next 2, and so on across rows.
        EXPECT_EQ(cellDay(cell), ++day);
        // Column 6 is Saturday, since the header starts on Sunday.
        const bool saturday = c == 6;
        const bool holiday = cell.find(kHolidayOpening) != std::string::npos;
        // The highlight check works both ways: a highlighted weekday without a holiday line fails,
        // and so does a plain Saturday.
        EXPECT_EQ(cell.starts_with(kHighlightedOpening), saturday || holiday) << cell;
      }
    }
    // After all rows the counter must equal the month's length, so no day is missing or repeated.
    EXPECT_EQ(day, shape.days);
    // The empty last row is checked in the document text itself, since monthTables reports it only
    // as a row with no cells.
    if (shape.lastRowCells == 0) {
      EXPECT_THAT(document, HasSubstr("</font></TD></TR>\r\n<TR VALIGN=\"TOP\"></TR></TABLE>"));
    }
  }
}

// What follows a Saturday cell: the end of its sun times, the cell, its row, and the next row's
// opening. A month ending on Saturday still opens an empty row, so this text follows every
// Saturday cell.
const std::string kSaturdayEnd = "</font></TD></TR>\r\n<TR VALIGN=\"TOP\">";

// For each case, generates that one month with the case's rules, replaces SUN with the day's
// computed sun times, and checks that the document contains the cell. Each run replaces the output
// file, so the document read belongs to that case.
void HtmlWriterTest::expectCells(std::span<const CellCase> cases, bool moreDays) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" +
                 std::to_string(c.year));
    // A fresh request for each case, so one case's rules never carry into the next.
    auto run = request(c.month, c.year, "1");
    // Rules in this order: in Israel, name form, more days.
    run.rules = {c.inIsrael, c.ashkenaziNames ? NameForm::Ashkenazi : NameForm::Sephardi, moreDays};
    ASSERT_EQ(this->run(run), RunOutcome::Written);
    std::string expected = c.cell;
    // Only the first SUN is replaced; each expected cell has exactly one.
    expected.replace(expected.find("SUN"), 3, computeSunTimes(kJerusalem, c.year, c.month, c.day));
    EXPECT_THAT(readFile(output), HasSubstr(expected));
  }
}

TEST_F(HtmlWriterTest, DayCellsCarryTheirLinesWithTheRightOpenings) {
  const CellCase cases[] = {
      {2007, 1, 1, false, false,
       R"(<TD HEIGHT=100><P ALIGN="RIGHT"><B>1</B></P><P FONT COLOR="#Ff0000" ALIGN="CENTER">)"
       R"(Tevet 11</P><font size="2"><BR>SUN</font></TD>)"},
      // A Saturday with a portion and nothing else: the plain portion opening.
      {2007, 1, 6, false, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>6</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Tevet 16</P><font size="2">Vayechi</font>)"
       R"(<font size="2"><BR>SUN)" +
           kSaturdayEnd},
      // The second day of Pesach: holiday, then the Omer line after a break.
      {2007, 4, 4, false, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>4</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Nisan 16</P><font color="#FF0000">Pesach</font>)"
       R"(<BR><i><font size="2">Omer 1</font></i><font size="2"><BR>SUN</font></TD>)"},
      // A festival Saturday reads no portion.
      {2007, 4, 7, false, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>7</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Nisan 19</P>)"
       R"(<font color="#FF0000">Chol Hamoed Pesach</font><BR><i><font size="2">Omer 4</font></i>)"
       R"(<font size="2"><BR>SUN)" +
           kSaturdayEnd},
      // A Saturday inside the Omer: the portion opening with a break.
      {2007, 4, 21, false, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>21</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Iyar 3</P><i><font size="2">Omer 18</font></i>)"
       R"(<BR><font size="2">Tazria Metzora</font><font size="2"><BR>SUN)" +
           kSaturdayEnd},
      // An Omer day without a holiday: no break before the Omer line, no highlight.
      {2007, 5, 6, false, false,
       R"(<TD HEIGHT=100><P ALIGN="RIGHT"><B>6</B></P><P FONT COLOR="#Ff0000" ALIGN="CENTER">)"
       R"(Iyar 18</P><i><font size="2">Lag B'Omer</font></i><font size="2"><BR>SUN</font></TD>)"},
      // A Saturday with a holiday and a portion.
      {2006, 12, 16, false, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>16</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Kislev 25</P><font color="#FF0000">Chanukah</font>)"
       R"(<BR><font size="2">Vayeshev</font><font size="2"><BR>SUN)" +
           kSaturdayEnd},
      // A weekday holiday is highlighted; Adar of a leap year is "Adar I".
      {2008, 2, 20, false, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>20</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Adar I 14</P>)"
       R"(<font color="#FF0000">Purim Katan</font><font size="2"><BR>SUN</font></TD>)"},
      // The flags reach the engine.
      {2006, 10, 21, false, true,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>21</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Tishri 29</P><font size="2">Bereshis</font>)"
       R"(<font size="2"><BR>SUN)" +
           kSaturdayEnd},
      {2012, 4, 14, true, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>14</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Nisan 22</P><i><font size="2">Omer 7</font></i>)"
       R"(<BR><font size="2">Shmini</font><font size="2"><BR>SUN)" +
           kSaturdayEnd},
  };
  // With false, 6 May 2007 shows Lag B'Omer only as an italic Omer line in a plain cell.
  expectCells(cases, false);
}

// With more days, the same 6 May 2007 also carries Lag B'Omer as a holiday line, and the cell is
// highlighted.
TEST_F(HtmlWriterTest, WithMoreDaysACellCarriesEveryNameOfItsDay) {
  const CellCase cases[] = {
      // The holiday first, Rosh Chodesh after it in the quieter colour.
      {2026, 12, 10, false, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>10</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Kislev 30</P><font color="#FF0000">Chanukah</font>)"
       R"(<BR><font color="#336699">Rosh Chodesh Tevet</font><font size="2"><BR>SUN</font></TD>)"},
      // A weekday named by Rosh Chodesh alone is highlighted as a holiday is.
      {2026, 3, 19, false, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>19</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Nisan 1</P>)"
       R"(<font color="#336699">Rosh Chodesh Nisan</font><font size="2"><BR>SUN</font></TD>)"},
      // Two names and the portion on a Saturday, in Ashkenazi names.
      {2012, 7, 28, false, true,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>28</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Av 9</P><font color="#FF0000">Erev Tisha B'av</font>)"
       R"(<BR><font color="#336699">Shabbos Chazon</font><BR><font size="2">Devarim</font>)"
       R"(<font size="2"><BR>SUN)" +
           kSaturdayEnd},
      // A modern day in the festivals' colour, then the Omer line after a break.
      {2026, 4, 22, true, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>22</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Iyar 5</P><font color="#FF0000">Yom HaAtzmaut</font>)"
       R"(<BR><i><font size="2">Omer 20</font></i><font size="2"><BR>SUN</font></TD>)"},
      {2007, 5, 6, false, false,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>6</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Iyar 18</P><font color="#FF0000">Lag B'Omer</font>)"
       R"(<BR><i><font size="2">Lag B'Omer</font></i><font size="2"><BR>SUN</font></TD>)"},
  };
  // moreDays is true for every case here; in Israel and the name form still come from each case.
  expectCells(cases, true);
}

TEST_F(HtmlWriterTest, FourteenMonthsRunAcrossTheYearEndWithEachDaysOwnSunTimes) {
  // Fourteen months starting November 2007, so the run ends in December 2008.
  const std::string document = generate(11, 2007, "14");

  const auto tables = monthTables(document);
  std::vector<std::string> captions;
  for (const auto& table : tables) captions.push_back(table.caption);
  EXPECT_THAT(
      captions,
      ElementsAre(
          "November 2007 (5768) - Jerusalem, Israel", "December 2007 (5768) - Jerusalem, Israel",
          "January 2008 (5768) - Jerusalem, Israel", "February 2008 (5768) - Jerusalem, Israel",
          "March 2008 (5768) - Jerusalem, Israel", "April 2008 (5768) - Jerusalem, Israel",
          "May 2008 (5768) - Jerusalem, Israel", "June 2008 (5768) - Jerusalem, Israel",
          "July 2008 (5768) - Jerusalem, Israel", "August 2008 (5768) - Jerusalem, Israel",
          // The Hebrew year turns on 30 September: the caption keeps
          // the year of the 1st.
          "September 2008 (5768) - Jerusalem, Israel", "October 2008 (5769) - Jerusalem, Israel",
          "November 2008 (5769) - Jerusalem, Israel", "December 2008 (5769) - Jerusalem, Israel"));

  for (size_t t = 0; t < tables.size(); ++t) {
    // Month of table t: t = 0 gives 11, t = 1 gives 12, t = 2 gives 1, and t = 13 gives (10 + 13)
    // % 12 + 1 = 12.
    const int month = int(10 + t) % 12 + 1;
    // Only the first two tables, November and December, fall in 2007.
    const int year = t < 2 ? 2007 : 2008;
    for (const auto& row : tables[t].rows) {
      for (const auto& cell : row) {
        // Empty cells have no day for cellDay to parse.
        if (cell == kEmptyCell) continue;
        // Each cell's sun times must be computed for its own date, so times repeated from a
        // neighbouring day or month fail here.
        EXPECT_EQ(cellSunTimes(cell), computeSunTimes(kJerusalem, year, month, cellDay(cell)))
            << month << "/" << year << " " << cell;
      }
    }
  }

  // Expected log: the start line, then "i of 14" for i = 1 to 14 in order, then the done line.
  std::vector<std::string> expectedLog{"Starting to generate..."};
  for (int i = 1; i <= 14; ++i)
    expectedLog.push_back(std::to_string(i) + " of 14 months was generated");
  expectedLog.push_back("Generating process done");
  EXPECT_THAT(log, ElementsAreArray(expectedLog));
}

// In clock time the cells of the evenings and fasts carry their times below the sun times, by
// the run's minutes; in standard time they carry none. New York in October 2024: Rosh Hashanah
// on Thursday and Friday, Tzom Gedalia moved to Sunday, Yom Kippur on Shabbat.
TEST_F(HtmlWriterTest, ClockTimeCellsCarryCandlesHavdalahAndFasts) {
  // New York in October 2024, in clock time, with the zone built from an offset of −4 hours.
  auto clock = request(10, 2024, "1");
  clock.placeName = "New York, United States";
  clock.place = {40.6943, -73.9249, -5};
  clock.sunClock = SunClock::Clock;
  // The zone is constructed from −4 × 3600 = −14400.
  clock.zone = std::make_shared<testing::StepZone>(-4 * 3600);
  ASSERT_EQ(run(clock), RunOutcome::Written);
  const std::vector<MonthTable> tables = monthTables(readFile(output));
  ASSERT_EQ(tables.size(), 1U);
  std::vector<std::string> times;
  for (const auto& row : tables[0].rows) {
    for (const std::string& cell : row) {
      // A break inside the sun-times text marks a cell with clock-time lines. Everything before
      // that break, the sun times, is dropped, leaving entries such as "2 <BR>Candles 18:17" keyed
      // by day number.
      const std::string sun = cellSunTimes(cell);
      if (sun.find("<BR>") != std::string::npos)
        times.push_back(std::to_string(cellDay(cell)) + " " + sun.substr(sun.find("<BR>")));
    }
  }
  // Only these seven entries are given exactly; the count below bounds the rest. 6 October carries
  // both the start and the end of the fast in one entry.
  EXPECT_THAT(times,
              ::testing::IsSupersetOf({"2 <BR>Candles 18:17", "3 <BR>Candles 19:14",
                                       "4 <BR>Candles 18:13", "5 <BR>Havdalah 19:11",
                                       "6 <BR>Tzom Gedalia begins 5:37<BR>Tzom Gedalia ends 19:02",
                                       "11 <BR>Candles 18:02", "12 <BR>Havdalah 19:00"}));
  EXPECT_EQ(times.size(), 15U);  // and the evenings of Sukkot and Shmini Atzeret

  // Other minutes must reach the cells: this run's document has a candle time of 18:15 at the end
  // of a cell.
  clock.holyTimes = {20, 72};
  ASSERT_EQ(run(clock), RunOutcome::Written);
  EXPECT_THAT(readFile(output), HasSubstr("<BR>Candles 18:15</font></TD>"));

  // A request without the clock setting writes no candle line, even when it is given the same
  // minutes.
  auto standard = request(10, 2024, "1");
  standard.holyTimes = {20, 72};
  ASSERT_EQ(run(standard), RunOutcome::Written);
  EXPECT_THAT(readFile(output), Not(HasSubstr("Candles")));

  // In Hebrew letters the fast's name is a run of Hebrew of its own.
  clock.rules.names = NameForm::Hebrew;
  // The same clock run with Hebrew names: the fast's name is its own rtl span with Hebrew
  // language, and "begins" with its time stays outside the span.
  ASSERT_EQ(run(clock), RunOutcome::Written);
  EXPECT_THAT(readFile(output), HasSubstr("<BR><span dir=\"rtl\" lang=\"he\">\u05e6\u05d5\u05dd "
                                          "\u05d2\u05d3\u05dc\u05d9\u05d4</span> begins 5:37"));
}

TEST_F(HtmlWriterTest, EveryLineEndsInCrLf) {
  const std::string document = generate(11, 2007, "14");
  // Each LF must be preceded by CR and each CR followed by LF, so a bare LF or a lone CR fails.
  // ASSERT stops at the first bad position and reports it.
  for (size_t i = 0; i < document.size(); ++i) {
    if (document[i] == '\n') {
      ASSERT_TRUE(i > 0 && document[i - 1] == '\r') << "at " << i;
    }
    if (document[i] == '\r') {
      ASSERT_TRUE(i + 1 < document.size() && document[i + 1] == '\n') << "at " << i;
    }
  }
  // The last line also ends in CR LF.
  EXPECT_THAT(document, EndsWith("</HTML>\r\n"));
}

TEST_F(HtmlWriterTest, ProgressLinesShowTheCountAsTyped) {
  // "02" is echoed as typed rather than as the parsed 2, and two months are still written.
  generate(1, 2007, "02");
  EXPECT_THAT(log, ElementsAre("Starting to generate...", "1 of 02 months was generated",
                               "2 of 02 months was generated", "Generating process done"));
}

// An edited place file must not put markup into every page: the name is text.
TEST_F(HtmlWriterTest, PlaceTextIsEscapedInCaptions) {
  // Two months, so both captions must carry the escaped name.
  auto place = request(1, 2007, "2");
  // The name holds an ampersand, angle brackets and double quotes.
  place.placeName = "Tel Aviv & <Jaffa>, <script>alert(1)</script> \"Israel\"";
  ASSERT_EQ(run(place), RunOutcome::Written);
  const std::string document = readFile(output);
  for (const char* month : {"January", "February"}) {
    // In both captions &, < and > become entities. Double quotes stay as they are, since they are
    // plain text inside an element.
    EXPECT_THAT(document, HasSubstr(std::string("<CAPTION><BIG>") + month +
                                    " 2007 (5767) - Tel Aviv &amp; &lt;Jaffa&gt;, "
                                    "&lt;script&gt;alert(1)&lt;/script&gt; \"Israel\"</BIG>"));
  }
  // No raw script tag remains anywhere in the document.
  EXPECT_THAT(document, Not(HasSubstr("<script>")));
}

// A day's cell, byte for byte, in a run of rules with the user's dates; SUN stands for that day's
// sun times.
struct RulesCellCase {
  // Label that SCOPED_TRACE prints for the case.
  const char* what;
  // Day of the cell; its month is generated alone.
  GregorianDate date;
  // Full Rules for the run; {} keeps the defaults.
  Rules rules;
  std::string cell;
};

// The user's dates of the cells below: 17 Adar (twice, one name to escape), 14 Adar, 25 Adar and
// 10 Iyar.
const std::vector<DateEntry> kMyDates = {
    {DateKind::Yahrzeit, "Miriam <Cohen> & co", GregorianDate{1998, 3, 14}, true},
    {DateKind::Birthday, "David", HebrewDate{5761, Adar, 14}},
    {DateKind::Anniversary, "Wedding", HebrewDate{5760, Iyar, 10}},
    {DateKind::Yahrzeit, "Aaron", HebrewDate{5750, Adar, 25}},
    {DateKind::Birthday, "Dina", HebrewDate{5770, Adar, 17}},
};

// Each case writes its month with all of kMyDates and its own rules, then finds the cell. Names in
// Hebrew letters come out as rtl runs. The user's dates come out as bdi lines in their own colour,
// after holidays and before portions and Omer lines, with the names escaped.
TEST_F(HtmlWriterTest, HebrewLettersAndTheUsersDatesHaveTheirLinesInTheCells) {
  // Rules order: in Israel, name form, more days.
  const Rules hebrew{false, NameForm::Hebrew, false};
  const Rules hebrewMoreDays{false, NameForm::Hebrew, true};
  const RulesCellCase cases[] = {
      {"the holiday, then Rosh Chodesh, each a run of Hebrew",
       {2026, 12, 10},
       hebrewMoreDays,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>10</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER" dir="rtl" lang="he">ל׳ כסלו</P>)"
       R"(<font color="#FF0000" dir="rtl" lang="he">חנוכה</font><BR>)"
       R"(<font color="#336699" dir="rtl" lang="he">ראש חודש טבת</font>)"
       R"(<font size="2"><BR>SUN</font></TD>)"},
      {"the Omer count and a pair of portions joined by a hyphen",
       {2007, 4, 21},
       hebrew,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>21</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER" dir="rtl" lang="he">ג׳ אייר</P>)"
       R"(<i><font size="2" dir="rtl" lang="he">י״ח בעומר</font></i><BR>)"
       R"(<font size="2" dir="rtl" lang="he">תזריע-מצורע</font><font size="2"><BR>SUN)" +
           kSaturdayEnd},
      {"Adar I of a leap year",
       {2008, 2, 20},
       hebrew,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>20</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER" dir="rtl" lang="he">י״ד אדר א׳</P>)"
       R"(<font color="#FF0000" dir="rtl" lang="he">פורים קטן</font>)"
       R"(<font size="2"><BR>SUN</font></TD>)"},
      {"the user's dates after the holiday",
       {2026, 3, 3},
       {},
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>3</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Adar 14</P><font color="#FF0000">Purim</font>)"
       R"(<BR><font color="#006400"><bdi>Birthday: David</bdi></font><font size="2"><BR>SUN</font></TD>)"},
      {"two dates of a day without a name, the name as text",
       {2026, 3, 6},
       {},
       R"(<TD HEIGHT=100><P ALIGN="RIGHT"><B>6</B></P><P FONT COLOR="#Ff0000" ALIGN="CENTER">)"
       R"(Adar 17</P><font color="#006400"><bdi>Yahrzeit: Miriam &lt;Cohen&gt; &amp; co</bdi></font><BR>)"
       R"(<font color="#006400"><bdi>Birthday: Dina</bdi></font><font size="2"><BR>SUN</font></TD>)"},
      {"a date before the portion",
       {2026, 3, 14},
       {},
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>14</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER">Adar 25</P>)"
       R"(<font color="#006400"><bdi>Yahrzeit: Aaron</bdi></font><BR><font size="2">Vayakhel Pekudei</font>)"
       R"(<font size="2"><BR>SUN)" +
           kSaturdayEnd},
      {"a date before the Omer count",
       {2026, 4, 27},
       {},
       R"(<TD HEIGHT=100><P ALIGN="RIGHT"><B>27</B></P><P FONT COLOR="#Ff0000" ALIGN="CENTER">)"
       R"(Iyar 10</P><font color="#006400"><bdi>Anniversary: Wedding</bdi></font>)"
       R"(<BR><i><font size="2">Omer 25</font></i><font size="2"><BR>SUN</font></TD>)"},
      {"a date in Hebrew letters",
       {2026, 3, 3},
       hebrew,
       R"(<TD HEIGHT=100 bgcolor="#FEFFE6"><P ALIGN="RIGHT"><B>3</B></P>)"
       R"(<P FONT COLOR="#Ff0000" ALIGN="CENTER" dir="rtl" lang="he">י״ד אדר</P>)"
       R"(<font color="#FF0000" dir="rtl" lang="he">פורים</font><BR>)"
       R"(<font color="#006400" dir="rtl" lang="he"><bdi>יום הולדת: David</bdi></font>)"
       R"(<font size="2"><BR>SUN</font></TD>)"},
  };
  for (const RulesCellCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh request for each case; the case's rules replace the defaults as a whole.
    auto run = request(c.date.month, c.date.year, "1");
    run.rules = c.rules;
    // Every case gets all five dates; each cell must show only the ones that fall on its day.
    run.myDates = kMyDates;
    ASSERT_EQ(this->run(run), RunOutcome::Written);
    std::string expected = c.cell;
    // SUN is replaced with the sun times of the case's own day.
    expected.replace(expected.find("SUN"), 3,
                     computeSunTimes(kJerusalem, c.date.year, c.date.month, c.date.day));
    EXPECT_THAT(readFile(output), HasSubstr(expected));
  }
}

// Hebrew letters and the user's names are UTF-8, which a document says it is; Hebrew letters also
// ask for a font that has them. The caption's Hebrew year is a run of its own; the English around
// it and the portions page stay as they are.
TEST_F(HtmlWriterTest, HebrewLettersOrTheUsersDatesMakeAUtf8Document) {
  // Head of a plain document: no charset line, and BODY right after the title.
  const std::string plainHead = "<HTML>\r\n<HEAD>\r\n<TITLE>Hebrew Calendar</TITLE>\r\n<BODY";
  // A document with Hebrew letters or user dates declares utf-8 before the title.
  const std::string utf8 = "<HTML>\r\n<HEAD>\r\n<META charset=\"utf-8\">\r\n";
  const std::string title = "<TITLE>Hebrew Calendar</TITLE>\r\n";
  // Opening of the style block that names a font; only the Hebrew-letters case has it after the
  // title.
  const std::string style = "<STYLE>BODY, TABLE { font-family: \"DejaVu Sans\", ";
  // Sephardi names and user dates leave the caption plain.
  const std::string plainCaption = "<CAPTION><BIG>December 2026 (5787) - Jerusalem, Israel</BIG>";
  const struct {
    const char* what;
    NameForm names;
    bool myDates;
    std::string head;
    std::string caption;
  } cases[] = {
      {"Sephardi names", NameForm::Sephardi, false, plainHead, plainCaption},
      {"the user's dates", NameForm::Sephardi, true, utf8 + title + "<BODY", plainCaption},
      {"Hebrew letters", NameForm::Hebrew, false, utf8 + title + style,
       "<CAPTION><BIG>December 2026 (<span dir=\"rtl\" lang=\"he\">תשפ״ז</span>) - "
       "Jerusalem, Israel</BIG>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = request(12, 2026, "1");
    // Only the name form changes; in Israel and more days keep their defaults.
    run.rules.names = c.names;
    if (c.myDates) run.myDates = kMyDates;
    ASSERT_EQ(this->run(run), RunOutcome::Written);
    const std::string document = readFile(output);
    EXPECT_THAT(document, StartsWith(c.head));
    EXPECT_THAT(document, HasSubstr(c.caption));
    EXPECT_THAT(document, HasSubstr("<font color=\"#FFFFFF\">Sunday</font>"));
    // No direction attribute appears anywhere unless the names are in Hebrew letters; user dates
    // alone wrap in bdi and do not add one.
    EXPECT_EQ(document.find("dir=") != std::string::npos, c.names == NameForm::Hebrew);
    // The copy must equal the source in every case, so a utf-8 document does not re-encode it.
    EXPECT_EQ(readFile(outputDir / "Parshiyot.htm"), kPortionsPage);
  }
}

TEST_F(HtmlWriterTest, PortionsPageIsCopiedBesideTheDocumentReplacingAnOldCopy) {
  // An existing copy is overwritten with the source.
  writeFile(outputDir / "Parshiyot.htm", "stale");
  generate(1, 2007, "1");
  EXPECT_EQ(readFile(outputDir / "Parshiyot.htm"), kPortionsPage);
}

// A disk that fills up while the page is copied (here a limit on file size) must not cost the
// good copy from an earlier run.
TEST_F(HtmlWriterTest, ACopyThatFailsHalfWayLeavesTheEarlierCopy) {
  // About 64 KiB of page, twice the 32 KiB limit below, so the copy cannot finish.
  const std::string page = "<HTML>" + std::string(64 * 1024, 'p') + "</HTML>\r\n";
  writeFile(programDir / "Parsh.htm", page);
  // An earlier copy whose content must survive the failure.
  writeFile(outputDir / "Parshiyot.htm", "an earlier copy");
  try {
    // The limit lives only inside the try block, so the reads after it are not held to it.
    const testing::FileSizeLimit fullDisk(32 * 1024);
    run(request(1, 2007, "1"));
    // ADD_FAILURE, not FAIL, so the checks below still run if no error was thrown.
    ADD_FAILURE() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot copy '" + (programDir / "Parsh.htm").string() +
                                             "' file to '" +
                                             (outputDir / "Parshiyot.htm").string() + "'!");
  }
  // The earlier copy is unchanged, so the failed copy did not write over it in place.
  EXPECT_EQ(readFile(outputDir / "Parshiyot.htm"), "an earlier copy");
  // The document, written before the copy, is complete despite the limit.
  EXPECT_THAT(readFile(output), EndsWith("</HTML>\r\n"));
  // Only the two names remain; the failed copy leaves no other file in the folder.
  EXPECT_EQ(folderEntries(outputDir), (std::set<std::string>{"calendar.html", "Parshiyot.htm"}));
  // The run stopped before logging its done line.
  EXPECT_THAT(log, Not(Contains("Generating process done")));
}

TEST_F(HtmlWriterTest, MissingPortionsPageFailsAfterTheDocumentIsComplete) {
  // Without the source page, the document is still written in full; the error comes at the copy
  // step.
  std::filesystem::remove(programDir / "Parsh.htm");
  try {
    run(request(1, 2007, "1"));
    // FAIL returns from the test, so the checks below run only when the error was thrown.
    FAIL() << "no error";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()), "Cannot copy '" + (programDir / "Parsh.htm").string() +
                                             "' file to '" +
                                             (outputDir / "Parshiyot.htm").string() + "'!");
  }
  EXPECT_THAT(readFile(output), EndsWith("</HTML>\r\n"));
  // The month's progress line is logged before the copy is tried, and the done line never is.
  EXPECT_THAT(log, ElementsAre("Starting to generate...", "1 of 1 months was generated"));
}

// Runs refused before anything is touched: an earlier document stays as it was.
struct RefusedCase {
  int32_t month;
  int32_t year;
  // The count as typed, parsed by the writer.
  std::string count;
  std::string path;  // "" keeps the usual output path, "<empty>" leaves the field empty
  // The one log line a refused run writes.
  std::string line;
};

// Each case must be refused with that one line. The earlier document, the portions source and both
// folders stay as they were, and no Parshiyot.htm is made.
TEST_F(HtmlWriterTest, RefusedRunsLeaveEverythingAsItWas) {
  // The int32_t extremes, used as start years.
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Years 1 to 9999 are written, as the edge test below shows. A run is refused when its first or
  // last month falls outside that range. December 9999 with 2 months reaches January 10000,
  // January 9999 with 13 months does too, and 1000 months from January 9990 run about 83 years
  // past it. Year 0 and negative years fail at the start.
  const RefusedCase cases[] = {
      {1, 0, "1", "", "Year out of range"},
      {1, -5000, "12", "", "Year out of range"},
      {12, 9999, "2", "", "Year out of range"},
      {1, 9999, "13", "", "Year out of range"},
      {1, 9990, "1000", "", "Year out of range"},
      {1, kMax, "1", "", "Year out of range"},
      {12, kMax - 1, "1000", "", "Year out of range"},
      {1, kMin, "1", "", "Year out of range"},
      {1, 2007, "2147483647", "", "Year out of range"},
      {1, 2007, "12", "<empty>", "Bad filename or path"},
      // The copy of the portions page would replace the document, or the document the page.
      {1, 2007, "1", (outputDir / "Parshiyot.htm").string(), "Bad filename or path"},
      {1, 2007, "1", (outputDir / "parshiyot.HTM").string(), "Bad filename or path"},
      {1, 2007, "1", (programDir / "Parsh.htm").string(), "Bad filename or path"},
      {1, 2007, "1", (outputDir / ".." / "program" / "Parsh.htm").string(), "Bad filename or path"},
  };
  // One earlier document, written once, must survive every case.
  writeFile(output, "an earlier calendar");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year) + " x" + c.count + " " +
                 c.path);
    log.clear();
    // Each case starts from the usual request; only the path may be replaced.
    auto refused = request(c.month, c.year, c.count);
    if (c.path == "<empty>")
      refused.outputPath.clear();
    else if (!c.path.empty())
      refused.outputPath = c.path;
    // A refusal is an outcome, not an exception, unlike a bad month or count, which throws.
    EXPECT_EQ(run(refused), RunOutcome::Refused);
    EXPECT_THAT(log, ElementsAre(c.line));
    EXPECT_EQ(readFile(output), "an earlier calendar");
    // No new file appears: no document, no copy and no other file.
    EXPECT_EQ(folderEntries(outputDir), std::set<std::string>{"calendar.html"});
    // The portions source is neither replaced nor joined by another file, which covers the cases
    // that name it as the output.
    EXPECT_EQ(readFile(programDir / "Parsh.htm"), kPortionsPage);
    EXPECT_EQ(folderEntries(programDir), std::set<std::string>{"Parsh.htm"});
  }
}

// The place files beside the program are no document: written over, the program would lose its
// places. Whether the name is met through a link, in other letter case, or the file is missing.
TEST_F(HtmlWriterTest, TheProgramsPlaceFilesAreRefusedAsOutput) {
  // Place files beside the program, each with known content to check afterwards.
  for (const char* name : {"locco.dat", "lat.dat", "long.dat"})
    writeFile(programDir / name, "the program's own");
  // A link in the output folder that leads to lat.dat.
  std::filesystem::create_symlink(programDir / "lat.dat", outputDir / "latitudes.html");
  // A place file named directly, in upper case, through "..", through a link, and one that does
  // not exist yet.
  const std::filesystem::path paths[] = {
      programDir / "locco.dat",
      programDir / "LOCCO.DAT",
      outputDir / ".." / "program" / "long.dat",
      outputDir / "latitudes.html",
      programDir / "uto.dat",
  };
  for (const auto& path : paths) {
    SCOPED_TRACE(path);
    log.clear();
    auto refused = request(1, 2007, "1");
    refused.outputPath = path.string();
    // The refusal holds even when a name matches only after case folding or after following a
    // link.
    EXPECT_EQ(run(refused), RunOutcome::Refused);
    EXPECT_THAT(log, ElementsAre("Bad filename or path"));
    for (const char* name : {"locco.dat", "lat.dat", "long.dat"})
      EXPECT_EQ(readFile(programDir / name), "the program's own");
    // Nothing is created in the program folder, uto.dat included.
    EXPECT_EQ(folderEntries(programDir),
              (std::set<std::string>{"Parsh.htm", "lat.dat", "locco.dat", "long.dat"}));
  }
}

// January of year 1, all twelve months of 9999, and one year in between; each run writes as many
// tables as its count asks for.
TEST_F(HtmlWriterTest, YearsAtTheEdgesOfTheEnginesRangeAreWritten) {
  const struct {
    int32_t month;
    int32_t year;
    std::string count;
    std::string firstCaption;
  } cases[] = {
      {1, 1, "1", "January 1 (3761) - Jerusalem, Israel"},
      {1, 9999, "12", "January 9999 (13759) - Jerusalem, Israel"},
      {1, 2600, "1", "January 2600 (6360) - Jerusalem, Israel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    const auto tables = monthTables(generate(c.month, c.year, c.count));
    // The table count equals the parsed month count: 1, 12 and 1.
    ASSERT_EQ(tables.size(), size_t(parseInteger(c.count)));
    // The first caption carries the Hebrew year: year 1 gives 3761, and 9999 gives 13759.
    EXPECT_EQ(tables[0].caption, c.firstCaption);
  }
}

// A start month outside the year never reaches the cursor: month 13 would be written as the
// December before it.
TEST_F(HtmlWriterTest, StartMonthOutsideTheYearFailsBeforeTheOldDocumentIsTouched) {
  // The earlier document is written once and must survive all four months.
  writeFile(output, "an earlier calendar");
  // Zero, 13, a negative month and the int32_t maximum.
  for (const int32_t month : {0, 13, -1, std::numeric_limits<int32_t>::max()}) {
    SCOPED_TRACE(month);
    // A bad month is an exception, not a Refused outcome with a log line.
    EXPECT_THROW(run(request(month, 2007, "1")), std::invalid_argument);
  }
  // Nothing is logged across all four runs, not even the start line.
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(readFile(output), "an earlier calendar");
  EXPECT_EQ(folderEntries(outputDir), std::set<std::string>{"calendar.html"});
}

// Links are followed before the names are checked: a document written through a link to the
// portions page's copy, even one not made yet, would be replaced by the copy right after, and a
// copy written through a link to the document would replace it; either way the run would report
// success. So would a document written through a link to a place file the program reads.
TEST_F(HtmlWriterTest, LinksToThePortionsCopyOrTheProgramsFilesAreRefused) {
  namespace fs = std::filesystem;
  // Each case names a link, its target relative to the link's folder, whether a copy already
  // exists, and the output file name given to the run.
  const struct {
    const char* what;
    fs::path link;
    fs::path to;
    bool portionsCopyExists;
    const char* output;
  } cases[] = {
      {"a link to the copy still to be made", outputDir / "link.html", "Parshiyot.htm", false,
       "link.html"},
      {"a link to the copy", outputDir / "link.html", "Parshiyot.htm", true, "link.html"},
      {"a link through a link", outputDir / "link.html", "step.html", false, "link.html"},
      {"a link to another folder's copy", outputDir / "link.html", "../other/PARSHIYOT.HTM", false,
       "link.html"},
      {"the copy's name linked to the document", outputDir / "Parshiyot.htm", "calendar.html",
       false, "calendar.html"},
      {"a link to a place file still to be made", outputDir / "link.html", "../program/uto.dat",
       false, "link.html"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The output folder is emptied and remade, so links from the previous case are gone.
    fs::remove_all(outputDir);
    fs::create_directories(outputDir);
    // The folder that "../other/PARSHIYOT.HTM" points into; it must stay empty.
    fs::create_directories(scratch.path() / "other");
    // Relative targets resolve against the link's own folder, so "../program/uto.dat" leads into
    // the program folder and "../other/..." into the sibling folder.
    fs::create_symlink(c.to, c.link);
    // step.html is always present; "a link through a link" reaches the copy's name in two hops.
    fs::create_symlink("Parshiyot.htm", outputDir / "step.html");
    if (c.portionsCopyExists) writeFile(outputDir / "Parshiyot.htm", kPortionsPage);
    // Folder contents before the run, links included, for comparison afterwards.
    const auto before = folderEntries(outputDir);
    log.clear();
    auto refused = request(1, 2007, "1");
    refused.outputPath = (outputDir / c.output).string();
    EXPECT_EQ(run(refused), RunOutcome::Refused);
    EXPECT_THAT(log, ElementsAre("Bad filename or path"));
    // No entry is added to or removed from the output folder.
    EXPECT_EQ(folderEntries(outputDir), before);
    EXPECT_THAT(folderEntries(scratch.path() / "other"), IsEmpty());
    // Nothing is created in the program folder; uto.dat would show up here.
    EXPECT_EQ(folderEntries(programDir), std::set<std::string>{"Parsh.htm"});
    if (c.portionsCopyExists) {
      // A copy made before the run keeps its content.
      EXPECT_EQ(readFile(outputDir / "Parshiyot.htm"), kPortionsPage);
    }
  }
}

TEST_F(HtmlWriterTest, MonthCountThatIsNoNumberFailsBeforeTheOldDocumentIsTouched) {
  writeFile(output, "an earlier calendar");
  // A count that does not parse in full throws ConversionError before any line is logged or any
  // file is touched.
  EXPECT_THROW(run(request(1, 2007, "12x")), ConversionError);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(readFile(output), "an earlier calendar");
  EXPECT_EQ(folderEntries(outputDir), std::set<std::string>{"calendar.html"});
}

TEST_F(HtmlWriterTest, OutputThatCannotBeCreatedIsAnErrorNamingThePath) {
  // A file where a folder is expected.
  writeFile(outputDir / "plain-file", "not a folder");
  // A folder with the name the output file would have.
  std::filesystem::create_directories(outputDir / "a-folder.html");
  const struct {
    std::filesystem::path path;
    const char* reason;
  } cases[] = {
      {outputDir / "missing" / "calendar.html", "No such file or directory"},
      {outputDir / "plain-file" / "calendar.html", "Not a directory"},
      {outputDir / "a-folder.html", "Is a directory"},
  };
  // When the output cannot be created, the run throws FileError naming the path and the system's
  // reason.
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    log.clear();
    auto unwritable = request(1, 2007, "12");
    unwritable.outputPath = path.string();
    try {
      run(unwritable);
      FAIL() << "no error";
    } catch (const FileError& error) {
      // The reason is the system's error text: a missing folder, a file used as a folder, or a
      // folder used as the file.
      EXPECT_EQ(std::string(error.what()), "Cannot create file '" + path.string() + "': " + reason);
    }
    // Nothing is logged; the failure comes before the start line.
    EXPECT_THAT(log, IsEmpty());
    // The output folder keeps only what the test made.
    EXPECT_EQ(folderEntries(outputDir), (std::set<std::string>{"plain-file", "a-folder.html"}));
  }
}

TEST_F(HtmlWriterTest, RelativePathIsTakenFromTheCurrentDirectory) {
  const auto previous = std::filesystem::current_path();
  // The current directory is changed for the whole process, so it is restored right after the run,
  // before any check.
  std::filesystem::current_path(outputDir);
  auto relative = request(1, 2007, "1");
  relative.outputPath = "calendar.html";
  // Computed while the output folder is current, so the relative name resolves there.
  const auto full = fullOutputPath(relative.outputPath);
  const auto outcome = run(relative);
  std::filesystem::current_path(previous);

  EXPECT_EQ(outcome, RunOutcome::Written);
  // canonical resolves links in the scratch path, so the comparison holds even if that path
  // contains a link.
  EXPECT_EQ(full, std::filesystem::canonical(outputDir) / "calendar.html");
  EXPECT_THAT(readFile(output), EndsWith("</HTML>\r\n"));
  EXPECT_EQ(readFile(outputDir / "Parshiyot.htm"), kPortionsPage);
}

// An empty path stays empty, a relative path is joined to the current directory with ".." steps
// removed, and an absolute path is returned unchanged.
TEST(FullOutputPathTest, ExpandsAgainstTheCurrentDirectory) {
  const auto here = std::filesystem::current_path();
  EXPECT_EQ(fullOutputPath(""), std::filesystem::path());
  EXPECT_EQ(fullOutputPath("calendar.html"), here / "calendar.html");
  // "web/../cal.htm" collapses to cal.htm in the current directory.
  EXPECT_EQ(fullOutputPath("web/../cal.htm"), here / "cal.htm");
  EXPECT_EQ(fullOutputPath("/srv/web/calendar.html"), "/srv/web/calendar.html");
}

TEST_F(HtmlWriterTest, SecondRunReplacesTheDocumentAndLeavesNoTemporaryFile) {
  generate(1, 2007, "12");
  // The second run, March 2010, follows twelve months of 2007; no 2007 caption may remain, so the
  // document was replaced rather than appended to.
  const std::string second = generate(3, 2010, "1");
  EXPECT_THAT(second, HasSubstr("<CAPTION><BIG>March 2010 "));
  EXPECT_THAT(second, Not(HasSubstr("January 2007")));
  // Only the document and the portions copy remain after two runs.
  EXPECT_EQ(folderEntries(outputDir), (std::set<std::string>{"calendar.html", "Parshiyot.htm"}));
}

}  // namespace
}  // namespace tevorin
