// The window's least size, where its controls stand at it, and the size and place it keeps.
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include "pages/about_page.h"
#include "pages/dates_page.h"
#include "pages/generate_page.h"
#include "pages/month_page.h"
#include "tests/support/window_fixture.h"

namespace tevorin::testing {
namespace {

// Rects in the window, as the design draws the pages at the window's least size.
struct DesignPlace {
  // The objectName that rectInWindow looks up with findChild.
  const char* name;
  QRect rect;
};
// Compared exactly at the least size of 665 by 527; a name that no child carries gives an empty
// QRect, which fails against every rect listed here.
constexpr DesignPlace kDesignPlaces[] = {
    {"TabControl1", {0, 0, 666, 22}},        {"ScrollBox1", {2, 22, 662, 503}},
    {"ScrollBox3", {1, 22, 663, 503}},       {"MonthComboBox1", {23, 35, 79, 21}},
    {"MonthEdit1", {112, 35, 19, 21}},       {"YearEdit1", {157, 35, 33, 21}},
    {"PrintButton", {212, 34, 22, 22}},      {"MonthLabel1", {236, 35, 202, 19}},
    {"HebYearLabel1", {451, 35, 195, 19}},   {"RichEdit1", {15, 100, 85, 59}},
    {"RichEdit9", {106, 165, 85, 59}},       {"RichEdit42", {561, 425, 85, 59}},
    {"MessStaticText", {15, 494, 631, 18}},  {"Label7", {267, 38, 131, 28}},
    {"GroupBox1", {17, 118, 631, 160}},      {"URLLabel1", {182, 492, 300, 18}},
    {"MessagesMemo1", {354, 152, 290, 172}}, {"PathEdit1", {26, 368, 530, 22}},
    {"DatesList", {18, 56, 630, 196}},       {"NameEdit", {112, 264, 330, 22}},
};

// Maps the control's top-left through its parents into the window's coordinates. Returns an empty
// rect when no child has the name, so a renamed control fails its check instead of crashing the
// test.
QRect rectInWindow(const QWidget* window, const char* name) {
  const auto* control = window->findChild<QWidget*>(name);
  if (control == nullptr) return {};
  return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
}

// The platform may tell a shown window of its new size later.
void resizeAndWait(QWidget& window, const QSize& size) {
  window.resize(size);
  // Polls at most 100 times 5 ms. If the size has not come by then, the ASSERT returns from this
  // helper only: the test is marked failed but goes on.
  for (int i = 0; i < 100 && window.size() != size; ++i) QTest::qWait(5);
  ASSERT_EQ(window.size(), size);
}

TEST_F(WindowTest, AtItsLeastSizeEveryControlStandsWhereTheDesignPutsIt) {
  writeSmallPlaces();
  const auto form = openWindow();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  // The window opens at its least size, so the design's rects apply before any resize.
  EXPECT_EQ(form->size(), QSize(665, 527));
  EXPECT_EQ(form->minimumSize(), QSize(665, 527));
  EXPECT_GT(form->maximumWidth(), 665) << "the window may grow";
  EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
  for (const DesignPlace& place : kDesignPlaces)
    EXPECT_EQ(rectInWindow(form.get(), place.name), place.rect) << place.name;
  // The weekdays' left edges, over their columns.
  const int weekdayLefts[] = {38, 124, 210, 292, 391, 494, 574};
  // Only the left edges of MLabel1 to MLabel7 are checked, one per weekday column.
  for (int i = 0; i < 7; ++i) {
    const std::string name = "MLabel" + std::to_string(i + 1);
    EXPECT_EQ(rectInWindow(form.get(), name.c_str()).left(), weekdayLefts[i]) << name;
  }

  // Larger: the boxes grow, the foot line follows the window's width, the other pages' groups
  // stay together in the middle; back at the least size all is where it was.
  resizeAndWait(*form, QSize(1000, 727));
  // Shows the first page so that its boxes and foot line are measured at the new size.
  form->TabControl1->setCurrentIndex(0);
  EXPECT_GT(rectInWindow(form.get(), "RichEdit1").width(), 85);
  // The window grew by 335 wide and 200 high, so the foot line moves from 494 to 694 and its width
  // of 631 grows to 966.
  EXPECT_EQ(rectInWindow(form.get(), "MessStaticText"), QRect(15, 694, 966, 18));
  // QRect::right is left + width - 1, so 451 + 195 - 1 = 645 at the least size, then 335 further
  // right.
  EXPECT_EQ(rectInWindow(form.get(), "HebYearLabel1").right(), 645 + 335);
  // A hidden page is laid out when it is shown.
  form->TabControl1->setCurrentIndex(1);
  // The groups are centred, so they move by half the growth: 335 / 2 = 167 in integer division,
  // and 200 / 2 = 100.
  EXPECT_EQ(rectInWindow(form.get(), "PathEdit1"), QRect(26 + 167, 368 + 100, 530, 22));
  form->TabControl1->setCurrentIndex(2);
  EXPECT_EQ(rectInWindow(form.get(), "GroupBox1"), QRect(17 + 167, 118 + 100, 631, 160));
  resizeAndWait(*form, QSize(665, 527));
  // Visiting pages 0 to 3 lays out each hidden page again at the least size before its rects are
  // checked.
  for (int page = 0; page < 4; ++page) form->TabControl1->setCurrentIndex(page);
  for (const DesignPlace& place : kDesignPlaces)
    EXPECT_EQ(rectInWindow(form.get(), place.name), place.rect) << place.name;
}

TEST_F(WindowTest, TheWindowKeepsTheSizeAndPlaceTheUserGaveIt) {
  writeSmallPlaces();
  {
    const auto form = openWindow();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }
  // This window was closed as it opened, with neither its size nor its place changed.
  EXPECT_EQ(readFile("tvrn.ini").find("[Window]"), std::string::npos)
      << "nothing is kept of a window the user left as it opened";

  QRect chosen;
  {
    const auto form = openWindow();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Moves the window 10 up and 10 left and gives it a size other than the least, so that both
    // must be kept.
    form->setGeometry(QRect(form->geometry().topLeft() - QPoint(10, 10), QSize(700, 560)));
    chosen = form->geometry();
  }
  const std::string kept = readFile("tvrn.ini");
  // The [Window] keys are expected in this order, each ending in CRLF, with Maximized=0.
  EXPECT_NE(kept.find("[Window]\r\nWidth=700\r\nHeight=560\r\nLeft=" + std::to_string(chosen.x()) +
                      "\r\nTop=" + std::to_string(chosen.y()) + "\r\nMaximized=0\r\n"),
            std::string::npos)
      << kept;
  const auto again = openWindow();
  EXPECT_EQ(again->geometry(), chosen);
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, AKeptPlacementOffThisRunsScreensOpensAtTheLeastSizeCentred) {
  writeSmallPlaces();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Larger than the screen, far to the left, below the least size, and a width that is no number.
  const std::string kept[] = {
      "Width=5000\r\nHeight=4000\r\nLeft=0\r\nTop=0\r\n",
      "Width=700\r\nHeight=560\r\nLeft=-3000\r\nTop=40\r\n",
      "Width=300\r\nHeight=200\r\nLeft=10\r\nTop=10\r\n",
      "Width=wide\r\n",
  };
  for (const std::string& window : kept) {
    SCOPED_TRACE(window);
    writeFile("tvrn.ini", "[Window]\r\n" + window + "Maximized=0\r\n");
    const auto form = openWindow();
    EXPECT_EQ(form->size(), QSize(665, 527));
    // Centred within 2 pixels in Manhattan length, leaving room for the halving of odd sizes such
    // as 665 and 527.
    EXPECT_LE((form->geometry().center() - screen.center()).manhattanLength(), 2);
  }
}

}  // namespace
}  // namespace tevorin::testing
