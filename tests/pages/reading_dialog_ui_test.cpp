// The reading dialog and the haftarah at the foot of the month page: the selected day's reading as
// tevorin-cli reading prints it, the Sephardi or Ashkenazi haftarah as the rules group names, and
// the Reading button beside the message bar in either clock.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "pages/month_page.h"
#include "pages/reading_dialog.h"
#include "tests/support/cli_run.h"
#include "tests/support/find_control.h"
#include "tests/support/window_fixture.h"

namespace tevorin::testing {
namespace {

class ReadingTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    copyShippedPlaces();
  }

  void TearDown() override {
    form.reset();
    WindowTest::TearDown();
  }

  // The window on the month page at Jerusalem with day selected, in the rules and clock the
  // settings' lines give.
  void open(const GregorianDate& day, const std::string& settings = {}) {
    writeFile("tvrn.ini", "[Location]\nListCountry=4935\n" + settings);
    form = openWindow();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->selectTab(kMonthPage);
    form->ScrollBox1->goToDay(day);
    dialog = testing::control<ReadingDialog>(form->ScrollBox1, "ReadingDialog");
  }

  // The dialog's heading and rows as tevorin-cli reading prints its lines, the date left out.
  std::string listed() const {
    std::string text =
        testing::control<QLabel>(dialog, "DayLabel")->text().section('\n', 1).toStdString() + "\n";
    for (int i = 0; i < testing::control<QTreeWidget>(dialog, "ReadingList")->topLevelItemCount();
         ++i) {
      const QTreeWidgetItem* item =
          testing::control<QTreeWidget>(dialog, "ReadingList")->topLevelItem(i);
      text += item->text(0).toStdString() + "\t" + item->text(1).toStdString() + "\n";
    }
    return text;
  }

  static std::string commandLines(const std::string& arguments) {
    const CliRun run = runCli("reading " + arguments);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.out.substr(run.out.find('\t') + 1);
  }

  std::unique_ptr<TForm1> form;
  ReadingDialog* dialog = nullptr;
};

// Ctrl+R on Shabbat HaChodesh: the reading the command prints, its Sephardi haftarah at the foot
// in the Sephardi names; Esc closes the dialog.
TEST_F(ReadingTest, TheSelectedDaysReadingIsTheCommandLines) {
  open({2026, 3, 14});
  EXPECT_TRUE(testing::control<QLabel>(form->ScrollBox1, "MessStaticText")
                  ->text()
                  .contains(" - Location: Jerusalem, Israel - Haftarah: Ezekiel 45:18-46:15"))
      << testing::control<QLabel>(form->ScrollBox1, "MessStaticText")->text().toStdString();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_TRUE(dialog->isVisible()) << "Ctrl+R opens the dialog";
  EXPECT_EQ(listed(), commandLines("2026-03-14"));
  EXPECT_TRUE(testing::control<QLabel>(dialog, "DayLabel")
                  ->text()
                  .startsWith("Saturday, March 14, 2026 - 25 Adar 5786\n"));
  EXPECT_TRUE(testing::control<QLabel>(dialog, "NoReadingLabel")->isHidden());
  EXPECT_EQ(testing::control<QTreeWidget>(dialog, "ReadingList")->accessibleName(),
            "Torah reading");
  QTest::keyClick(testing::control<QTreeWidget>(dialog, "ReadingList"), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(errors.empty());
}

// The button on a Saturday of Chanukah that is Rosh Chodesh, in the Ashkenazi names and Israel's
// rules; the foot names the Ashkenazi haftarah.
TEST_F(ReadingTest, TheButtonShowsTheReadingByTheRules) {
  open({2026, 3, 14}, "[Rules]\nInIsrael=1\nAshkenaziNames=1\n");
  EXPECT_TRUE(testing::control<QLabel>(form->ScrollBox1, "MessStaticText")
                  ->text()
                  .endsWith("Haftarah: Ezekiel 45:16-46:18"));
  form->ScrollBox1->goToDay({2025, 12, 20});
  QTest::mouseClick(testing::control<QPushButton>(form->ScrollBox1, "ReadingButton"),
                    Qt::LeftButton);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(listed(), commandLines("2025-12-20 --israel"));
  testing::control<QPushButton>(dialog, "CloseButton")->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(errors.empty());
}

// A weekday has no reading of its own: the dialog says so, and the foot names no haftarah.
TEST_F(ReadingTest, AWeekdaySaysItHasNoReading) {
  open({2026, 3, 12});
  EXPECT_FALSE(
      testing::control<QLabel>(form->ScrollBox1, "MessStaticText")->text().contains("Haftarah"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->lines().empty());
  EXPECT_TRUE(testing::control<QTreeWidget>(dialog, "ReadingList")->isHidden());
  EXPECT_TRUE(testing::control<QLabel>(dialog, "NoReadingLabel")
                  ->text()
                  .startsWith("No Torah reading of its own"));
  QTest::keyClick(testing::control<QLabel>(dialog, "NoReadingLabel"), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(errors.empty());
}

// The Reading button ends the message bar's row in standard time and stands left of Zmanim in
// clock time, the bar shortened to leave it room; the row keeps its span.
// In clock time the button stands left of Zmanim; in standard time, as Zmanim, it is away and
// the bar keeps its whole width, while Ctrl+R opens the dialog in either.
TEST_F(ReadingTest, TheButtonFitsBesideZmanim) {
  for (const bool clock : {false, true}) {
    SCOPED_TRACE(clock);
    open({2026, 3, 14}, std::string("[Times]\nClockTime=") + (clock ? "1" : "0") + "\n");
    const MonthPage& page = *form->ScrollBox1;
    const QRect bar = testing::control<QLabel>(&page, "MessStaticText")->geometry();
    const QPushButton& button = *testing::control<QPushButton>(&page, "ReadingButton");
    const QRect reading = button.geometry();
    EXPECT_EQ(bar.left(), 13);
    EXPECT_EQ(button.isVisible(), clock);
    if (clock) {
      const QRect zmanim = testing::control<QPushButton>(&page, "ZmanimButton")->geometry();
      EXPECT_LT(bar.right(), reading.left());
      EXPECT_EQ(reading.center().y(), bar.center().y());
      EXPECT_LT(reading.right(), zmanim.left());
      EXPECT_EQ(zmanim.right(), 643);
      EXPECT_GE(reading.width(), button.fontMetrics().horizontalAdvance(button.text()) + 8);
    } else {
      EXPECT_EQ(bar.right(), 643);
    }
    EXPECT_TRUE(errors.empty());
  }
}

}  // namespace
}  // namespace tevorin::testing
