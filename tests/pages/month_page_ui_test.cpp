// The month page: the boxes of every month under both headers, their lines and styles, and that
// every kind of day fits its box through all the years shown.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/holidays.h"
#include "calendar/omer.h"
#include "common/file_error.h"
#include "common/number_text.h"
#include "pages/month_page.h"
#include "sun/sun_times.h"
#include "tests/support/error_recorder.h"
#include "tests/support/find_control.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/qt_application.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/step_zone.h"
#include "ui/up_down.h"
#include "ui/window_services.h"
#include "views/month_text.h"

// Failures show the text.
void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace tevorin {
namespace {

using testing::ensureApplication;

// Latitude, longitude and UTC offset in hours, in the order GeoLocation takes them (the place
// files give the same three as lat, long and uto). The fixture gives every test this place unless
// the test replaces it, so the sunrise/sunset times in the expected detail lines are the ones
// computed for these numbers.
constexpr GeoLocation kJerusalem{31.7833, 35.2333, 2};
// Paired with kJerusalem in the fixture; it appears word for word after "Location: " at the end of
// each expected detail line.
constexpr const char* kPlace = "Jerusalem, Israel";

// A place as the place files give it; without a location when its numbers cannot be used.
Place placeOf(std::string name, std::optional<GeoLocation> location) {
  Place place;
  // Every place built here claims index 0. The tests compare names, locations and the texts drawn
  // from them, not the index.
  place.index = 0;
  place.name = std::move(name);
  // An empty optional stands for a place whose numbers the place files could not give;
  // WithoutAPlaceTheDetailsCarryDashesForTheSunTimes expects dashes in place of the sun times for
  // it.
  place.location = location;
  return place;
}

// Colours are compared as QRgb values read back from char formats and palettes. Those carry an
// opaque alpha byte, as qRgb gives, so these constants compare equal to them.
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// The shade of Saturdays and named days is compared with the tooltip palette's base colour rather
// than a fixed value, so the expectation follows whatever the platform style gives QToolTip.
QRgb infoBackground() {
  return QToolTip::palette().color(QPalette::ToolTipBase).rgb();
}

// One paragraph of a day box, reduced to what the tests check. The defaulted equality lets a whole
// line, or a vector of lines, be compared in a single EXPECT_EQ.
struct Line {
  std::string text;
  QRgb color;
  bool bold;
  int pixelSize;
  // Held as a plain int so that Qt's alignment flags compare and print as numbers, for example
  // Qt::AlignRight | Qt::AlignAbsolute as one value.
  int alignment;
  bool operator==(const Line&) const = default;
};

// gtest finds this overload by argument-dependent lookup, since Line lives in this namespace. The
// colour goes out in hexadecimal with the alpha byte first, so red prints as ffff0000.
void PrintTo(const Line& line, std::ostream* out) {
  *out << "{\"" << line.text << "\" #" << std::hex << line.color << std::dec
       << (line.bold ? " bold " : " regular ") << line.pixelSize << "px align " << line.alignment
       << "}";
}

// Walks the box's document block by block, one Line per paragraph. The style of a paragraph is
// taken from its first fragment, so a paragraph whose style changes part-way reports only how it
// starts.
std::vector<Line> linesOf(const QTextEdit* box) {
  std::vector<Line> lines;
  const QFont normal = box->document()->defaultFont();
  for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
    // An empty block has no fragment, so the block's own char format stands in for it.
    const QTextCharFormat format =
        block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
    // The pixel size comes from resolving the fragment's font against the document's default. A
    // format that sets only the weight therefore still reports the box's normal size. Any weight
    // at or above QFont::Bold counts as bold.
    lines.push_back({block.text().toStdString(), format.foreground().color().rgb(),
                     format.fontWeight() >= QFont::Bold,
                     QFontInfo(format.font().resolve(normal)).pixelSize(),
                     static_cast<int>(block.blockFormat().alignment())});
  }
  return lines;
}

// Everything about one box that a test compares: whether it is shown, its lines, its detail text
// from boxHint, and the Base colour of its palette.
struct BoxState {
  bool shown;
  std::vector<Line> lines;
  std::string hint;
  QRgb background;
  bool operator==(const BoxState&) const = default;
};

// The two header labels and all 42 boxes, so that two renderings of a month can be compared whole
// with one EXPECT_EQ.
struct PageState {
  std::string monthLabel;
  std::string hebrewLabel;
  std::vector<BoxState> boxes;
  bool operator==(const PageState&) const = default;
};

// Numbers the boxes from 1 to match the RichEdit names, and puts each on its own line, so a
// failing comparison shows which box differs.
void PrintTo(const PageState& page, std::ostream* out) {
  *out << page.monthLabel << " / " << page.hebrewLabel;
  for (size_t n = 0; n < page.boxes.size(); ++n) {
    const BoxState& box = page.boxes[n];
    *out << "\n  " << n + 1 << (box.shown ? " shown #" : " hidden #") << std::hex << box.background
         << std::dec << " \"" << box.hint << "\"";
    for (const Line& line : box.lines) {
      *out << " ";
      PrintTo(line, out);
    }
  }
}

// Builds a MonthPage against WindowServices whose callbacks are all stubs. It counts yields, lets
// a test act in the middle of a render through onYield, fixes today at 17 September 2007, and
// makes opening a document succeed at once.
class MonthPageTest : public testing::ErrorRecordingTest {
 protected:
  MonthPageTest() {
    ensureApplication();
    // The place every test starts from. Tests that change services.state.place afterwards take
    // effect at the page's next render.
    services.state.place = placeOf(kPlace, kJerusalem);
    // Read through a lambda, so a test changes which page the services report just by assigning
    // the field. OffTheMonthPageAChangeRendersButLeavesTheFocus sets it to 1.
    services.currentPage = [this] { return currentPage; };
    // Asked to show a page, the stub does nothing, because the month page is shown on its own.
    services.showPage = [](int) {};
    // The page calls this while it renders. The count is how the tests tell whether a change
    // rendered at all: zero yields after a change means nothing was drawn.
    services.yield = [this] {
      ++yields;
      // A copy: the hook may replace itself while it runs.
      if (const std::function<void()> hook = onYield) hook();
    };
    // Home in the grid goes to this day, so KeysInTheGridMoveTheSelectedDay expects Monday,
    // September 17, 2007 after Home.
    services.today = [] { return GregorianDate{2007, 9, 17}; };
    // Completes at once and reports success by calling done(true) before returning.
    services.openDocument = [](const std::string&, std::function<void(bool)> done) { done(true); };
    page = std::make_unique<MonthPage>(services);
    // The page's least size. ALargerPageGivesTheBoxesRoomForAllTheirLines returns to it and
    // expects each box to be 85 x 59 pixels again.
    page->resize(662, 503);
    page->show();
    page->activateWindow();
    // Focus assertions need an active window, so events are pumped until the page becomes one.
    // After 100 rounds the loop gives up without failing, and the focus checks then report the
    // trouble.
    for (int i = 0; i < 100 && QApplication::activeWindow() != page.get(); ++i)
      QApplication::processEvents();
    // As the window starts: February 2007 in both month controls.
    testing::control<QComboBox>(page, "MonthComboBox1")->setCurrentIndex(1);
    // Matches the combo box set just before. Setting a field to the text it already holds renders
    // nothing, as SettingAFieldToItsOwnTextRunsNothing shows.
    testing::control<QLineEdit>(page, "MonthEdit1")->setText("2");
    // Zeroed so that yields from the set-up's own rendering are not counted against any test.
    yields = 0;
  }

  // Maps n, counted from 1, to RichEdit1 to RichEdit42. The helper returns the 42 boxes in name
  // order, hence the index n - 1.
  QTextEdit* box(int n) const { return testing::controls<DayBox>(page, "RichEdit", 42)[n - 1]; }
  // The pixel size of the box's default font. A day number is expected to be 2 pixels larger than
  // this, and every other line exactly this size.
  int normalPixels() const { return QFontInfo(box(1)->document()->defaultFont()).pixelSize(); }

  // A snapshot of the headers and all 42 boxes, to be compared before and after a change that is
  // meant to leave the page alone.
  PageState state() const {
    PageState now{testing::control<QLabel>(page, "MonthLabel1")->text().toStdString(),
                  testing::control<QLabel>(page, "HebYearLabel1")->text().toStdString(),
                  {}};
    for (int n = 1; n <= 42; ++n)
      now.boxes.push_back({!box(n)->isHidden(), linesOf(box(n)), page->boxHint(n).toStdString(),
                           box(n)->palette().color(QPalette::Base).rgb()});
    return now;
  }

  // The month as the user gets it: year field first, then month field.
  void showThroughFields(int month, int year) {
    // Year first: set the other way round, the month field would render the new month in the old
    // year first.
    testing::control<QLineEdit>(page, "YearEdit1")->setText(QString::number(year));
    testing::control<QLineEdit>(page, "MonthEdit1")->setText(QString::number(month));
  }

  WindowServices services;
  int currentPage = 0;
  int yields = 0;
  // Called from inside each yield. A test sets it to act in the middle of a render, and it may
  // replace or clear itself while it runs, which is why yield calls a copy of it.
  std::function<void()> onYield;
  std::unique_ptr<MonthPage> page;
};

// firstBox and lastBox bound the boxes that hold the month's days; every box outside that range
// must be hidden.
struct MonthCase {
  int month;
  int year;
  int firstBox;
  int lastBox;
  const char* monthLabel;
  const char* hebrewLabel;
};

// Each case names the boxes its days fill. September 2007 starts on a Saturday, so day 1 is in box
// 7 and day 30 in box 36. A month that starts on a Sunday fills boxes 1 to 30.
TEST_F(MonthPageTest, EachMonthFillsTheBoxesOfItsDaysUnderBothHeaders) {
  const MonthCase cases[] = {
      {4, 2007, 1, 30, "April 2007", "Nisan-Iyar 5767"},            // starts on a Sunday
      {2, 2009, 1, 28, "February 2009", "Shevat-Adar 5769"},        // exactly four rows
      {9, 2007, 7, 36, "September 2007", "Elul-Tishri 5767-5768"},  // starts on a Saturday
      {12, 2007, 7, 37, "December 2007", "Kislev-Tevet 5768"},      // the highest slot
      {3, 2007, 5, 35, "March 2007", "Adar-Nisan 5767"},            //
      {3, 2008, 7, 37, "March 2008", "Adar I-Adar II 5768"},        // a Hebrew leap year
      {4, 2014, 3, 32, "April 2014", "Nisan 5774"},                 // inside one Hebrew month
      {2, 2014, 7, 34, "February 2014", "Adar I 5774"},             //
      {1, 1600, 7, 37, "January 1600", "Tevet-Shevat 5360"},        // the first supported month
      {12, 2500, 4, 34, "December 2500", "Kislev-Tevet 6261"},      // the last
  };
  for (const MonthCase& c : cases) {
    SCOPED_TRACE(c.monthLabel);
    page->showMonth(c.month, c.year, Rules{});
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text().toStdString(), c.monthLabel);
    EXPECT_EQ(testing::control<QLabel>(page, "HebYearLabel1")->text().toStdString(), c.hebrewLabel);
    // All 42 boxes are checked, hidden ones too, so the shading of the Saturday column is checked
    // even where no day is shown.
    for (int n = 1; n <= 42; ++n) {
      SCOPED_TRACE("RichEdit" + std::to_string(n));
      const bool holds = n >= c.firstBox && n <= c.lastBox;
      ASSERT_EQ(!box(n)->isHidden(), holds);
      const std::vector<Line> lines = linesOf(box(n));
      const QRgb background = box(n)->palette().color(QPalette::Base).rgb();
      // Boxes 7, 14, …, 42 form the Saturday column. These take the tooltip shade whether or not
      // they hold a day.
      if (n % 7 == 0) {
        EXPECT_EQ(background, infoBackground());
      }
      // A hidden box has nothing else to check, since its text is not seen.
      if (!holds) continue;
      ASSERT_GE(lines.size(), 2u);
      // The day number is counted from the first shown box. In September 2007, box 7 holds 1 and
      // box 36 holds 30. It is black, bold, left-aligned, and 2 pixels larger than the other
      // lines.
      EXPECT_EQ(lines[0], (Line{std::to_string(n - c.firstBox + 1), kBlack, true,
                                normalPixels() + 2, Qt::AlignLeft}));
      // The second line is the Hebrew date: blue, regular weight, normal size and centred.
      EXPECT_EQ(lines[1].color, kBlue);
      EXPECT_FALSE(lines[1].bold);
      EXPECT_EQ(lines[1].pixelSize, normalPixels());
      EXPECT_EQ(lines[1].alignment, Qt::AlignHCenter);
      // A red third line marks a holiday; only then does a weekday box take the shaded background.
      const bool holiday = lines.size() > 2 && lines[2].color == kRed;
      if (n % 7 != 0) {
        EXPECT_EQ(background, holiday ? infoBackground() : kWhite);
      }
      // A box whose lines all fit carries no tooltip, and its caret rests at the start of the
      // text.
      EXPECT_EQ(box(n)->toolTip(), QString());
      EXPECT_EQ(box(n)->textCursor().position(), 0);
    }
  }
}

TEST_F(MonthPageTest, BoxLinesCarryTheirOwnStyleInOrder) {
  struct BoxCase {
    int month, year, box;
    std::vector<std::pair<std::string, QRgb>> lines;  // after the two date lines
    QRgb background;
  };
  // Only the lines after the two date lines are listed, each with its colour. The case count also
  // fixes how many lines the box may have in all.
  const BoxCase cases[] = {
      // 16 Nisan: the second day of Pesach and the first of the Omer.
      {4, 2007, 4, {{"Pesach", kRed}, {"Omer 1", kBlack}}, infoBackground()},
      {4, 2007, 11, {{"Omer 8", kBlack}}, kWhite},  // an Omer day alone keeps white
      {3, 2007, 8, {{"Purim", kRed}}, infoBackground()},
      {3, 2007, 7, {}, infoBackground()},  // 13 Adar on a Saturday: no fast, still shaded
      {2, 2008, 25, {{"Purim Katan", kRed}}, infoBackground()},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year) + " box " +
                 std::to_string(c.box));
    page->showMonth(c.month, c.year, Rules{});
    // An exact count, so an extra line, such as an Omer line where none is expected, fails here.
    const std::vector<Line> lines = linesOf(box(c.box));
    ASSERT_EQ(lines.size(), 2 + c.lines.size());
    for (size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(lines[2 + i],
                (Line{c.lines[i].first, c.lines[i].second, false, normalPixels(), Qt::AlignLeft}));
    // The shade depends on a holiday or a Saturday, not on an Omer line: box 11 of April 2007 has
    // Omer 8 alone and stays white.
    EXPECT_EQ(box(c.box)->palette().color(QPalette::Base).rgb(), c.background);
  }
}

// One laid-out line of a box, with the vertical extent of the glyphs it draws, in the box's
// document coordinates.
struct Ink {
  std::string text;
  double top;
  double bottom;
};

// Where the glyphs of each laid-out line of a box are drawn, top to bottom, in viewport pixels.
std::vector<Ink> inkOf(const QTextEdit* box) {
  std::vector<Ink> inks;
  const QTextDocument* document = box->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    // The font comes from the block's char format resolved against the document's default, so a
    // bold, larger day number is measured in its own size.
    const QFontMetricsF metrics(block.charFormat().font().resolve(document->defaultFont()));
    // The top of the block's rectangle in the laid-out document. Each of its lines is then placed
    // by its own y offset.
    const double blockTop = document->documentLayout()->blockBoundingRect(block).top();
    for (int i = 0; i < block.layout()->lineCount(); ++i) {
      const QTextLine line = block.layout()->lineAt(i);
      // Trimmed, so the blanks left at a wrap do not widen the tight bounds.
      const QString text = block.text().mid(line.textStart(), line.textLength()).trimmed();
      // The baseline is the block's top, plus the line's offset within the block, plus the line's
      // ascent.
      const double baseline = blockTop + line.y() + line.ascent();
      // A tight bounding rectangle is relative to the baseline, with its top above it (negative),
      // so adding it to the baseline gives the rows the ink covers.
      const QRectF glyphs = metrics.tightBoundingRect(text);
      inks.push_back({text.toStdString(), baseline + glyphs.top(), baseline + glyphs.bottom()});
    }
  }
  return inks;
}

// The boxes have no scroll bars, so a line laid out past the viewport is never seen.
void expectEveryLineVisible(const QTextEdit* box) {
  SCOPED_TRACE(box->toPlainText().toStdString());
  // The laid-out document must fit the viewport in both directions. Text past the viewport's edge
  // cannot be scrolled into view in these boxes.
  const QSizeF needed = box->document()->documentLayout()->documentSize();
  EXPECT_LE(needed.height(), box->viewport()->height());
  EXPECT_LE(needed.width(), box->viewport()->width());
  const std::vector<Ink> inks = inkOf(box);
  for (size_t i = 0; i < inks.size(); ++i) {
    SCOPED_TRACE(inks[i].text);
    // No ink above the viewport's top or below its bottom.
    EXPECT_GE(inks[i].top, 0);
    EXPECT_LE(inks[i].bottom, box->viewport()->height());
    // Each line's ink must start at or below the previous line's ink. This catches lines laid over
    // one another even when the document height fits.
    if (i > 0) {
      EXPECT_LE(inks[i - 1].bottom, inks[i].top) << "overlaps " << inks[i - 1].text;
    }
  }
}

// April 2007 starts on a Sunday, so box 6 is 6 April. Its holiday name wraps over two lines, which
// gives five lines in all with the two dates and the Omer.
TEST_F(MonthPageTest, FiveLinesOfAHolidayThatWrapsAboveTheOmerAllFitTheBox) {
  page->showMonth(4, 2007, Rules{});
  // The boxes' font is 8 points at the page's least size; the fit checks below depend on it.
  EXPECT_EQ(box(6)->font().pointSize(), 8);
  // 6 April 2007, 18 Nisan: the holiday takes two lines, then comes the Omer.
  const std::vector<Line> lines = linesOf(box(6));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].text, "Chol Hamoed Pesach");
  EXPECT_EQ(lines[3].text, "Omer 3");
  // The last block, the Omer, takes one line, and block 2, the holiday, takes two.
  EXPECT_EQ(box(6)->document()->lastBlock().layout()->lineCount(), 1);
  EXPECT_EQ(box(6)->document()->findBlockByNumber(2).layout()->lineCount(), 2);
  // Every box of the month must fit, not only the crowded one.
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE("RichEdit" + std::to_string(n));
    expectEveryLineVisible(box(n));
  }
}

TEST_F(MonthPageTest, EveryKindOfDayFitsItsBoxThroughAllSupportedYears) {
  // Beside the day number, a box's lines differ only by the Hebrew month's name, the holiday's name
  // and whether an Omer line follows, so one month for each such kind of day that 1600..2500
  // holds stands for all of them.
  std::map<std::string, std::pair<int, int>> monthOf;
  // CalendarDay takes month, day and year, in that order, here 1 January 1600.
  CalendarDay day(1, 1, 1600);
  while (day.gregorianYear() <= 2500) {
    // The kind of a day is its Hebrew month, its holiday and whether an Omer day falls on it; the
    // day number and the Hebrew day are left out as the comment above says.
    const std::string kind = day.hebrewMonthName() + " / " +
                             std::string(holidayName(day).value_or("")) +
                             (omerDay(day) != 0 ? " / Omer" : "");
    // try_emplace keeps the first month in which each kind appears, so each kind is rendered
    // exactly once, in the earliest month that holds it.
    monthOf.try_emplace(kind, day.gregorianMonth(), day.gregorianYear());
    day.nextDay();
  }
  for (const auto& [kind, month] : monthOf) {
    SCOPED_TRACE(kind + " in " + std::to_string(month.first) + "/" + std::to_string(month.second));
    page->showMonth(month.first, month.second, Rules{});
    // The whole month is checked, so days of other kinds in the same month are checked as well.
    for (int n = 1; n <= 42; ++n)
      if (!box(n)->isHidden()) expectEveryLineVisible(box(n));
  }
}

TEST_F(MonthPageTest, LeapYearAdarIsNamedAdarIInBoxAndDetail) {
  page->showMonth(2, 2008, Rules{});
  const std::vector<Line> lines = linesOf(box(25));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "20");
  EXPECT_EQ(lines[1].text, "Adar I 14");
  EXPECT_EQ(page->boxHint(25).toStdString(),
            " Wednesday, February 20, 2008 - 14 Adar I 5768 - Sunrise/Sunset: 6:18/17:27 - "
            "Location: Jerusalem, Israel");
}

TEST_F(MonthPageTest, RenderingAgainGivesTheSamePage) {
  page->showMonth(3, 2007, Rules{});
  // September is drawn in between, so nothing left over from March's first drawing can make the
  // second look the same.
  const PageState first = state();
  page->showMonth(9, 2007, Rules{});
  page->showMonth(3, 2007, Rules{});
  EXPECT_EQ(state(), first);
}

TEST_F(MonthPageTest, AnotherPlaceChangesOnlyTheDetailTexts) {
  page->showMonth(3, 2007, Rules{});
  const PageState before = state();
  // New York with a UTC offset of -5. Only the sun times and the location in the details should
  // change.
  services.state.place = placeOf("New York, USA", GeoLocation{40.7142, -74.0064, -5});
  page->showMonth(3, 2007, Rules{});
  PageState after = state();
  // Index 7 is box 8. March 2007 starts on a Thursday in box 5, so box 8 is 4 March.
  EXPECT_EQ(after.boxes[7].hint,
            " Sunday, March 4, 2007 - 14 Adar 5767 - Sunrise/Sunset: 6:27/17:48 - Location: New "
            "York, USA");
  // Each shown box's hint must differ from its hint before. Hidden boxes are left out of that
  // check because their hints may be empty both times.
  for (int n = 0; n < 42; ++n) {
    if (before.boxes[n].shown) {
      EXPECT_NE(after.boxes[n].hint, before.boxes[n].hint);
    }
    // With the hints copied back, the rest of the page must match the page drawn for Jerusalem
    // exactly.
    after.boxes[n].hint = before.boxes[n].hint;
  }
  EXPECT_EQ(after, before);
}

// No place, or one whose numbers the place files could not give: the month is drawn whole, its
// details with dashes for the sun times.
TEST_F(MonthPageTest, WithoutAPlaceTheDetailsCarryDashesForTheSunTimes) {
  const struct {
    Place place;
    const char* location;
  } cases[] = {{noPlace(), ""}, {placeOf("Beta, B", std::nullopt), "Beta, B"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.location);
    page->showMonth(3, 2007, Rules{});
    // A box is focused in March before the place changes, so the September render starts with a
    // box already selected.
    page->focusBox(12);
    services.state.place = c.place;
    page->showMonth(9, 2007, Rules{});
    EXPECT_EQ(testing::control<QLabel>(page, "HebYearLabel1")->text(), "Elul-Tishri 5767-5768");
    // Box 7 is 1 September 2007, a Saturday, so its detail line ends with a haftarah. The sun
    // times show as dashes, and the location part keeps the place's name, or nothing when there is
    // no place.
    EXPECT_EQ(page->boxHint(7).toStdString(),
              " Saturday, September 1, 2007 - 18 Elul 5767 - Sunrise/Sunset: --:--/--:-- - "
              "Location: " +
                  std::string(c.location) + " - Haftarah: Isaiah 60:1-22");
    // Boxes 7 to 36 hold September's 30 days; all are drawn although no sun times could be
    // computed.
    for (int n = 7; n <= 36; ++n) EXPECT_FALSE(box(n)->isHidden()) << n;
    // No error is raised for the missing location; the dashes are the only sign of it.
    EXPECT_TRUE(errors.empty());
  }
}

TEST_F(MonthPageTest, SettingAFieldToItsOwnTextRunsNothingAndANewTextRendersAtOnce) {
  // The set-up already left 2007 and 2 in these fields, so both calls change nothing, and no yield
  // may happen.
  testing::control<QLineEdit>(page, "YearEdit1")->setText("2007");
  testing::control<QLineEdit>(page, "MonthEdit1")->setText("2");
  EXPECT_EQ(yields, 0);
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "February 2007");
  // A new year renders during setText itself, before the next line runs, so the yield count and
  // the header have changed when they are read.
  testing::control<QLineEdit>(page, "YearEdit1")->setText("2008");
  EXPECT_GT(yields, 0);
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "February 2008");
}

TEST_F(MonthPageTest, MonthFieldIsKeptWithinTheYear) {
  // The typed text, the text the field is corrected to, the combo box index that follows, and the
  // header shown.
  struct Correction {
    const char* typed;
    const char* field;
    int index;
    const char* shown;
  };
  // A month over 12 becomes 12, and 0 or a negative month becomes 1. So "13" shows December and
  // "-4" shows January.
  const Correction cases[] = {
      {"13", "12", 11, "December 2007"},
      {"0", "1", 0, "January 2007"},
      {"-4", "1", 0, "January 2007"},
      {"7", "7", 6, "July 2007"},
  };
  for (const Correction& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case starts again from May 2007, so the cases do not depend on each other.
    showThroughFields(5, 2007);
    testing::control<QLineEdit>(page, "MonthEdit1")->setText(c.typed);
    EXPECT_EQ(testing::control<QLineEdit>(page, "MonthEdit1")->text(), c.field);
    EXPECT_EQ(testing::control<QComboBox>(page, "MonthComboBox1")->currentIndex(), c.index);
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), c.shown);
    // Box 7 is the first row's Saturday. Day 1 falls in the first row every month, so box 7 always
    // holds the month's first Saturday, and a render moves the focus there.
    EXPECT_EQ(QApplication::focusWidget(), box(7));
    // The message bar shows the focused box's detail text.
    EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text(), page->boxHint(7));
  }
}

TEST_F(MonthPageTest, EmptiedMonthFieldChangesNothing) {
  showThroughFields(3, 2007);
  const PageState before = state();
  yields = 0;
  // An empty month field is ignored: no render, no error, and the combo box keeps March, index 2.
  testing::control<QLineEdit>(page, "MonthEdit1")->setText("");
  EXPECT_EQ(yields, 0);
  EXPECT_EQ(state(), before);
  EXPECT_EQ(testing::control<QComboBox>(page, "MonthComboBox1")->currentIndex(), 2);
}

TEST_F(MonthPageTest, YearsOutsideTheRangeAreRefusedWithoutRendering) {
  // The range is 1600 to 2500. 1599 and 2501 sit just outside it; the others are far outside it or
  // negative.
  for (const char* year : {"1599", "2501", "1", "99999", "-2007"}) {
    SCOPED_TRACE(year);
    showThroughFields(3, 2007);
    PageState before = state();
    // Cleared so that the later state() comparison also proves the refusal writes nothing new to
    // the message bar.
    testing::control<QLabel>(page, "MessStaticText")->clear();
    // Box 20 is focused first, so moving the focus back to box 7 is seen as part of the refusal.
    box(20)->setFocus();
    yields = 0;
    // Refused without rendering: the header reads "Year out of range", while the field keeps the
    // refused text and the month controls keep March.
    testing::control<QLineEdit>(page, "YearEdit1")->setText(year);
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "Year out of range");
    EXPECT_EQ(testing::control<QLineEdit>(page, "YearEdit1")->text(), year);
    EXPECT_EQ(testing::control<QLineEdit>(page, "MonthEdit1")->text(), "3");
    EXPECT_EQ(testing::control<QComboBox>(page, "MonthComboBox1")->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), box(7));
    // The header is the only part of the page that changes; every box stays as March 2007 drew it.
    before.monthLabel = "Year out of range";
    EXPECT_EQ(state(), before);

    // A change of month does not slip the refused year past the check.
    testing::control<QLineEdit>(page, "MonthEdit1")->setText("4");
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "Year out of range");
    EXPECT_EQ(state(), before);
    // The Generate button must not render a refused year either.
    testing::control<QPushButton>(page, "Generate")->click();
    EXPECT_EQ(yields, 0);
  }
}

TEST_F(MonthPageTest, TextThatIsNotANumberReachesTheErrorReportAndChangesNothingElse) {
  struct Typed {
    const char* field;
    const char* text;
  };
  // Letters, a trailing letter, a blank alone, and 9999999999, which does not fit an int, are each
  // refused with the same message format.
  const Typed cases[] = {
      {"MonthEdit1", "abc"}, {"MonthEdit1", "1x"},        {"YearEdit1", "20x7"},
      {"YearEdit1", " "},    {"YearEdit1", "9999999999"},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.text);
    showThroughFields(3, 2007);
    // Box 12 is focused so that the test can see the focus stay where it was.
    box(12)->setFocus();
    const PageState before = state();
    const QString message = testing::control<QLabel>(page, "MessStaticText")->text();
    yields = 0;
    errors.clear();
    testing::control<QLineEdit>(page, c.field)->setText(c.text);
    // Exactly one error, naming the text as typed, goes to the recorder the fixture installs.
    EXPECT_EQ(errors, std::vector<std::string>{"'" + std::string(c.text) +
                                               "' is not a valid integer value"});
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(state(), before);
    // The field keeps the bad text; nothing corrects it as an out-of-range month would be
    // corrected.
    EXPECT_EQ(testing::control<QLineEdit>(page, c.field)->text(), c.text);
    EXPECT_EQ(testing::control<QComboBox>(page, "MonthComboBox1")->currentIndex(), 2);
    EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text(), message);
    EXPECT_EQ(QApplication::focusWidget(), box(12));
  }
}

TEST_F(MonthPageTest, EmptiedYearFieldFailsTheNextMonthChange) {
  showThroughFields(3, 2007);
  const PageState before = state();
  // An empty year is taken silently at first, and the page still shows March 2007.
  testing::control<QLineEdit>(page, "YearEdit1")->setText("");
  EXPECT_EQ(state(), before);
  // The next month change reads the empty year and reports it. The page stays as it was.
  testing::control<QLineEdit>(page, "MonthEdit1")->setText("4");
  EXPECT_EQ(errors, std::vector<std::string>{"'' is not a valid integer value"});
  EXPECT_EQ(state(), before);
}

TEST_F(MonthPageTest, MessageBarShowsTheFirstSaturdayAfterEveryAcceptedChange) {
  struct Change {
    const char* what;
    std::function<void(MonthPage&)> act;
    const char* shown;
    const char* firstSaturday;
  };
  // The cases run in order, each starting from the month the case before left.
  const Change cases[] = {
      {"month field",
       [](MonthPage& p) { testing::control<QLineEdit>(&p, "MonthEdit1")->setText("9"); },
       "September 2007", " Saturday, September 1, 2007 - 18 Elul 5767"},
      {"year field",
       [](MonthPage& p) { testing::control<QLineEdit>(&p, "YearEdit1")->setText("2008"); },
       "September 2008", " Saturday, September 6, 2008 - 6 Elul 5768"},
      {"month arrow", [](MonthPage& p) { testing::control<UpDown>(&p, "MonthUpDown1")->stepUp(); },
       "October 2008", " Saturday, October 4, 2008 - 5 Tishri 5769"},
      {"year arrow", [](MonthPage& p) { testing::control<UpDown>(&p, "YearUpDown1")->stepDown(); },
       "October 2007", " Saturday, October 6, 2007 - 24 Tishri 5768"},
      {"digit typed into the month field",
       [](MonthPage& p) {
         testing::control<QLineEdit>(&p, "MonthEdit1")->setFocus();
         testing::control<QLineEdit>(&p, "MonthEdit1")->selectAll();
         QTest::keyClick(testing::control<QLineEdit>(&p, "MonthEdit1"), Qt::Key_5);
       },
       "May 2007", " Saturday, May 5, 2007 - 17 Iyar 5767"},
      {"up key in the year field",
       [](MonthPage& p) {
         testing::control<QLineEdit>(&p, "YearEdit1")->setFocus();
         QTest::keyClick(testing::control<QLineEdit>(&p, "YearEdit1"), Qt::Key_Up);
       },
       "May 2008", " Saturday, May 3, 2008 - 28 Nisan 5768"},
      {"drop-down",
       [](MonthPage& p) {
         testing::control<QComboBox>(&p, "MonthComboBox1")->setCurrentIndex(2);
         // setCurrentIndex does not emit activated, which Qt sends only for a pick by the user, so
         // the signal is emitted here by hand to stand for a pick.
         emit testing::control<QComboBox>(&p, "MonthComboBox1")->activated(2);
       },
       "March 2008", " Saturday, March 1, 2008 - 24 Adar I 5768"},
  };
  // August 2007 is the starting point. The first case moves to September, and each case after it
  // changes one part of the month.
  showThroughFields(8, 2007);
  for (const Change& c : cases) {
    SCOPED_TRACE(c.what);
    testing::control<QLabel>(page, "MessStaticText")->clear();
    c.act(*page);
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), c.shown);
    // Whatever control made the change, the combo box and the month field agree afterwards: index
    // + 1 equals the field's number.
    EXPECT_EQ(testing::control<QComboBox>(page, "MonthComboBox1")->currentIndex() + 1,
              testing::control<QLineEdit>(page, "MonthEdit1")->text().toInt());
    // The bar's text is exactly box 7's hint, and it must start with the first Saturday's date as
    // listed in the case.
    EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text(), page->boxHint(7));
    EXPECT_TRUE(
        testing::control<QLabel>(page, "MessStaticText")->text().startsWith(c.firstSaturday))
        << testing::control<QLabel>(page, "MessStaticText")->text().toStdString();
  }
}

TEST_F(MonthPageTest, ArrowsStopAtTheEndsOfTheirRange) {
  struct Stop {
    QLineEdit* field;
    UpDown* arrows;
    const char* end;
    bool up;
    const char* shown;
  };
  // The cases chain: 12 then 1 in 2007, then year 2500 and 1600 with January left from the case
  // before.
  const Stop cases[] = {
      {testing::control<QLineEdit>(page, "MonthEdit1"),
       testing::control<UpDown>(page, "MonthUpDown1"), "12", true, "December 2007"},
      {testing::control<QLineEdit>(page, "MonthEdit1"),
       testing::control<UpDown>(page, "MonthUpDown1"), "1", false, "January 2007"},
      {testing::control<QLineEdit>(page, "YearEdit1"),
       testing::control<UpDown>(page, "YearUpDown1"), "2500", true, "January 2500"},
      {testing::control<QLineEdit>(page, "YearEdit1"),
       testing::control<UpDown>(page, "YearUpDown1"), "1600", false, "January 1600"},
  };
  for (const Stop& c : cases) {
    SCOPED_TRACE(c.end);
    // Setting the field to an end value renders that month first.
    c.field->setText(c.end);
    yields = 0;
    // A step past the end must leave the field as it is and yield nothing.
    c.up ? c.arrows->stepUp() : c.arrows->stepDown();
    EXPECT_EQ(c.field->text(), c.end);
    EXPECT_EQ(yields, 0);
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), c.shown);
  }
}

// The arrows read their field as its handlers do: blanks and a sign belong to the number.
TEST_F(MonthPageTest, ArrowsStepFromTheNumberTheHandlersRead) {
  struct Step {
    QLineEdit* field;
    UpDown* arrows;
    const char* text;
    bool up;
    const char* stepped;
    const char* shown;
  };
  // " 11" stepped down gives 10, and " 2005 " gives 2004. The step starts from the number the
  // field's handlers read, not from the raw text.
  const Step cases[] = {
      {testing::control<QLineEdit>(page, "MonthEdit1"),
       testing::control<UpDown>(page, "MonthUpDown1"), "2 ", true, "3", "March 2007"},
      {testing::control<QLineEdit>(page, "MonthEdit1"),
       testing::control<UpDown>(page, "MonthUpDown1"), " 11", false, "10", "October 2007"},
      {testing::control<QLineEdit>(page, "YearEdit1"),
       testing::control<UpDown>(page, "YearUpDown1"), "+2010", true, "2011", "October 2011"},
      {testing::control<QLineEdit>(page, "YearEdit1"),
       testing::control<UpDown>(page, "YearUpDown1"), " 2005 ", false, "2004", "October 2004"},
  };
  // January 2007 is the starting point. The month cases move it to October, which the year cases
  // then keep.
  showThroughFields(1, 2007);
  for (const Step& c : cases) {
    SCOPED_TRACE(c.text);
    c.field->setText(c.text);
    c.up ? c.arrows->stepUp() : c.arrows->stepDown();
    EXPECT_EQ(c.field->text(), c.stepped);
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), c.shown);
  }
}

TEST_F(MonthPageTest, OffTheMonthPageAChangeRendersButLeavesTheFocus) {
  // The services now report another page as current. A change still renders the month, but must
  // not take the focus or write to the message bar.
  currentPage = 1;
  testing::control<QLineEdit>(page, "YearEdit1")->setFocus();
  testing::control<QLabel>(page, "MessStaticText")->clear();
  showThroughFields(9, 2007);
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "September 2007");
  EXPECT_EQ(QApplication::focusWidget(), testing::control<QLineEdit>(page, "YearEdit1"));
  EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text(), "");
}

TEST_F(MonthPageTest, GenerateButtonDrawsTheMonthOfTheFields) {
  // The button is hidden, yet click() still fires it.
  EXPECT_TRUE(testing::control<QPushButton>(page, "Generate")->isHidden());
  // A month drawn by code alone. The button then reads the fields, which still say February 2007.
  page->showMonth(9, 2000, Rules{});
  testing::control<QPushButton>(page, "Generate")->click();
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "February 2007");
  EXPECT_EQ(testing::control<QLabel>(page, "HebYearLabel1")->text(), "Shevat-Adar 5767");
}

TEST_F(MonthPageTest, ClickedBoxShowsItsDetailText) {
  showThroughFields(3, 2007);
  // March 2007 starts in box 5, so box 15 is 11 March. The click point lies inside the box's
  // viewport.
  QTest::mouseClick(box(15)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(QApplication::focusWidget(), box(15));
  EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text().toStdString(),
            " Sunday, March 11, 2007 - 21 Adar 5767 - Sunrise/Sunset: 5:56/17:41 - Location: "
            "Jerusalem, Israel");

  // Box 40 is hidden in March 2007, so focusing it is ignored and box 15 keeps the focus.
  page->focusBox(40);  // never shown
  EXPECT_EQ(QApplication::focusWidget(), box(15));
}

// A box is chosen, not edited: no text pointer over it, no caret in it, no words selected by a
// double-click.
TEST_F(MonthPageTest, ADayBoxShowsNoTextCursorAndSelectsNoText) {
  showThroughFields(3, 2007);
  QTextEdit* chosen = box(15);
  EXPECT_EQ(chosen->viewport()->cursor().shape(), Qt::ArrowCursor);
  // A double-click would select a word in an editable text. Here it only selects the day.
  QTest::mouseDClick(chosen->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
  EXPECT_EQ(QApplication::focusWidget(), chosen);
  EXPECT_FALSE(chosen->textCursor().hasSelection());
  EXPECT_EQ(chosen->textInteractionFlags(), Qt::NoTextInteraction);
  // The selected box follows the click, numbered as the RichEdit names are.
  EXPECT_EQ(page->selectedBox(), 15);
}

// Each key is handled at once, the view following as soon as the text is a year in range or a
// whole month, while the field keeps the focus for the next key.
TEST_F(MonthPageTest, TypedYearAndMonthAreHandledAtEachKeyWhileTheFieldKeepsTheFocus) {
  struct Key {
    const char* field;
    Qt::Key key;
    const char* text;
    const char* header;
    const char* firstSaturday;
  };
  // "2", "20" and "200" are refused as out of range, so the bar keeps the first Saturday of
  // February 2007. "2008" renders. The two month keys give January and then December 2008.
  const Key keys[] = {
      {"YearEdit1", Qt::Key_2, "2", "Year out of range", " Saturday, February 3, 2007"},
      {"YearEdit1", Qt::Key_0, "20", "Year out of range", " Saturday, February 3, 2007"},
      {"YearEdit1", Qt::Key_0, "200", "Year out of range", " Saturday, February 3, 2007"},
      {"YearEdit1", Qt::Key_8, "2008", "February 2008", " Saturday, February 2, 2008"},
      {"MonthEdit1", Qt::Key_1, "1", "January 2008", " Saturday, January 5, 2008"},
      {"MonthEdit1", Qt::Key_2, "12", "December 2008", " Saturday, December 6, 2008"},
  };
  showThroughFields(2, 2007);
  QLineEdit* typedInto = nullptr;
  for (const Key& k : keys) {
    QLineEdit* field = testing::control<QLineEdit>(page, k.field);
    SCOPED_TRACE(field->objectName().toStdString() + " " + k.text);
    // The user clicks into the field and selects its text.
    if (field != typedInto) {
      QTest::mouseClick(field, Qt::LeftButton);
      field->selectAll();
      typedInto = field;
    }
    QTest::keyClick(field, k.key);
    EXPECT_EQ(field->text(), k.text);
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), k.header);
    // The field keeps the focus while the page renders, so the next key goes on into it.
    EXPECT_EQ(QApplication::focusWidget(), field);
    // While the user types, box 7 is selected without being focused.
    EXPECT_EQ(page->selectedBox(), 7);
    EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text(), page->boxHint(7));
    EXPECT_TRUE(
        testing::control<QLabel>(page, "MessStaticText")->text().startsWith(k.firstSaturday))
        << testing::control<QLabel>(page, "MessStaticText")->text().toStdString();
  }
  // The combo box follows the typed month: index 11 for December.
  EXPECT_EQ(testing::control<QComboBox>(page, "MonthComboBox1")->currentIndex(), 11);
  EXPECT_EQ(testing::control<QLineEdit>(page, "YearEdit1")->text(), "2008");

  // Enter ends the typing: the focus goes to the selected first Saturday.
  QTest::keyClick(testing::control<QLineEdit>(page, "MonthEdit1"), Qt::Key_Return);
  // Enter hands the focus to box 7, the first Saturday, without another render.
  EXPECT_EQ(QApplication::focusWidget(), box(7));
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "December 2008");
}

// Once the user has left the field, or turns to the arrows, changes move the focus to the first
// Saturday again.
TEST_F(MonthPageTest, TypingEndsWhenTheUserLeavesTheFieldOrTakesTheArrows) {
  // An UpDown's two tool buttons: index 0 steps up and index 1 steps down, as the names expected
  // in AScreenReaderHearsTheDaysTheMonthAndTheControls show.
  const auto arrow = [](UpDown* arrows, int which) {
    return arrows->findChildren<QToolButton*>().at(which);
  };
  struct End {
    const char* what;
    std::function<void(MonthPage&)> act;
    const char* shown;
  };
  // The cases start from May 2007, typed into the field. Tab then "7" gives July. The month's up
  // arrow gives June. A click on a box, then the year's down arrow, gives May 2006.
  const End ends[] = {
      {"Tab, then a change from code",
       [](MonthPage& p) {
         QTest::keyClick(testing::control<QLineEdit>(&p, "MonthEdit1"), Qt::Key_Tab);
         testing::control<QLineEdit>(&p, "MonthEdit1")->setText("7");
       },
       "July 2007"},
      {"the month's up arrow",
       [&](MonthPage& p) {
         QTest::mouseClick(arrow(testing::control<UpDown>(&p, "MonthUpDown1"), 0), Qt::LeftButton);
       },
       "June 2007"},
      {"a click on a box, then the year's down arrow",
       [&](MonthPage& p) {
         // The click on box 20 ends the typing before the arrow is used.
         QTest::mouseClick(testing::controls<DayBox>(&p, "RichEdit", 42)[19]->viewport(),
                           Qt::LeftButton, {}, QPoint(10, 10));
         QTest::mouseClick(arrow(testing::control<UpDown>(&p, "YearUpDown1"), 1), Qt::LeftButton);
       },
       "May 2006"},
  };
  for (const End& e : ends) {
    SCOPED_TRACE(e.what);
    // Each case first types 5 into the month field, so that the user is typing when the case acts.
    showThroughFields(1, 2007);
    QTest::mouseClick(testing::control<QLineEdit>(page, "MonthEdit1"), Qt::LeftButton);
    testing::control<QLineEdit>(page, "MonthEdit1")->selectAll();
    QTest::keyClick(testing::control<QLineEdit>(page, "MonthEdit1"), Qt::Key_5);
    ASSERT_EQ(QApplication::focusWidget(), testing::control<QLineEdit>(page, "MonthEdit1"));
    e.act(*page);
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), e.shown);
    // After any of these endings a render moves the focus to the first Saturday again.
    EXPECT_EQ(QApplication::focusWidget(), box(7));
    EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text(), page->boxHint(7));
  }
}

TEST_F(MonthPageTest, PickingAMonthInTheDropDownLeavesTheFocusOnTheFirstSaturday) {
  showThroughFields(2, 2007);
  testing::control<QComboBox>(page, "MonthComboBox1")->setFocus();
  // Down on the focused combo box picks the next month, March, as a user's pick would.
  QTest::keyClick(testing::control<QComboBox>(page, "MonthComboBox1"), Qt::Key_Down);
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "March 2007");
  EXPECT_EQ(testing::control<QLineEdit>(page, "MonthEdit1")->text(), "3");
  EXPECT_EQ(QApplication::focusWidget(), box(7));
  EXPECT_TRUE(testing::control<QLabel>(page, "MessStaticText")
                  ->text()
                  .startsWith(" Saturday, March 3, 2007"));
}

// A frame in the page's colours: white while the box has the focus, light blue while a field has
// it; none while no box is selected.
TEST_F(MonthPageTest, TheSelectedBoxIsFramed) {
  // The frame's colour is its palette's Window colour.
  const auto frameColour = [&] {
    return testing::control<QWidget>(page, "SelectionFrame")
        ->palette()
        .color(QPalette::Window)
        .rgb();
  };
  // The frame sits 2 pixels outside the box on every side and must be shown.
  const auto framesBox = [&](int n) {
    return !testing::control<QWidget>(page, "SelectionFrame")->isHidden() &&
           testing::control<QWidget>(page, "SelectionFrame")->geometry() ==
               box(n)->geometry().adjusted(-2, -2, 2, 2);
  };
  page->showMonth(3, 2007, Rules{});
  // Drawn by code alone, no box is selected (0), and the frame is hidden.
  EXPECT_EQ(page->selectedBox(), 0);
  EXPECT_TRUE(testing::control<QWidget>(page, "SelectionFrame")->isHidden());

  QTest::mouseClick(box(15)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(framesBox(15));
  EXPECT_EQ(frameColour(), kWhite);
  // Clicking the year field keeps box 15 framed, in light blue instead of white.
  QTest::mouseClick(testing::control<QLineEdit>(page, "YearEdit1"), Qt::LeftButton);
  EXPECT_TRUE(framesBox(15));
  EXPECT_EQ(frameColour(), qRgb(193, 224, 255));
  // A year step renders again, which selects and focuses box 7, so the frame moves to it and turns
  // white.
  testing::control<UpDown>(page, "YearUpDown1")->stepUp();
  EXPECT_TRUE(framesBox(7));
  EXPECT_EQ(frameColour(), kWhite);
  // The frame lies under the boxes and stays inside the gaps between them.
  const QObjectList inGrid =
      testing::control<QWidget>(page, "SelectionFrame")->parent()->children();
  // An earlier sibling is painted first, so the frame lies under the boxes.
  EXPECT_LT(inGrid.indexOf(testing::control<QWidget>(page, "SelectionFrame")),
            inGrid.indexOf(box(1)));
  EXPECT_FALSE(
      testing::control<QWidget>(page, "SelectionFrame")->geometry().intersects(box(8)->geometry()));
}

TEST_F(MonthPageTest, ADetailTooLongForTheBarCanBeReadWholeInItsTooltip) {
  const struct {
    std::string place;
    bool cut;
  } cases[] = {
      {"Jerusalem", false},
      {"King Edward Point, South Georgia and the South Sandwich Islands", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place);
    // Only the name is changed; the location's numbers stay Jerusalem's.
    services.state.place.name = c.place;
    // September 2007 for the long name, October for the short one. Each case starts from a month
    // the page is not already showing, so the page renders afresh.
    showThroughFields(c.cut ? 9 : 10, 2007);
    // A Sunday: a Saturday's line, which ends with its haftarah, is longer than the bar.
    page->focusBox(8);
    const QString detail = page->boxHint(8);
    EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text(), detail);
    // The tooltip holds the whole detail only when the bar cuts it; otherwise it keeps the page's
    // prompt.
    EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->toolTip(),
              c.cut ? detail : QString("Select a day box for Sunrise/Sunset Time"));
  }
}

// The arrow keys step a day or a week, Page Up and Page Down a month, Home goes to today (17
// September 2007 here); another month is drawn as a change of the fields would draw it.
TEST_F(MonthPageTest, KeysInTheGridMoveTheSelectedDay) {
  struct Step {
    GregorianDate from;
    Qt::Key key;
    const char* day;  // the selected day afterwards
    const char* header;
  };
  // Days at the month's edges, a month that starts in the Saturday column, a leap day, and the
  // first and last shown days. Each checks that the selection crosses into the right month.
  const Step steps[] = {
      // The first day of a month.
      {{2007, 3, 1}, Qt::Key_Right, "Friday, March 2, 2007", "March 2007"},
      {{2007, 3, 1}, Qt::Key_Down, "Thursday, March 8, 2007", "March 2007"},
      {{2007, 3, 1}, Qt::Key_Left, "Wednesday, February 28, 2007", "February 2007"},
      {{2007, 3, 1}, Qt::Key_Up, "Thursday, February 22, 2007", "February 2007"},
      {{2007, 3, 1}, Qt::Key_PageUp, "Thursday, February 1, 2007", "February 2007"},
      {{2007, 3, 1}, Qt::Key_PageDown, "Sunday, April 1, 2007", "April 2007"},
      {{2007, 3, 1}, Qt::Key_Home, "Monday, September 17, 2007", "September 2007"},
      // The last day of a month.
      {{2007, 3, 31}, Qt::Key_Right, "Sunday, April 1, 2007", "April 2007"},
      {{2007, 3, 31}, Qt::Key_Down, "Saturday, April 7, 2007", "April 2007"},
      {{2007, 3, 31}, Qt::Key_Left, "Friday, March 30, 2007", "March 2007"},
      {{2007, 3, 31}, Qt::Key_Up, "Saturday, March 24, 2007", "March 2007"},
      {{2007, 3, 31}, Qt::Key_PageDown, "Monday, April 30, 2007", "April 2007"},
      {{2007, 3, 31}, Qt::Key_PageUp, "Wednesday, February 28, 2007", "February 2007"},
      {{2007, 12, 31}, Qt::Key_Right, "Tuesday, January 1, 2008", "January 2008"},
      // A month whose day 1 is a Saturday, in the first row's last box.
      {{2007, 9, 1}, Qt::Key_Left, "Friday, August 31, 2007", "August 2007"},
      {{2007, 9, 1}, Qt::Key_Up, "Saturday, August 25, 2007", "August 2007"},
      {{2007, 9, 1}, Qt::Key_Right, "Sunday, September 2, 2007", "September 2007"},
      {{2007, 9, 1}, Qt::Key_Down, "Saturday, September 8, 2007", "September 2007"},
      {{2007, 9, 1}, Qt::Key_Home, "Monday, September 17, 2007", "September 2007"},
      // A leap day.
      {{2008, 2, 29}, Qt::Key_Right, "Saturday, March 1, 2008", "March 2008"},
      {{2008, 2, 29}, Qt::Key_Down, "Friday, March 7, 2008", "March 2008"},
      {{2008, 2, 29}, Qt::Key_Left, "Thursday, February 28, 2008", "February 2008"},
      {{2008, 2, 29}, Qt::Key_Up, "Friday, February 22, 2008", "February 2008"},
      {{2008, 2, 29}, Qt::Key_PageDown, "Saturday, March 29, 2008", "March 2008"},
      {{2008, 2, 29}, Qt::Key_PageUp, "Tuesday, January 29, 2008", "January 2008"},
      // The ends of the shown years: nothing moves.
      {{1600, 1, 1}, Qt::Key_Left, "Saturday, January 1, 1600", "January 1600"},
      {{2500, 12, 31}, Qt::Key_Down, "Friday, December 31, 2500", "December 2500"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(std::to_string(step.from.year) + "-" + std::to_string(step.from.month) + "-" +
                 std::to_string(step.from.day) + " " + QTest::toString(step.key));
    // The month is drawn through the fields, so the step starts from the state the user would see.
    showThroughFields(step.from.month, step.from.year);
    // Day 1 stands in the first shown box of the first row.
    int first = 1;
    while (box(first)->isHidden()) ++first;
    // Day 1 is in the first shown box, so day d is d - 1 boxes later. 31 March 2007 is box 5 + 30
    // = 35.
    const int start = first + step.from.day - 1;
    QTest::mouseClick(box(start)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    // The clicked box holds the focus, so the key goes to the grid.
    QTest::keyClick(QApplication::focusWidget(), step.key);

    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), step.header);
    const int selected = page->selectedBox();
    ASSERT_GE(selected, 1);
    // The newly selected box also holds the focus.
    EXPECT_EQ(QApplication::focusWidget(), box(selected));
    EXPECT_TRUE(testing::control<QLabel>(page, "MessStaticText")
                    ->text()
                    .startsWith(QString(" ") + step.day + " -"))
        << testing::control<QLabel>(page, "MessStaticText")->text().toStdString();
    // The bar shows the selected box's own hint, starting with the chosen day.
    EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text(), page->boxHint(selected));
    // The controls name the month on view.
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(),
              testing::control<QComboBox>(page, "MonthComboBox1")->currentText() + " " +
                  testing::control<QLineEdit>(page, "YearEdit1")->text());
    // After a step into another month, the combo box and the month field name that month too.
    EXPECT_EQ(testing::control<QComboBox>(page, "MonthComboBox1")->currentIndex() + 1,
              testing::control<QLineEdit>(page, "MonthEdit1")->text().toInt());
  }
}

// Left and Right select the box beside the selected one on that side, whichever way the grid runs:
// a right-to-left window mirrors it, Sunday at the right.
TEST_F(MonthPageTest, TheLeftAndRightKeysSelectTheBoxOnTheirSide) {
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction);
    // The same two keys are tried in both directions. A key must follow what is on screen, not the
    // order of the boxes.
    page->setLayoutDirection(direction);
    // The layouts follow the direction once their requests are handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
      SCOPED_TRACE(QTest::toString(key));
      showThroughFields(3, 2007);
      int first = 1;
      while (box(first)->isHidden()) ++first;
      // Wednesday 7 March 2007, in the middle of its row.
      const int start = first + 6;
      QTest::mouseClick(box(start)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
      QTest::keyClick(QApplication::focusWidget(), key);
      const int selected = page->selectedBox();
      ASSERT_GE(selected, 1);
      // Same row: Left and Right stay within the week.
      EXPECT_EQ(box(selected)->y(), box(start)->y());
      // Left must land on a box that stands further left, whichever direction the grid runs.
      EXPECT_EQ(box(selected)->x() < box(start)->x(), key == Qt::Key_Left);
    }
  }
  // Set back so that the fixture's page does not keep right-to-left for any later use.
  page->setLayoutDirection(Qt::LeftToRight);
}

// One drawing for a step into another month, and the day it chose: never the first Saturday.
TEST_F(MonthPageTest, AStepIntoAnotherMonthDrawsItOnceAndSelectsOnlyTheChosenDay) {
  showThroughFields(3, 2007);
  // Box 5 is Thursday 1 March 2007. Left moves into February, which starts on a Thursday too, so
  // 28 February falls in box 32.
  QTest::mouseClick(box(5)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  std::vector<std::string> shown;
  // Records each new header seen at a yield. Only "February 2007" may appear: one render, with no
  // redraw of March.
  onYield = [&] {
    const std::string header = testing::control<QLabel>(page, "MonthLabel1")->text().toStdString();
    if (shown.empty() || shown.back() != header) shown.push_back(header);
  };
  std::vector<int> selections;
  // The connection's context object. It is destroyed at the end of the test, and the connection
  // with it.
  const QObject listening;
  // Every box that gains the focus is noted. Only box 32 may gain it, so box 7, the first
  // Saturday, is not focused on the way.
  QObject::connect(qApp, &QApplication::focusChanged, &listening, [&](QWidget*, QWidget* now) {
    for (int n = 1; n <= 42; ++n)
      if (now == box(n)) selections.push_back(n);
  });
  QTest::keyClick(box(5), Qt::Key_Left);
  onYield = nullptr;
  EXPECT_EQ(shown, std::vector<std::string>{"February 2007"});
  EXPECT_EQ(selections, std::vector<int>{32});
}

// Tab visits the month controls, the grid once, at its selected day, and the message bar.
TEST_F(MonthPageTest, TabVisitsTheGridOnceAtItsSelectedDay) {
  showThroughFields(3, 2007);
  // Starts at the combo box and presses the key six times, recording the name of each widget the
  // focus reaches.
  const auto order = [&](Qt::Key key) {
    std::vector<QString> visited;
    testing::control<QComboBox>(page, "MonthComboBox1")->setFocus();
    for (int i = 0; i < 6; ++i) {
      QTest::keyClick(QApplication::focusWidget(), key);
      visited.push_back(QApplication::focusWidget()->objectName());
    }
    return visited;
  };
  // Forwards, the grid is visited once, at box 7, and the order wraps back to the combo box after
  // the bar.
  EXPECT_EQ(order(Qt::Key_Tab),
            (std::vector<QString>{"MonthEdit1", "YearEdit1", "RichEdit7", "MessStaticText",
                                  "MonthComboBox1", "MonthEdit1"}));
  // After a click on box 20, the grid's single stop is box 20 when moving backwards.
  QTest::mouseClick(box(20)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(order(Qt::Key_Backtab),
            (std::vector<QString>{"MessStaticText", "RichEdit20", "YearEdit1", "MonthEdit1",
                                  "MonthComboBox1", "MessStaticText"}));
  // The focus can be seen on the bar: a plain line in place of its sunken frame.
  testing::control<QLabel>(page, "MessStaticText")->setFocus();
  // The focused bar is drawn with a plain box frame, and a sunken panel again once the focus
  // leaves.
  EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->frameStyle(),
            QFrame::Box | QFrame::Plain);
  box(20)->setFocus();
  EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->frameStyle(),
            QFrame::Panel | QFrame::Sunken);
}

// A drop-down's name is its current text; a screen reader says its label's name with it.
QString spokenName(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  // The two sentinel texts tell a missing interface and a missing label apart from a real name,
  // which could be empty.
  if (!face) return "(none)";
  // Any control that is not a drop-down is spoken by its own name.
  if (face->role() != QAccessible::ComboBox) return face->text(QAccessible::Name);
  const auto labels = face->relations(QAccessible::Label);
  // The name of a drop-down is taken from the first widget that labels it.
  return labels.isEmpty() ? "(no label)" : labels.first().first->text(QAccessible::Name);
}

// A screen reader hears each box's whole day, the grid as the month, and the controls by the names
// a person would say.
TEST_F(MonthPageTest, AScreenReaderHearsTheDaysTheMonthAndTheControls) {
  // April 2007 fills boxes 1 to 30, so boxes 31 to 42 must be marked invisible to assistive tools.
  showThroughFields(4, 2007);
  QAccessibleInterface* grid =
      QAccessible::queryAccessibleInterface(testing::control<DayGrid>(page, "DayGrid"));
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::List);
  // The grid is named by both headers, the Gregorian month and then the Hebrew one.
  EXPECT_EQ(grid->text(QAccessible::Name), "April 2007, Nisan-Iyar 5767");
  ASSERT_EQ(grid->childCount(), 42);
  for (int n = 1; n <= 42; ++n) {
    SCOPED_TRACE(n);
    QAccessibleInterface* day = grid->child(n - 1);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->object(), box(n));
    EXPECT_EQ(day->role(), QAccessible::ListItem);
    // Every day interface maps back to its own index and parent, so navigation both ways agrees.
    EXPECT_EQ(grid->indexOfChild(day), n - 1);
    EXPECT_EQ(day->parent()->object(), testing::control<DayGrid>(page, "DayGrid"));
    EXPECT_EQ(day->state().invisible, n > 30);
  }
  // A box's name is its hint without the leading blank.
  EXPECT_EQ(spokenName(box(1)),
            "Sunday, April 1, 2007 - 13 Nisan 5767 - Sunrise/Sunset: 5:29/17:56 - Location: "
            "Jerusalem, Israel");
  // Box 4 is 4 April 2007, a named day. Its spoken name holds the holiday, the Omer and the
  // haftarah.
  EXPECT_EQ(spokenName(box(4)),
            "Wednesday, April 4, 2007 - 16 Nisan 5767 - Pesach - Omer 1 - Sunrise/Sunset: "
            "5:26/17:58 - Location: Jerusalem, Israel - Haftarah: II Kings 23:1-9, 23:21-25");
  // A hidden box speaks no name.
  EXPECT_EQ(spokenName(box(31)), "");

  // The bar is named by whatever text it shows.
  const std::vector<std::pair<QObject*, QString>> named = {
      {testing::control<QComboBox>(page, "MonthComboBox1"), "Month"},
      {testing::control<QLineEdit>(page, "MonthEdit1"), "Month number"},
      {testing::control<QLineEdit>(page, "YearEdit1"), "Year"},
      {testing::control<UpDown>(page, "MonthUpDown1")->findChildren<QToolButton*>().at(0),
       "Month number up"},
      {testing::control<UpDown>(page, "MonthUpDown1")->findChildren<QToolButton*>().at(1),
       "Month number down"},
      {testing::control<UpDown>(page, "YearUpDown1")->findChildren<QToolButton*>().at(0),
       "Year up"},
      {testing::control<UpDown>(page, "YearUpDown1")->findChildren<QToolButton*>().at(1),
       "Year down"},
      {testing::control<QLabel>(page, "MessStaticText"),
       testing::control<QLabel>(page, "MessStaticText")->text()},
  };
  for (const auto& [object, name] : named) EXPECT_EQ(spokenName(object), name);
}

// The focused day's name follows the arrow keys, and the selected day says so.
TEST_F(MonthPageTest, AScreenReaderFollowsTheSelectedDay) {
  showThroughFields(4, 2007);
  // The clicked box is 4 April 2007. Each Right steps one day, to the 8th, which is the next row's
  // Sunday.
  QTest::mouseClick(box(4)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  const char* const days[] = {"Thursday, April 5, 2007", "Friday, April 6, 2007",
                              "Saturday, April 7, 2007", "Sunday, April 8, 2007"};
  for (const char* day : days) {
    SCOPED_TRACE(day);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QAccessibleInterface* focused =
        QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    // The focused widget is the newly selected box. It reports itself both focused and selected.
    EXPECT_TRUE(focused->text(QAccessible::Name).startsWith(day));
    EXPECT_TRUE(focused->state().focused);
    EXPECT_TRUE(focused->state().selected);
    // The day first clicked loses its selected state.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(box(4))->state().selected);
  }
}

TEST_F(MonthPageTest, RenderAskedForInsideAYieldWinsWhole) {
  // The two expected pages are taken from whole, undisturbed renders before any case runs.
  page->showMonth(9, 2007, Rules{});
  const PageState september = state();
  page->showMonth(12, 2007, Rules{});
  const PageState december = state();

  struct Interruption {
    int atYield;
    std::function<void(MonthPage&)> ask;
    // A reference to one of the two snapshots above, which outlive every case.
    const PageState& expected;
  };
  const auto showSeptember = [](MonthPage& p) { p.showMonth(9, 2007, Rules{}); };
  const auto typeSeptember = [](MonthPage& p) {
    testing::control<QLineEdit>(&p, "YearEdit1")->setText("2007");
    testing::control<QLineEdit>(&p, "MonthEdit1")->setText("9");
  };
  // Inside September's own render, December is asked for in turn.
  const auto septemberThenDecember = [this](MonthPage& p) {
    int seen = 0;
    onYield = [&p, &seen, this] {
      // Fires at September's own 20th yield, then clears itself before the request, so December's
      // render runs without interruption.
      if (++seen == 20) {
        onYield = nullptr;
        p.showMonth(12, 2007, Rules{});
      }
    };
    p.showMonth(9, 2007, Rules{});
  };
  // A September request at early, middle and late yields of the March render, one through the
  // fields, and one that is itself interrupted by December.
  const Interruption cases[] = {
      {1, showSeptember, september},         {3, showSeptember, september},
      {4, showSeptember, september},         {37, showSeptember, september},
      {71, showSeptember, september},        {25, typeSeptember, september},
      {10, septemberThenDecember, december},
  };
  for (const Interruption& c : cases) {
    SCOPED_TRACE(c.atYield);
    // January 2000 is drawn first, so the March render that follows is a real change with yields
    // of its own.
    page->showMonth(1, 2000, Rules{});
    int seen = 0;
    // At the case's yield the hook clears itself and asks for the other month, in the middle of
    // March's render.
    onYield = [&] {
      if (++seen == c.atYield) {
        onYield = nullptr;
        c.ask(*page);
      }
    };
    page->showMonth(3, 2007, Rules{});
    // A hook still set means the March render finished before reaching the case's yield.
    EXPECT_EQ(onYield, nullptr) << "the render yielded fewer times than the case expects";
    onYield = nullptr;
    // The request made mid-render wins: the page equals the undisturbed render of that month, with
    // nothing of March left.
    EXPECT_EQ(state(), c.expected);
  }
}

TEST_F(MonthPageTest, LabelsTurnBoldOnlyUnderThePointer) {
  // The seven MLabel labels and the two headers, nine in all, each checked alone.
  std::vector<QLabel*> labels = testing::controls<QLabel>(page, "MLabel", 7);
  labels.push_back(testing::control<QLabel>(page, "MonthLabel1"));
  labels.push_back(testing::control<QLabel>(page, "HebYearLabel1"));
  for (QLabel* label : labels) {
    SCOPED_TRACE(label->objectName().toStdString());
    const QColor color = label->palette().color(QPalette::WindowText);
    const QPointF at(2, 2);
    // Moving the pointer over a label makes its text bold, and leaving it makes the text regular
    // again; the colour stays the same throughout.
    QMouseEvent move(QEvent::MouseMove, at, label->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    EXPECT_TRUE(label->font().bold());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(label, &leave);
    EXPECT_FALSE(label->font().bold());
    EXPECT_EQ(label->palette().color(QPalette::WindowText), color);
  }
  // Apart from the hover, these two labels keep their own colours: MLabel7 red and MLabel1 green.
  EXPECT_EQ(labels[6]->palette().color(QPalette::WindowText).rgb(), kRed);
  EXPECT_EQ(labels[0]->palette().color(QPalette::WindowText).rgb(), qRgb(0, 255, 0));
}

TEST_F(MonthPageTest, EveryMonthNameFitsTheDropDownBesideItsArrow) {
  QComboBox* combo = testing::control<QComboBox>(page, "MonthComboBox1");
  // The drop-down keeps a fixed geometry and an 11-pixel font. The fit checks below are worked out
  // for that size.
  EXPECT_EQ(combo->geometry(), QRect(21, 13, 79, 21));
  EXPECT_EQ(QFontInfo(combo->font()).pixelSize(), 11);
  const QFontMetrics metrics(combo->font());
  for (int i = 0; i < combo->count(); ++i) {
    SCOPED_TRACE(combo->itemText(i).toStdString());
    // Each month's name is made current in turn, so the style lays out the text actually shown.
    combo->setCurrentIndex(i);
    // The style option is filled by hand with the combo box's own state, then given to the style
    // to ask for the edit field's and the arrow's rectangles.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    EXPECT_FALSE(field.intersects(arrow));
    // The label is drawn a pixel in from each side of the field.
    EXPECT_LE(metrics.horizontalAdvance(combo->currentText()) + 2, field.width());
    // The edit field lies wholly inside the control.
    EXPECT_TRUE(combo->rect().contains(field));
  }
}

// Right to left the narrow arrow stands at the left and the month's name at its right, as Qt's own
// drop-downs are mirrored.
TEST_F(MonthPageTest, RightToLeftTheDropDownsArrowStandsAtTheLeft) {
  QComboBox* combo = testing::control<QComboBox>(page, "MonthComboBox1");
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(direction);
    // The style gets its mirroring from the option, which initFrom takes from the widget's layout
    // direction.
    combo->setLayoutDirection(direction);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.subControls = QStyle::SC_All;
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    // The arrow's centre lies left of the field's centre exactly when the direction is right to
    // left.
    EXPECT_EQ(arrow.center().x() < field.center().x(), direction == Qt::RightToLeft);
    EXPECT_FALSE(field.intersects(arrow));
    EXPECT_TRUE(combo->rect().contains(arrow));
  }
}

// The colour of Rosh Chodesh and the special Shabbatot, and the colour of the user's own dates.
constexpr QRgb kQuietBlue = qRgb(0x33, 0x66, 0x99);
constexpr QRgb kViolet = qRgb(0x6a, 0x1b, 0x9a);
// Every rule at its default except More days. The second constant adds Hebrew names as well.
constexpr Rules kMoreDays{.moreDays = true};
constexpr Rules kHebrewMoreDays{.names = NameForm::Hebrew, .moreDays = true};

// The box of day 1 is given by dayOfWeek of the 1st, and each later day follows in the grid's
// reading order. The 10th's box is 9 more than the 1st's.
int boxOfDay(int year, int month, int day) {
  return CalendarDay(month, 1, year).dayOfWeek() + day - 1;
}

// WCAG 2's contrast ratio of two colours.
double contrast(QRgb a, QRgb b) {
  const auto luminance = [](QRgb c) {
    const auto linear = [](int channel) {
      // Each sRGB channel is linearised: values at or below 0.03928 are divided by 12.92, and the
      // rest follow the 2.4 power curve.
      const double v = channel / 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // The luminance weights green most and blue least.
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
  };
  const double la = luminance(a);
  const double lb = luminance(b);
  // The lighter luminance goes over the darker, each plus 0.05, so the ratio runs from 1 to 21.
  // Black on white gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Birthdays and an anniversary kept on 30 Kislev 5787, 10 December 2026, and a birthday on 4 Tevet.
std::vector<DateEntry> decemberDates() {
  // The anniversary's name carries tags, which shows that a name is drawn as plain text and
  // escaped in the tooltip.
  return {{DateKind::Birthday, "David", HebrewDate{5750, Kislev, 30}, false},
          {DateKind::Anniversary, "<b>Our</b> wedding", HebrewDate{5785, Kislev, 30}, false},
          {DateKind::Birthday, "Noa", HebrewDate{5760, Tevet, 4}, false}};
}

// What a box says below its dates: every expected line whole, or, when they do not all fit, each
// line it shows in its colour, whole or cut with an ellipsis, a last "+N more" line for those it
// leaves out, and a tooltip that holds them all.
void expectShownOrInTooltip(const QTextEdit* box,
                            const std::vector<std::pair<std::string, QRgb>>& expected) {
  // Whatever the box shows, every line of it must lie inside the viewport first.
  expectEveryLineVisible(box);
  std::vector<Line> lines = linesOf(box);
  ASSERT_GE(lines.size(), 2u);
  // The two date lines are dropped, so index i lines up with expected[i].
  lines.erase(lines.begin(), lines.begin() + 2);
  const QString tip = box->toolTip();
  // No tooltip means everything fitted, so the box must hold each expected line, whole and in its
  // colour.
  if (tip.isEmpty()) {
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, expected[i].first);
      EXPECT_EQ(lines[i].color, expected[i].second);
    }
    return;
  }
  // The ellipsis is U+2026, written as one character in UTF-8.
  const std::string ellipsis = "\u2026";
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i].text);
    // The last shown line may be the count of the lines left out. With 4 expected and 3 lines
    // drawn, it must read "+1 more".
    if (i + 1 == lines.size() && i < expected.size() && lines[i].text.starts_with("+")) {
      EXPECT_EQ(lines[i].text, "+" + std::to_string(expected.size() - i) + " more");
      break;
    }
    ASSERT_LT(i, expected.size());
    EXPECT_EQ(lines[i].color, expected[i].second);
    const std::string& text = lines[i].text;
    // A cut line ends with the ellipsis, and what comes before the ellipsis must be the start of
    // the expected text.
    const bool cut = text.ends_with(ellipsis) &&
                     expected[i].first.starts_with(text.substr(0, text.size() - ellipsis.size()));
    EXPECT_TRUE(text == expected[i].first || cut);
  }
  // The tooltip holds every expected text, escaped as HTML, because the tooltip is rich text.
  for (const auto& [text, colour] : expected)
    EXPECT_TRUE(tip.contains(QString::fromStdString(text).toHtmlEscaped())) << text;
}

// With More days each name of a day has a line of its own, in red as the holidays or in the quiet
// blue of Rosh Chodesh and the special Shabbatot; the box takes the named days' background.
TEST_F(MonthPageTest, EveryNameOfADayHasALineInTheColourOfItsKind) {
  struct Case {
    int year, month, day;
    std::vector<std::pair<std::string, QRgb>> lines;  // after the two date lines
  };
  // Each day holds two names, or a name and the Omer. The order of the expected lines is the order
  // in the box.
  const Case cases[] = {
      {2026, 12, 10, {{"Chanukah", kRed}, {"Rosh Chodesh Tevet", kQuietBlue}}},
      {2021, 2, 13, {{"Shabbat Shekalim", kQuietBlue}, {"Rosh Chodesh Adar", kQuietBlue}}},
      {2021, 7, 17, {{"Erev Tisha B'av", kRed}, {"Shabbat Chazon", kQuietBlue}}},
      {2026, 4, 21, {{"Yom HaZikaron", kRed}, {"Omer 19", kBlack}}},
      {2026, 3, 19, {{"Rosh Chodesh Nisan", kQuietBlue}}},
      // Lag B'Omer is said once, as the day's name.
      {2026, 5, 5, {{"Lag B'Omer", kRed}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    page->showMonth(c.month, c.year, kMoreDays);
    // boxOfDay gives the box of the date shown in the case's month.
    const QTextEdit* shown = box(boxOfDay(c.year, c.month, c.day));
    expectShownOrInTooltip(shown, c.lines);
    // With More days, any named day takes the shaded background, a quiet-blue one too.
    EXPECT_EQ(shown->palette().color(QPalette::Base).rgb(), infoBackground());
  }
  // The names of Chanukah's Rosh Chodesh fit whole.
  page->showMonth(12, 2026, kMoreDays);
  // 10 December 2026's two names fit its box whole, so it has no tooltip.
  EXPECT_EQ(box(boxOfDay(2026, 12, 10))->toolTip(), QString());
}

// The new colours read as well as WCAG AA asks (4.5:1) on white and on the Saturdays' and named
// days' background.
TEST_F(MonthPageTest, TheQuietNamesAndTheUsersDatesPassWcagAaOnTheBoxes) {
  services.state.myDates = decemberDates();
  page->showMonth(12, 2026, kMoreDays);
  std::map<std::string, QRgb> colours;
  // Lines are keyed by the text before the first colon, so "Birthday: David" counts as "Birthday".
  // A line without a colon keeps its whole text as its key.
  for (int day : {10, 11, 14})
    for (const Line& line : linesOf(box(boxOfDay(2026, 12, day))))
      colours[line.text.substr(0, line.text.find(':'))] = line.color;
  // Several birthdays share one key, so this asserts only that at least one birthday line was
  // drawn.
  ASSERT_EQ(colours.count("Birthday"), 1u);
  EXPECT_EQ(colours["Rosh Chodesh Tevet"], kQuietBlue);
  EXPECT_EQ(colours["Birthday"], kViolet);
  // The quiet blue, the violet of the user's dates, and the colour of the "+2 more" line must each
  // reach 4.5:1 on white and on the shaded background.
  for (const char* kind : {"Rosh Chodesh Tevet", "Birthday", "+2 more"}) {
    SCOPED_TRACE(kind);
    ASSERT_EQ(colours.count(kind), 1u);
    EXPECT_GE(contrast(colours[kind], kWhite), 4.5);
    EXPECT_GE(contrast(colours[kind], infoBackground()), 4.5);
  }
}

// Four names and dates on 10 December 2026 are more than a box holds: it shows each of those it
// can on one line, says how many more there are, and its tooltip and the detail line hold them all.
TEST_F(MonthPageTest, ABoxTooSmallForItsLinesKeepsTheRestInItsTooltipAndDetail) {
  services.state.myDates = decemberDates();
  page->showMonth(12, 2026, kMoreDays);
  const QTextEdit* full = box(boxOfDay(2026, 12, 10));
  // Four lines are expected below the dates. The box may show fewer, provided the tooltip holds
  // them all.
  expectShownOrInTooltip(full, {{"Chanukah", kRed},
                                {"Rosh Chodesh Tevet", kQuietBlue},
                                {"Birthday: David", kViolet},
                                {"Anniversary: <b>Our</b> wedding", kViolet}});
  EXPECT_NE(full->toolTip(), QString());
  // Its last line must start with "+", the count of the names left out.
  EXPECT_EQ(linesOf(full).back().text.find("+"), 0u) << "the box says that there are more";
  // The detail line has no room limit and lists all four names, joined with semicolons.
  EXPECT_EQ(page->boxHint(boxOfDay(2026, 12, 10)).toStdString(),
            " Thursday, December 10, 2026 - 30 Kislev 5787 - Chanukah; Rosh Chodesh Tevet; "
            "Birthday: David; Anniversary: <b>Our</b> wedding - Sunrise/Sunset: 6:30/16:33 - "
            "Location: Jerusalem, Israel");
  EXPECT_EQ(box(boxOfDay(2026, 12, 11))->toolTip(), QString()) << "its two names fit";
  // The next month's box keeps no tooltip of this one (its Shabbat Mevarchim may have its own).
  page->showMonth(1, 2027, kMoreDays);
  // None of the January boxes may keep December's birthday tooltip.
  for (int n = 1; n <= 42; ++n) EXPECT_FALSE(box(n)->toolTip().contains("Birthday")) << n;
}

// A window made 1400 x 1000 gives its month page 1397 x 976: the boxes share the room, take a
// larger font, and a Friday with a holiday, Rosh Chodesh, candles and a yahrzeit shows every line
// whole; back at the least size the box cuts them again. The selection's frame follows its box.
TEST_F(MonthPageTest, ALargerPageGivesTheBoxesRoomForAllTheirLines) {
  // Candle lighting on a Friday needs the place's clock time. Here a fixed zone clock supplies it,
  // and the zone is named so that the page asks for one.
  services.state.times.clockTime = true;
  services.state.place.zone = "Asia/Jerusalem";
  services.zoneClock = [](const std::string&) -> std::shared_ptr<const ZoneClock> {
    return std::make_shared<testing::StepZone>(2 * 3600);
  };
  services.state.myDates = {
      {DateKind::Yahrzeit, "Fatima Abramowitz-Goldberg", HebrewDate{5700, Tevet, 1}, false}};
  page->showMonth(12, 2026, kMoreDays);
  const int friday = boxOfDay(2026, 12, 11);
  // A click selects the Friday, so the frame can be checked to follow its box through each resize.
  QTest::mouseClick(box(friday)->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
  const auto framed = [&] {
    return testing::control<QWidget>(page, "SelectionFrame")->geometry() ==
           box(friday)->geometry().adjusted(-2, -2, 2, 2);
  };
  const auto pixels = [&] { return QFontInfo(box(friday)->document()->defaultFont()).pixelSize(); };
  // The font size at the least page size; the larger page must use a bigger one.
  const int designPixels = pixels();
  // At the least size each box is 85 x 59 pixels, and this day's lines do not fit, hence the
  // tooltip.
  ASSERT_EQ(box(friday)->size(), QSize(85, 59));
  ASSERT_NE(box(friday)->toolTip(), QString()) << "the crowded day is cut at the least size";

  // 1397 x 976 is the month page's share of a 1400 x 1000 window.
  page->resize(1397, 976);
  // More than double in both directions.
  EXPECT_GT(box(friday)->width(), 2 * 85);
  EXPECT_GT(box(friday)->height(), 2 * 59);
  // Box 1 and the Friday grow alike, so the rows and columns share the room evenly.
  EXPECT_EQ(box(1)->size(), box(friday)->size()) << "every column and row grows alike";
  EXPECT_GT(pixels(), designPixels);
  // With room for all its lines, the box drops its tooltip.
  EXPECT_EQ(box(friday)->toolTip(), QString());
  expectEveryLineVisible(box(friday));
  std::vector<std::string> texts;
  for (const Line& line : linesOf(box(friday))) texts.push_back(line.text);
  // Six lines: the day number, the Hebrew date, and the four listed below.
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[2], "Chanukah");
  EXPECT_EQ(texts[3], "Rosh Chodesh Tevet");
  EXPECT_TRUE(texts[4].starts_with("Candles ")) << texts[4];
  EXPECT_EQ(texts[5], "Yahrzeit: Fatima Abramowitz-Goldberg");
  EXPECT_TRUE(framed());

  // Back at the least size the box shrinks, its font returns to the design size, and the tooltip
  // comes back.
  page->resize(662, 503);
  EXPECT_EQ(box(friday)->size(), QSize(85, 59));
  EXPECT_EQ(pixels(), designPixels);
  EXPECT_NE(box(friday)->toolTip(), QString());
  EXPECT_TRUE(framed());
}

// Every kind of day that 1600..2500 hold with More days, in the Sephardi names and in Hebrew
// letters: a box shows all its lines, or those that fit with its tooltip holding all of them.
TEST_F(MonthPageTest, WithMoreDaysEveryDayShowsAllItsNamesOrKeepsThemInItsTooltip) {
  // Items are taken without the Hebrew date or the portion, so the lines compared are the box's
  // own.
  DayItems items({.hebrewDate = false, .portion = false}, {});
  for (const Rules rules : {kMoreDays, kHebrewMoreDays}) {
    std::map<std::string, std::pair<int, int>> monthOf;
    // Each day is built with the rules under test, so its names follow More days and the chosen
    // form of names.
    for (CalendarDay day(1, 1, 1600, rules); day.gregorianYear() <= 2500; day.nextDay()) {
      std::string kind = day.hebrewMonthName();
      // The kind is the Hebrew month plus every line the box would draw, so each distinct set of
      // lines is rendered once.
      for (const BoxLine& line : dayBoxLines(day, items.on(day))) kind += " / " + line.text;
      monthOf.try_emplace(kind, day.gregorianMonth(), day.gregorianYear());
    }
    for (const auto& [kind, month] : monthOf) {
      SCOPED_TRACE(kind + " in " + std::to_string(month.first) + "/" +
                   std::to_string(month.second));
      page->showMonth(month.first, month.second, rules);
      // The box of day 1. Boxes follow in order until the first hidden one, which is past the
      // month's end.
      const int first = boxOfDay(month.second, month.first, 1);
      for (int n = first; n <= 42 && !box(n)->isHidden(); ++n) {
        expectEveryLineVisible(box(n));
        // The box's own day, made with the same rules, gives the lines the box should hold.
        const CalendarDay day(month.first, n - first + 1, month.second, rules);
        const std::vector<Line> lines = linesOf(box(n));
        const std::vector<BoxLine> expected = dayBoxLines(day, items.on(day));
        const QString tip = box(n)->toolTip();
        for (size_t i = 0; i < expected.size(); ++i) {
          const QString text = QString::fromStdString(expected[i].text);
          // Without a tooltip every expected line must be drawn in place; with one, the tooltip
          // must hold each line, escaped.
          if (tip.isEmpty()) {
            ASSERT_GT(lines.size(), 2 + i);
            EXPECT_EQ(lines[2 + i].text, expected[i].text);
          } else {
            EXPECT_TRUE(tip.contains(text.toHtmlEscaped())) << expected[i].text;
          }
        }
      }
    }
  }
}

// Hebrew lines run right to left: the Hebrew date centred, the names at the right edge; the header
// in letters at the right, the detail line with its Hebrew runs isolated.
TEST_F(MonthPageTest, HebrewLettersRunRightToLeft) {
  page->showMonth(12, 2026, kHebrewMoreDays);
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "December 2026");
  // The Hebrew header holds the month names and the year, all in letters.
  EXPECT_EQ(testing::control<QLabel>(page, "HebYearLabel1")->text().toStdString(),
            "כסלו-טבת תשפ״ז");
  // Absolute right alignment keeps the header at the right edge whatever the layout direction.
  EXPECT_EQ(testing::control<QLabel>(page, "HebYearLabel1")->alignment() &
                (Qt::AlignRight | Qt::AlignAbsolute),
            Qt::AlignRight | Qt::AlignAbsolute);
  const QTextEdit* shown = box(boxOfDay(2026, 12, 10));
  const std::vector<Line> lines = linesOf(shown);
  ASSERT_EQ(lines.size(), 4u);
  // The day number keeps the left alignment of a left-to-right window, while the Hebrew lines are
  // placed by their own direction.
  EXPECT_EQ(lines[0], (Line{"10", kBlack, true, normalPixels() + 2, Qt::AlignLeft}));
  EXPECT_EQ(lines[1], (Line{"ל׳ כסלו", kBlue, false, normalPixels(), Qt::AlignHCenter}));
  // Right with AlignAbsolute means the physical right edge; plain AlignRight would follow the
  // layout direction.
  const int right = Qt::AlignRight | Qt::AlignAbsolute;
  EXPECT_EQ(lines[2], (Line{"חנוכה", kRed, false, normalPixels(), right}));
  EXPECT_EQ(lines[3], (Line{"ראש חודש טבת", kQuietBlue, false, normalPixels(), right}));
  const QTextBlock number = shown->document()->firstBlock();
  // In this left-to-right window the day number's block is not right to left.
  EXPECT_NE(number.blockFormat().layoutDirection(), Qt::RightToLeft);
  // Every block after the day number runs right to left.
  for (QTextBlock block = number.next(); block.isValid(); block = block.next())
    EXPECT_EQ(block.blockFormat().layoutDirection(), Qt::RightToLeft) << block.text().toStdString();
  expectEveryLineVisible(shown);
  // U+2067 and U+2069 open and close a right-to-left isolate around each Hebrew run, so it does
  // not reorder the English around it.
  EXPECT_EQ(page->boxHint(boxOfDay(2026, 12, 10)).toStdString(),
            " Thursday, December 10, 2026 - \u2067ל׳ כסלו תשפ״ז\u2069 - \u2067חנוכה\u2069; "
            "\u2067ראש חודש טבת\u2069 - Sunrise/Sunset: 6:30/16:33 - Location: Jerusalem, Israel");
}

// A right-to-left window runs the week from Sunday at the right, and every line of a box starts at
// its right edge, the day's number too.
TEST_F(MonthPageTest, RightToLeftTheWeekAndTheBoxesLinesStartAtTheRight) {
  page->setLayoutDirection(Qt::RightToLeft);
  // Pending layout events are handled, so the grid places its boxes mirrored before the month is
  // drawn.
  QApplication::processEvents();
  page->showMonth(12, 2026, kHebrewMoreDays);
  // Box 1, Sunday, stands to the right of box 7.
  EXPECT_GT(box(1)->x(), box(7)->x());
  const QTextBlock number = box(boxOfDay(2026, 12, 10))->document()->firstBlock();
  EXPECT_EQ(number.text().toStdString(), "10");
  // In a right-to-left window the number's block runs right to left too, and keeps to the right
  // edge.
  EXPECT_EQ(number.blockFormat().layoutDirection(), Qt::RightToLeft);
  EXPECT_EQ(number.blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
}

// The window's face has the Hebrew letters and the marks of the numerals: nothing shows as a box.
TEST_F(MonthPageTest, TheBoxesFaceHasTheHebrewLetters) {
  const QFont face = box(1)->font();
  EXPECT_EQ(QFontInfo(face).family(), "DejaVu Sans");
  const QFontMetrics metrics(face);
  // Alef, tav, final tsadi, and the geresh (U+05F3) and gershayim (U+05F4) used in Hebrew numerals
  // must all be in the face.
  for (char16_t c : {u'א', u'ת', u'ץ', u'\u05F3', u'\u05F4'}) EXPECT_TRUE(metrics.inFont(QChar(c)));
}

// The user's dates in the boxes of their days, in their own colour, below the day's names and
// above the Omer, and in the detail line.
TEST_F(MonthPageTest, TheUsersDatesShowInTheBoxesOfTheirDays) {
  // Died on the evening of 10 April 2020, 17 Nisan 5780; born on 27 Nisan 5760.
  services.state.myDates = {{DateKind::Yahrzeit, "Shlomo", GregorianDate{2020, 4, 10}, true},
                            {DateKind::Birthday, "Noa", HebrewDate{5760, Nisan, 27}, false}};
  // April 2026 holds Pesach and the Omer, and the Saturday of Chol Hamoed carries a haftarah.
  page->showMonth(4, 2026, Rules{});
  const int pesach = boxOfDay(2026, 4, 4);
  // The user's date goes between the holiday's name and the Omer.
  expectShownOrInTooltip(
      box(pesach),
      {{"Chol Hamoed Pesach", kRed}, {"Yahrzeit: Shlomo", kViolet}, {"Omer 2", kBlack}});
  EXPECT_EQ(page->boxHint(pesach).toStdString(),
            " Saturday, April 4, 2026 - 17 Nisan 5786 - Chol Hamoed Pesach; Yahrzeit: Shlomo - "
            "Sunrise/Sunset: 5:25/17:58 - Location: Jerusalem, Israel - Haftarah: Ezekiel "
            "37:1-14");
  const int birthday = boxOfDay(2026, 4, 14);
  // The birthday line goes above the Omer line, in violet, and is aligned left.
  EXPECT_EQ(linesOf(box(birthday)),
            (std::vector<Line>{
                {"14", kBlack, true, normalPixels() + 2, Qt::AlignLeft},
                {"Nisan 27", kBlue, false, normalPixels(), Qt::AlignHCenter},
                {"Birthday: Noa", kViolet, false, normalPixels(), Qt::AlignLeft},
                {"Omer 12", kBlack, false, normalPixels(), Qt::AlignLeft},
            }));
  // A birthday does not shade a weekday box: it stays white.
  EXPECT_EQ(box(birthday)->palette().color(QPalette::Base).rgb(), kWhite);
  EXPECT_EQ(box(birthday)->toolTip(), QString());
  // The next day has the Omer as its only line under the dates.
  EXPECT_EQ(linesOf(box(birthday + 1)).size(), 3u) << "the next day has the Omer alone";
}

TEST_F(MonthPageTest, ControlsAreFoundByTheirNames) {
  // The page object carries the name the window looks for.
  EXPECT_EQ(page->objectName(), "ScrollBox1");
  const std::vector<std::pair<const char*, QWidget*>> named = {
      {"MonthComboBox1", testing::control<QComboBox>(page, "MonthComboBox1")},
      {"MonthEdit1", testing::control<QLineEdit>(page, "MonthEdit1")},
      {"MonthUpDown1", testing::control<UpDown>(page, "MonthUpDown1")},
      {"YearEdit1", testing::control<QLineEdit>(page, "YearEdit1")},
      {"YearUpDown1", testing::control<UpDown>(page, "YearUpDown1")},
      {"Generate", testing::control<QPushButton>(page, "Generate")},
      {"MonthLabel1", testing::control<QLabel>(page, "MonthLabel1")},
      {"HebYearLabel1", testing::control<QLabel>(page, "HebYearLabel1")},
      {"MessStaticText", testing::control<QLabel>(page, "MessStaticText")},
      {"ReadingButton", testing::control<QPushButton>(page, "ReadingButton")},
      {"MLabel7", testing::controls<QLabel>(page, "MLabel", 7)[6]},
      {"RichEdit1", box(1)},
      {"RichEdit42", box(42)},
  };
  // Each control is found by its name from the page.
  for (const auto& [name, widget] : named)
    EXPECT_EQ(page->findChild<QWidget*>(name), widget) << name;
  // In page coordinates: the boxes stand in the grid.
  EXPECT_EQ(QRect(box(42)->mapTo(page.get(), QPoint(0, 0)), box(42)->size()),
            QRect(559, 403, 85, 59));
  // The first Saturday's line, its haftarah at the end, is longer than the bar: the tooltip has it.
  EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->toolTip(),
            testing::control<QLabel>(page, "MessStaticText")->text());
}

// The printer button takes the gap between the month's fields and its header: every control of the
// page keeps its place and stays uncovered.
TEST_F(MonthPageTest, ThePrinterButtonCoversNoControl) {
  // The button and its three actions are found by name; the actions live in the button's menu.
  auto* printButton = testing::control<QToolButton>(page, "PrintButton");
  auto* printAction = testing::control<QAction>(page, "PrintAction");
  auto* printYearAction = testing::control<QAction>(page, "PrintYearAction");
  auto* savePdfAction = testing::control<QAction>(page, "SavePdfAction");
  const QRect button = printButton->geometry();
  EXPECT_TRUE(page->rect().contains(button));
  // Every direct child, apart from the button itself and any top-level child such as a menu, must
  // lie clear of it.
  for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child == printButton || child->isWindow()) continue;
    EXPECT_FALSE(child->geometry().intersects(button)) << child->objectName().toStdString();
  }
  // The menu's order: print the month, print the year, save as PDF.
  const QList<QAction*> actions = printButton->menu()->actions();
  ASSERT_EQ(actions.size(), 3);
  EXPECT_EQ(actions[0], printAction);
  EXPECT_EQ(actions[1], printYearAction);
  EXPECT_EQ(actions[2], savePdfAction);
  EXPECT_EQ(printAction->shortcut(), QKeySequence("Ctrl+P"));
  EXPECT_EQ(savePdfAction->shortcut(), QKeySequence("Ctrl+Shift+S"));
  // The button takes no focus, so Tab's order through the page stays as
  // TabVisitsTheGridOnceAtItsSelectedDay expects.
  EXPECT_EQ(printButton->focusPolicy(), Qt::NoFocus);
}

// Ctrl+P shows the month on view in the print preview, a landscape page.
TEST_F(MonthPageTest, CtrlPShowsTheMonthInThePrintPreview) {
  int pages = 0;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QString title;
  bool shown = false;
  // The hook runs once the preview dialog is modal. It reads the title, page count and
  // orientation, then closes the dialog so the test can go on.
  testing::whenModal([&](QWidget* modal) {
    auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
    if (preview != nullptr) {
      shown = true;
      title = preview->windowTitle();
      auto* widget = preview->findChild<QPrintPreviewWidget*>();
      if (widget != nullptr) {
        // Asking for the preview again makes the page count current before it is read.
        widget->updatePreview();
        pages = widget->pageCount();
        // Anything other than landscape is recorded as portrait, which is enough for the
        // comparison below.
        orientation = widget->orientation() == QPageLayout::Landscape ? QPageLayout::Landscape
                                                                      : QPageLayout::Portrait;
      }
    }
    modal->close();
  });
  // The shortcut is pressed in a day box: Ctrl+P works from the grid.
  QTest::keyClick(box(7), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(shown);
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(orientation, QPageLayout::Landscape);
  // The title names the month on view, here the February 2007 that the fixture left.
  EXPECT_EQ(title, "Print February 2007");
  EXPECT_TRUE(errors.empty());
}

// The year's Shabbat times need the place's clock: in standard time the choice is off; in clock
// time it shows the year of the month on view, from January, on one page.
TEST_F(MonthPageTest, TheYearsShabbatTimesAreOfferedInClockTime) {
  // In standard time the year's action is disabled.
  EXPECT_FALSE(testing::control<QAction>(page, "PrintYearAction")->isEnabled());
  services.state.times.clockTime = true;
  services.state.place.zone = "Asia/Jerusalem";
  services.zoneClock = [](const std::string&) -> std::shared_ptr<const ZoneClock> {
    return std::make_shared<testing::StepZone>(2 * 3600);
  };
  // The page reads the clock settings again, and the action follows them.
  page->redraw();
  ASSERT_TRUE(testing::control<QAction>(page, "PrintYearAction")->isEnabled());
  int pages = 0;
  QString title;
  testing::whenModal([&](QWidget* modal) {
    title = modal->windowTitle();
    if (auto* widget = modal->findChild<QPrintPreviewWidget*>()) {
      widget->updatePreview();
      pages = widget->pageCount();
    }
    modal->close();
  });
  // Triggered from code; the modal hook above reads and closes the dialog.
  testing::control<QAction>(page, "PrintYearAction")->trigger();
  // The year in the title is the year of the month on view.
  EXPECT_EQ(title, "Print Shabbat and festivals 2007");
  EXPECT_EQ(pages, 1);
  EXPECT_TRUE(errors.empty());
}

std::string pdfText(const std::filesystem::path& pdf) {
  std::string text;
  // Runs the pdftotext program on the file and reads its output from a pipe. The path is quoted
  // with single quotes for the shell.
  FILE* pipe = ::popen(("pdftotext -enc UTF-8 '" + pdf.string() + "' -").c_str(), "r");
  // Empty text if the program cannot be started. The finds below then fail and print the empty
  // text.
  if (pipe == nullptr) return text;
  char buffer[4096];
  // Reads the output in chunks of up to 4096 bytes until fread returns 0.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

// Save as PDF proposes the month's name and writes the month on view as a page.
TEST_F(MonthPageTest, SaveAsPdfWritesTheMonthOnView) {
  const testing::ScratchFolder scratch;
  // The file to write, in a folder that exists for this test only.
  const auto path = scratch.path() / "february.pdf";
  QString proposed;
  testing::whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    // The name the dialog offers before anything is typed.
    proposed = dialog->selectedFiles().value(0);
    // Typed, as a user would: selectFile of another folder takes effect only once the dialog has
    // read that folder, which may be after the accept.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path.string()));
    // Accepted at once, as though the user had pressed the button.
    QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
  });
  testing::control<QAction>(page, "SavePdfAction")->trigger();
  EXPECT_TRUE(errors.empty());
  // The offered name is the month's title.
  EXPECT_TRUE(proposed.endsWith("/February 2007.pdf")) << proposed.toStdString();
  const std::string text = pdfText(path);
  EXPECT_NE(text.find("February 2007"), std::string::npos) << text;
  EXPECT_NE(text.find("Shevat-Adar 5767"), std::string::npos) << text;
  // The PDF names the place and says its times are standard time.
  EXPECT_NE(text.find("Jerusalem, Israel - standard time"), std::string::npos) << text;
}

// A place where no file can be written is told with the system's reason, and nothing is left there.
TEST_F(MonthPageTest, SaveAsPdfWhereNoFileCanBeIsRefused) {
  const testing::ScratchFolder scratch;
  // A directory named like the target file, so that writing there fails.
  std::filesystem::create_directory(scratch.path() / "taken.pdf");
  const struct {
    std::filesystem::path path;
    std::string reason;
  } cases[] = {
      {scratch.path() / "missing" / "m.pdf", "No such file or directory"},
      {scratch.path() / "taken.pdf", "Is a directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    try {
      // Called directly: the failure comes as a FileError whose text is exactly "Cannot create
      // file '…': " and the reason.
      page->saveMonthAsPdf(c.path.string());
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()),
                "Cannot create file '" + c.path.string() + "': " + c.reason);
    }
  }
  // Nothing else is left in the folder: no file, and no "missing" directory created on the way.
  EXPECT_EQ(testing::folderEntries(scratch.path()), std::set<std::string>{"taken.pdf"});
  // The directory in the way is left as it was, empty.
  EXPECT_TRUE(std::filesystem::is_empty(scratch.path() / "taken.pdf"));
}

}  // namespace
}  // namespace tevorin
