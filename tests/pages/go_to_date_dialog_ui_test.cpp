// The dialog of a date to go to: Gregorian and Hebrew dates reach their day, and what names no day
// is said in the dialog.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <string>

#include "pages/dates_page.h"
#include "pages/go_to_date_dialog.h"
#include "pages/month_page.h"
#include "tests/support/find_control.h"
#include "tests/support/window_fixture.h"
#include "ui/window_services.h"

namespace tevorin::testing {
namespace {

// Tests the dialog that moves the month page to a date typed as Gregorian or Hebrew text, opened
// by Ctrl+G or the month page's click handler, and by the dates page's button. The fixture writes
// places, opens the window, waits until it is active, then finds the month page and the dialog by
// object name. Each case types into DateEdit and reads AnswerLabel. It then presses Return or Go
// and checks what the month page shows: its label, selected box, hint and month and year edits.
// Every test ends by requiring the fixture's errors to be empty.
class GoToDateTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeSmallPlaces();
    form = openWindow();
    form->show();
    // Key clicks go to the focused widget, so the test stops here if the window never becomes
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    page = form->ScrollBox1;
    // The dialog is looked up once as a child of the month page; the dates page test expects its
    // button to show this same object.
    dialog = testing::control<GoToDateDialog>(page, "GoToDateDialog");
  }

  void TearDown() override {
    // The window is destroyed before the base fixture's TearDown runs.
    form.reset();
    WindowTest::TearDown();
  }

  // Returned as std::string so EXPECT_EQ can compare it with the cases' char strings.
  std::string answer() const {
    return testing::control<QLabel>(dialog, "AnswerLabel")->text().toStdString();
  }

  std::unique_ptr<TForm1> form;
  MonthPage* page = nullptr;
  GoToDateDialog* dialog = nullptr;
};

// Ctrl+G on the month page; a Gregorian or a Hebrew date, the months in either name form or in
// Hebrew letters: the month page shows its month with the day selected.
TEST_F(GoToDateTest, ADateOfEitherCalendarSelectsItsDay) {
  form->selectTab(kMonthPage);
  const struct {
    const char* typed;
    GregorianDate day;
    const char* answer;
  } cases[] = {
      {"2026-12-13", {2026, 12, 13}, "Sunday, December 13, 2026 - 3 Tevet 5787"},
      {"3 Tevet 5787", {2026, 12, 13}, "Sunday, December 13, 2026 - 3 Tevet 5787"},
      {" 12 Teves 5787 ", {2026, 12, 22}, "Tuesday, December 22, 2026 - 12 Tevet 5787"},
      {"1 Adar II 5768", {2008, 3, 8}, "Saturday, March 8, 2008 - 1 Adar II 5768"},
      {"כ״ה כסלו תשפ״ז", {2026, 12, 5}, "Saturday, December 5, 2026 - 25 Kislev 5787"},
      {"1600-01-01", {1600, 1, 1}, "Saturday, January 1, 1600 - 14 Tevet 5360"},
      // As Hebrew dates are written and copied from web pages.
      {"ט״ו בשבט תשפ״ז", {2027, 1, 23}, "Saturday, January 23, 2027 - 15 Shevat 5787"},
      {"9 Menachem Av 5787", {2027, 8, 12}, "Thursday, August 12, 2027 - 9 Av 5787"},
      {"\u200Fכ״ה\u00A0כִּסְלֵו\u00A0תשפ״ז\u200F",
       {2026, 12, 5},
       "Saturday, December 5, 2026 - 25 Kislev 5787"},
      {"ו׳ טבת ו׳ אלפים", {2240, 1, 1}, "Wednesday, January 1, 2240 - 6 Tevet 6000"},
  };
  // Only the first opening goes through the keyboard shortcut; the loop reopens the dialog through
  // GoToDateClick.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::ControlModifier);
  EXPECT_TRUE(dialog->isVisible()) << "Ctrl+G opens the dialog";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Reopened for each case, since Return closes the dialog.
    page->GoToDateClick();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->focusWidget(), testing::control<QLineEdit>(dialog, "DateEdit"));
    // The whole previous text is selected when the dialog opens, so typing replaces it.
    EXPECT_EQ(testing::control<QLineEdit>(dialog, "DateEdit")->selectedText(),
              testing::control<QLineEdit>(dialog, "DateEdit")->text())
        << "typed over";
    testing::control<QLineEdit>(dialog, "DateEdit")->setText(QString::fromUtf8(c.typed));
    // The answer is checked right after setText, before Return, so it must follow the text as it
    // changes.
    EXPECT_EQ(answer(), c.answer);
    QTest::keyClick(testing::control<QLineEdit>(dialog, "DateEdit"), Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    // The box index is the weekday number of the month's first day plus the day minus one; for 13
    // December 2026 that is dayOfWeek of 1 December plus 12.
    const int box = CalendarDay(c.day.month, 1, c.day.year).dayOfWeek() + c.day.day - 1;
    EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text().toStdString(),
              CalendarDay(c.day.month, 1, c.day.year).gregorianMonthName() + " " +
                  std::to_string(c.day.year));
    EXPECT_EQ(page->selectedBox(), box);
    // The status text must be the hint of the box that got selected.
    EXPECT_EQ(testing::control<QLabel>(page, "MessStaticText")->text(), page->boxHint(box));
    EXPECT_EQ(testing::control<QLineEdit>(page, "MonthEdit1")->text(),
              QString::number(c.day.month));
    EXPECT_EQ(testing::control<QLineEdit>(page, "YearEdit1")->text(), QString::number(c.day.year));
  }
  // Nothing in the loop may leave an entry in the fixture's errors.
  EXPECT_TRUE(errors.empty());
}

// What names no day of the month page is said in the dialog, which stays open; no message box.
TEST_F(GoToDateTest, WhatNamesNoDayIsSaidInTheDialog) {
  form->selectTab(kMonthPage);
  // Remembered so the end of the test can check that a cancel leaves the page on its month.
  const QString month = testing::control<QLabel>(page, "MonthLabel1")->text();
  const struct {
    const char* typed;
    const char* answer;
  } cases[] = {
      {"31 Tishri 5787", "'31 Tishri 5787': Tishri 5787 has 30 days"},
      {"3 Tevat 5787", "'3 Tevat 5787': 'Tevat' is not the name of a Hebrew month"},
      {"2026-02-30", "'2026-02-30' is not a date of the calendar"},
      {"1599-12-31",
       "'1599-12-31' falls in 1599, outside the years 1600 to 2500 that the month "
       "page shows"},
      {"3 Tevet 6300",
       "'3 Tevet 6300' falls in 2539, outside the years 1600 to 2500 that the "
       "month page shows"},
      // Quoted Hebrew keeps its order inside the English line.
      {"ג׳ טבת ו׳ש׳",
       "'\u2068ג׳ טבת ו׳ש׳\u2069' falls in 2539, outside the years 1600 to 2500 "
       "that the month page shows"},
      {"ג׳ טבט תשפ״ז",
       "'\u2068ג׳ טבט תשפ״ז\u2069': '\u2068טבט\u2069' is not the name of a Hebrew month"},
      {"ג׳ טבת abc",
       "'\u2068ג׳ טבת abc\u2069': 'abc' is not a year: digits (5787) or Hebrew "
       "letters (תשפ״ז)"},
  };
  page->GoToDateClick();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testing::control<QLineEdit>(dialog, "DateEdit")->setText(QString::fromUtf8(c.typed));
    EXPECT_EQ(answer(), c.answer);
    // The same reason is also set as the edit's accessible description.
    EXPECT_EQ(
        testing::control<QLineEdit>(dialog, "DateEdit")->accessibleDescription().toStdString(),
        c.answer);
    // Go with text that names no day neither closes the dialog nor changes the answer.
    QTest::mouseClick(testing::control<QPushButton>(dialog, "GoButton"), Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(answer(), c.answer);
  }
  testing::control<QLineEdit>(dialog, "DateEdit")->clear();
  // Empty text clears the answer instead of reporting an error.
  EXPECT_EQ(answer(), "");
  QTest::mouseClick(testing::control<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), month);
  // The errors stay empty because failures are reported in the dialog, not through a message box.
  EXPECT_TRUE(errors.empty());
}

// The dates page's button opens the same dialog, and the month page comes up on the day.
TEST_F(GoToDateTest, TheDatesPageGoesToADateToo) {
  form->selectTab(kDatesPage);
  QTest::mouseClick(testing::control<QPushButton>(form->ScrollBox4, "GoToDateButton"),
                    Qt::LeftButton);
  ASSERT_TRUE(dialog->isVisible());
  // The label's buddy is the edit, so the label's mnemonic focuses it.
  EXPECT_EQ(testing::control<QLabel>(dialog, "DateLabel")->buddy(),
            testing::control<QLineEdit>(dialog, "DateEdit"));
  testing::control<QLineEdit>(dialog, "DateEdit")->setText("3 Tevet 5787");
  QTest::mouseClick(testing::control<QPushButton>(dialog, "GoButton"), Qt::LeftButton);
  // Going to a date from the dates page switches the tab to the month page.
  EXPECT_EQ(form->TabControl1->currentIndex(), kMonthPage);
  EXPECT_EQ(testing::control<QLabel>(page, "MonthLabel1")->text(), "December 2026");
  // This is the same index formula as the first test, for 13 December 2026.
  EXPECT_EQ(page->selectedBox(), CalendarDay(12, 1, 2026).dayOfWeek() + 13 - 1);
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tevorin::testing
