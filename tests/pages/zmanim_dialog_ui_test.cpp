// The zmanim dialog: the selected day's times as tevorin-cli zmanim lists them, or, in standard
// time, the line that says they need clock time.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <string>

#include "pages/month_page.h"
#include "pages/times_group.h"
#include "pages/zmanim_dialog.h"
#include "tests/support/cli_run.h"
#include "tests/support/find_control.h"
#include "tests/support/window_fixture.h"

namespace tevorin::testing {
namespace {

class ZmanimTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    copyShippedPlaces();
  }

  void TearDown() override {
    form.reset();
    WindowTest::TearDown();
  }

  // The window on the month page at Jerusalem, with 11 September 2026 selected.
  void open(bool clockTime) {
    writeFile("tvrn.ini", std::string("[Location]\nListCountry=4935\n[Times]\nClockTime=") +
                              (clockTime ? "1" : "0") + "\n");
    form = openWindow();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->selectTab(kMonthPage);
    form->ScrollBox1->goToDay({2026, 9, 11});
    dialog = testing::control<ZmanimDialog>(form->ScrollBox1, "ZmanimDialog");
  }

  // The rows of the dialog's list as tevorin-cli zmanim writes its lines.
  std::string listed() const {
    std::string text;
    for (int i = 0; i < testing::control<QTreeWidget>(dialog, "ZmanimList")->topLevelItemCount();
         ++i) {
      const QTreeWidgetItem* item =
          testing::control<QTreeWidget>(dialog, "ZmanimList")->topLevelItem(i);
      text += item->text(0).toStdString() + "\t" + item->text(1).toStdString() + "\n";
    }
    return text;
  }

  std::unique_ptr<TForm1> form;
  ZmanimDialog* dialog = nullptr;
};

// Ctrl+T or the button: the selected day's zmanim and candle lighting, as the command line lists
// them, in a list a screen reader reads; Esc closes the dialog.
TEST_F(ZmanimTest, TheSelectedDaysZmanimAreThoseOfTheCommandLine) {
  open(true);
  const CliRun run = runCli("zmanim 2026-09-11 --place 4935");
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out,
            "Alot Hashachar\t5:07\nMisheyakir\t5:30\nSunrise\t6:21\nSof Zman Shma (MGA)\t8:52\n"
            "Sof Zman Shma (GRA)\t9:28\nSof Zman Tfilla (GRA)\t10:31\nChatzot\t12:36\n"
            "Mincha Gedola\t13:07\nMincha Ketana\t16:14\nPlag Hamincha\t17:32\nSunset\t18:51\n"
            "Tzeit Hakochavim\t19:27\nCandle lighting\t18:10\n");

  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(dialog->isVisible()) << "Ctrl+T opens the dialog";
  EXPECT_EQ(listed(), run.out);
  EXPECT_EQ(dialog->lines().size(), 13u);
  EXPECT_TRUE(testing::control<QLabel>(dialog, "NoZmanimLabel")->isHidden());
  EXPECT_EQ(testing::control<QTreeWidget>(dialog, "ZmanimList")->accessibleName(), "Zmanim");
  EXPECT_TRUE(testing::control<QLabel>(dialog, "DayLabel")
                  ->text()
                  .startsWith("Friday, September 11, 2026 - 29 Elul 5786"));
  QTest::keyClick(testing::control<QTreeWidget>(dialog, "ZmanimList"), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());

  // The next day by the arrow key, then the button.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QTest::mouseClick(testing::control<QPushButton>(form->ScrollBox1, "ZmanimButton"),
                    Qt::LeftButton);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_EQ(listed(), runCli("zmanim 2026-09-12 --place 4935").out);
  testing::control<QPushButton>(dialog, "CloseButton")->click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(errors.empty());
}

// In standard time the dialog says in one line that the zmanim need clock time.
TEST_F(ZmanimTest, InStandardTimeTheDialogSaysTheZmanimNeedClockTime) {
  open(false);
  EXPECT_TRUE(testing::control<QPushButton>(form->ScrollBox1, "ZmanimButton")->isHidden());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
  ASSERT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->lines().empty());
  EXPECT_TRUE(testing::control<QTreeWidget>(dialog, "ZmanimList")->isHidden());
  EXPECT_TRUE(testing::control<QLabel>(dialog, "NoZmanimLabel")
                  ->text()
                  .startsWith("The zmanim are given in clock time"));
  QTest::keyClick(testing::control<QLabel>(dialog, "NoZmanimLabel"), Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tevorin::testing
