// The Generate page in a scratch folder: its controls and their names for a screen reader, its
// fields' limits, the documents it writes and the faults it reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/file_error.h"
#include "common/number_text.h"
#include "common/product.h"
#include "pages/generate_page.h"
#include "tests/support/error_recorder.h"
#include "tests/support/find_control.h"
#include "tests/support/ics_reading.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/qt_application.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/scratch_folder.h"
#include "ui/link_label.h"
#include "ui/up_down.h"
#include "ui/window_services.h"

namespace tevorin {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::folderEntries;
using ::testing::HasSubstr;
using testing::readFile;
using testing::ScratchFolder;
using testing::writeFile;

using testing::ensureApplication;
using testing::whenModal;

// Coordinates in degrees for the fake place; the .ics test below reads its sunrise at two hours
// ahead.
constexpr GeoLocation kJerusalem{31.78, 35.22, 2};

// A place with index 0 and 40 candle minutes, put into the shared state before each page is made.
Place jerusalem() {
  Place place;
  place.index = 0;
  place.name = "Jerusalem, Israel";
  place.location = kJerusalem;
  place.candleMinutes = 40;
  return place;
}
constexpr char kReady[] = "Ready to generate";

std::string text(const QLineEdit* field) {
  return field->text().toStdString();
}

// QFileDialog::accept checks the typed name as the Save button does.
void accept(QDialog* dialog) {
  // A direct connection runs accept() before invokeMethod returns, still inside the handler that
  // whenModal runs for the open dialog.
  QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
}

// The page in a scratch folder that is also the current directory, with a fake place and shell.
class GeneratePageTest : public testing::ErrorRecordingTest {
 public:
  GeneratePageTest() {
    ensureApplication();
    std::filesystem::create_directories(programDir);
    // The portions page is read from the data folder and copied beside each HTML calendar as
    // Parshiyot.htm.
    writeFile(programDir / "Parsh.htm", "portions");
    services.state.place = jerusalem();
    // The fake shell records the target and keeps the answer callback without calling it, so each
    // test decides when and how the shell answers.
    services.openDocument = [this](const std::string& target, std::function<void(bool)> done) {
      opened.push_back(target);
      answers.push_back(std::move(done));
    };
    services.dataDir = programDir;
    // The current folder becomes the scratch folder before the page exists, so relative paths such
    // as calendar.html land there; the destructor puts the old one back.
    std::filesystem::current_path(here);
    page = std::make_unique<GeneratePage>(services);
  }
  ~GeneratePageTest() override { std::filesystem::current_path(previousDir); }

  std::vector<std::string> log() const {
    std::vector<std::string> lines;
    // The log is the memo's plain text split at newlines, one string a line.
    for (const QString& line :
         testing::control<QPlainTextEdit>(page, "MessagesMemo1")->toPlainText().split('\n'))
      lines.push_back(line.toStdString());
    return lines;
  }

  // Returns the text of the first label found that starts with start, or an empty QString when
  // there is none.
  QString labelText(const QString& start) const {
    for (const QLabel* label : page->findChildren<QLabel*>())
      if (label->text().startsWith(start)) return label->text();
    return {};
  }

  ScratchFolder scratch;
  // Members are initialised in declaration order, so previousDir is taken before the constructor
  // body changes the current folder.
  std::filesystem::path previousDir = std::filesystem::current_path();
  // canonical() resolves any links in the scratch path, so expected paths compare equal to the
  // absolute paths the page produces.
  std::filesystem::path here = std::filesystem::canonical(scratch.path());
  std::filesystem::path programDir = here / "program";
  WindowServices services;
  std::vector<std::string> opened;
  // The shell's answers still to come, in the order it was asked.
  std::vector<std::function<void(bool)>> answers;
  std::unique_ptr<GeneratePage> page;
};

TEST_F(GeneratePageTest, StartsWithItsControlsLabelsAndColours) {
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "MonthEdit2")), "1");
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "YearEdit2")), "2007");
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "NoMonthEdit1")), "12");
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "PathEdit1")), "calendar.html");
  EXPECT_EQ(testing::control<QLabel>(page, "YLabel1")->text(), "");
  // A new page's log holds one line, kReady.
  EXPECT_THAT(log(), ElementsAre(kReady));
  EXPECT_TRUE(testing::control<QPlainTextEdit>(page, "MessagesMemo1")->isReadOnly());
  EXPECT_EQ(testing::control<QPlainTextEdit>(page, "MessagesMemo1")->verticalScrollBarPolicy(),
            Qt::ScrollBarAlwaysOn);
  // View is disabled until a run has ended.
  EXPECT_FALSE(testing::control<QPushButton>(page, "ViewHTMLBitBtn1")->isEnabled());

  std::vector<std::string> months;
  for (int row = 0; row < testing::control<QListWidget>(page, "MonthListBox1")->count(); ++row)
    months.push_back(
        testing::control<QListWidget>(page, "MonthListBox1")->item(row)->text().toStdString());
  EXPECT_THAT(months, ElementsAre("January", "February", "March", "April", "May", "June", "July",
                                  "August", "September", "October", "November", "December"));
  // Each month row is 16 pixels high.
  EXPECT_EQ(testing::control<QListWidget>(page, "MonthListBox1")
                ->visualItemRect(testing::control<QListWidget>(page, "MonthListBox1")->item(0))
                .height(),
            16);
  EXPECT_EQ(testing::control<QListWidget>(page, "MonthListBox1")->selectionMode(),
            QAbstractItemView::SingleSelection);

  EXPECT_EQ(testing::control<QPushButton>(page, "BrowseBitBtn1")->text(), "&Browse");
  EXPECT_EQ(testing::control<QPushButton>(page, "GenerateBitBtn1")->text(),
            "&Generate HTML calendar ");
  EXPECT_EQ(testing::control<QPushButton>(page, "ViewHTMLBitBtn1")->text(),
            "&View generated calendar");
  EXPECT_EQ(testing::control<LinkLabel>(page, "Label18")->text(), kProductWebPage);
  for (const char* caption :
       {"Common (Gregorian) date", "Month:", "Month No:", "Year:", "No. of months to generate:",
        "Path for output generated HTML calendar:", "Messages:"})
    EXPECT_EQ(labelText(caption), caption);

  // The page is drawn on dark blue with white labels, a light blue memo and the year warning in
  // red.
  EXPECT_EQ(page->palette().color(QPalette::Window), QColor(0, 64, 128));
  EXPECT_EQ(
      testing::control<QPlainTextEdit>(page, "MessagesMemo1")->palette().color(QPalette::Base),
      QColor(193, 224, 255));
  EXPECT_EQ(testing::control<QLabel>(page, "YLabel1")->palette().color(QPalette::WindowText),
            QColor(255, 0, 0));
  // findChild returns the first label it finds, which is one of the white ones.
  EXPECT_EQ(page->findChild<QLabel*>()->palette().color(QPalette::WindowText), Qt::white);
}

// Each label is its control's buddy; a screen reader says each control by the name a person would.
TEST_F(GeneratePageTest, EveryControlHasItsLabelAsBuddyAndANameToSay) {
  const struct {
    const char* label;
    QWidget* control;
    const char* spoken;
  } labelled[] = {
      {"Month:", testing::control<QListWidget>(page, "MonthListBox1"), "Month"},
      {"Month No:", testing::control<QLineEdit>(page, "MonthEdit2"), "Month number"},
      {"Year:", testing::control<QLineEdit>(page, "YearEdit2"), "Year"},
      {"No. of months to generate:", testing::control<QLineEdit>(page, "NoMonthEdit1"),
       "Number of months to generate"},
      {"Path for output generated HTML calendar:", testing::control<QLineEdit>(page, "PathEdit1"),
       "Path for the generated HTML calendar"},
      {"Messages:", testing::control<QPlainTextEdit>(page, "MessagesMemo1"), "Messages"},
  };
  for (const auto& l : labelled) {
    SCOPED_TRACE(l.label);
    const QLabel* label = nullptr;
    for (const QLabel* candidate : page->findChildren<QLabel*>())
      if (candidate->text() == l.label) label = candidate;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->buddy(), l.control);
    // The name a screen reader speaks may differ from the label, as "Month number" for "Month
    // No:".
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(l.control)->text(QAccessible::Name).toStdString(),
        l.spoken);
  }
  const struct {
    QObject* control;
    const char* spoken;
  } named[] = {
      {testing::control<UpDown>(page, "MonthUpDown2")->findChildren<QToolButton*>().at(0),
       "Month number up"},
      {testing::control<UpDown>(page, "YearUpDown2")->findChildren<QToolButton*>().at(1),
       "Year down"},
      {testing::control<UpDown>(page, "NoMonthUpDown1")->findChildren<QToolButton*>().at(0),
       "Number of months to generate up"},
      {testing::control<QPushButton>(page, "BrowseBitBtn1"), "Browse"},
      {testing::control<QPushButton>(page, "ViewHTMLBitBtn1"), "View generated calendar"},
      {testing::control<LinkLabel>(page, "Label18"), kProductWebPage},
  };
  for (const auto& n : named)
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(n.control)->text(QAccessible::Name).toStdString(),
        n.spoken);
}

TEST_F(GeneratePageTest, SpinnersStopAtTheirLimits) {
  const struct {
    QLineEdit* field;
    UpDown* arrows;
    const char* low;
    const char* high;
  } spinners[] = {
      {testing::control<QLineEdit>(page, "MonthEdit2"),
       testing::control<UpDown>(page, "MonthUpDown2"), "1", "12"},
      {testing::control<QLineEdit>(page, "YearEdit2"),
       testing::control<UpDown>(page, "YearUpDown2"), "1600", "2500"},
      {testing::control<QLineEdit>(page, "NoMonthEdit1"),
       testing::control<UpDown>(page, "NoMonthUpDown1"), "1", "1000"},
  };
  for (const auto& s : spinners) {
    SCOPED_TRACE(s.field->objectName().toStdString());
    // Each field is set to its limit and stepped past it, and must stay at the limit.
    s.field->setText(s.high);
    s.arrows->stepUp();
    EXPECT_EQ(text(s.field), s.high);
    s.field->setText(s.low);
    s.arrows->stepDown();
    EXPECT_EQ(text(s.field), s.low);
  }
  // From 999 one step up reaches the limit 1000 exactly.
  testing::control<QLineEdit>(page, "NoMonthEdit1")->setText("999");
  testing::control<UpDown>(page, "NoMonthUpDown1")->stepUp();
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "NoMonthEdit1")), "1000");
}

TEST_F(GeneratePageTest, MonthFieldIsCorrectedAndSelectsItsName) {
  const struct {
    const char* typed;
    const char* field;
    int row;
  } cases[] = {{"13", "12", 11}, {"0", "1", 0}, {"3", "3", 2}, {"-4", "1", 0}, {"+7", "+7", 6}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testing::control<QLineEdit>(page, "MonthEdit2")->setText(c.typed);
    EXPECT_EQ(text(testing::control<QLineEdit>(page, "MonthEdit2")), c.field);
    EXPECT_EQ(testing::control<QListWidget>(page, "MonthListBox1")->currentRow(), c.row);
  }
  // An empty field leaves the list on row 6, the row "+7" put it on.
  testing::control<QLineEdit>(page, "MonthEdit2")->setText("");
  EXPECT_EQ(testing::control<QListWidget>(page, "MonthListBox1")->currentRow(), 6);
  testing::control<QLineEdit>(page, "MonthEdit2")->setText("x");
  // Text that is not a number is reported once as an error and left in the field uncorrected.
  EXPECT_EQ(errors, std::vector<std::string>{"'x' is not a valid integer value"});
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "MonthEdit2")), "x");
}

// Each key is handled at once, corrections included, and the field keeps the focus throughout.
TEST_F(GeneratePageTest, TypingIntoAFieldKeepsTheFocusThere) {
  page->show();
  page->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
  const struct {
    QLineEdit* field;
    const char* typed;
    const char* text;
  } cases[] = {
      {testing::control<QLineEdit>(page, "MonthEdit2"), "12", "12"},
      {testing::control<QLineEdit>(page, "YearEdit2"), "2008", "2008"},
      {testing::control<QLineEdit>(page, "NoMonthEdit1"), "5000", "1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field->objectName().toStdString());
    QTest::mouseClick(c.field, Qt::LeftButton);
    c.field->selectAll();
    for (const char* key = c.typed; *key; ++key) {
      QTest::keyClick(c.field, *key);
      EXPECT_EQ(QApplication::focusWidget(), c.field);
    }
    // The year passes through 2, 20 and 200, which are out of range, yet the warning is gone at
    // 2008, as checked after the loop.
    EXPECT_EQ(text(c.field), c.text);
  }
  // The month field last held 12, so the list ends on row 11.
  EXPECT_EQ(testing::control<QListWidget>(page, "MonthListBox1")->currentRow(), 11);
  EXPECT_EQ(testing::control<QLabel>(page, "YLabel1")->text(), "");
}

TEST_F(GeneratePageTest, ChoosingAMonthNamePutsItsNumber) {
  // Choosing row 2 puts 3 into the month field; the field is one more than the row.
  testing::control<QListWidget>(page, "MonthListBox1")->setCurrentRow(2);
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "MonthEdit2")), "3");
  testing::control<QListWidget>(page, "MonthListBox1")->setCurrentRow(11);
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "MonthEdit2")), "12");
}

// The list may already stand on a name the month field disagrees with (after the settings are
// read); a click on that very name must still put its number.
TEST_F(GeneratePageTest, ClickingAMonthNamePutsItsNumberEvenWhenItIsSelected) {
  const struct {
    int selected;
    int clicked;
    const char* field;
  } cases[] = {{1, 1, "2"}, {1, 2, "3"}, {11, 0, "1"}};
  page->show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clicked);
    testing::control<QLineEdit>(page, "MonthEdit2")->setText("5");
    {
      // The blocker keeps the list's signals from reaching the page, so the field stays at 5 while
      // the list stands on another row.
      const QSignalBlocker quiet(testing::control<QListWidget>(page, "MonthListBox1"));
      testing::control<QListWidget>(page, "MonthListBox1")->setCurrentRow(c.selected);
    }
    // Clicks go to the viewport, whose coordinates visualItemRect gives, at the centre of the
    // clicked row.
    QWidget* rows = testing::control<QListWidget>(page, "MonthListBox1")->viewport();
    const QRect row =
        testing::control<QListWidget>(page, "MonthListBox1")
            ->visualItemRect(testing::control<QListWidget>(page, "MonthListBox1")->item(c.clicked));
    QTest::mouseClick(rows, Qt::LeftButton, {}, row.center());
    EXPECT_EQ(text(testing::control<QLineEdit>(page, "MonthEdit2")), c.field);
    EXPECT_EQ(testing::control<QListWidget>(page, "MonthListBox1")->currentRow(), c.clicked);
  }
}

TEST_F(GeneratePageTest, YearOutsideTheSpanIsWarnedAboutButKept) {
  const struct {
    const char* typed;
    const char* warning;
  } cases[] = {{"2600", "Year out of range"},
               {"2007", ""},
               {"1599", "Year out of range"},
               {"1600", ""},
               {"2500", ""},
               {"2501", "Year out of range"},
               {"", "Year out of range"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The year field is never corrected: every typed text, the empty one included, stays as typed.
    testing::control<QLineEdit>(page, "YearEdit2")->setText(c.typed);
    EXPECT_EQ(text(testing::control<QLineEdit>(page, "YearEdit2")), c.typed);
    // The span is 1600 to 2500 inclusive; 1599, 2501, 2600 and an empty field show the warning.
    EXPECT_EQ(testing::control<QLabel>(page, "YLabel1")->text().toStdString(), c.warning);
  }
}

TEST_F(GeneratePageTest, MonthCountIsKeptWithinOneToAThousand) {
  const struct {
    const char* typed;
    const char* field;
  } cases[] = {{"5000", "1000"}, {"0", "1"}, {"-3", "1"}, {"24", "24"}, {"", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testing::control<QLineEdit>(page, "NoMonthEdit1")->setText(c.typed);
    EXPECT_EQ(text(testing::control<QLineEdit>(page, "NoMonthEdit1")), c.field);
  }
  testing::control<QLineEdit>(page, "NoMonthEdit1")->setText("12 months");
  EXPECT_EQ(errors, std::vector<std::string>{"'12 months' is not a valid integer value"});
}

TEST_F(GeneratePageTest, GenerateWritesTheDocumentAndLogsEachStep) {
  testing::control<QLineEdit>(page, "MonthEdit2")->setText("11");
  testing::control<QLineEdit>(page, "NoMonthEdit1")->setText("3");
  testing::control<QPushButton>(page, "GenerateBitBtn1")->click();

  // Month 11 and three months give November 2007 to January 2008, with one log line for each
  // month.
  EXPECT_THAT(log(), ElementsAre(kReady, "Starting to generate...", "1 of 3 months was generated",
                                 "2 of 3 months was generated", "3 of 3 months was generated",
                                 "Generating process done", kReady));
  // The path field is replaced by the absolute path of the written file.
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "PathEdit1")),
            (here / "calendar.html").string());
  const std::string document = readFile(here / "calendar.html");
  EXPECT_THAT(document, HasSubstr("<CAPTION><BIG>November 2007 (5768) - Jerusalem, Israel</BIG>"));
  EXPECT_THAT(document, HasSubstr("<CAPTION><BIG>January 2008 (5768) - Jerusalem, Israel</BIG>"));
  // The copied portions page holds the data folder's Parsh.htm text unchanged.
  EXPECT_EQ(readFile(here / "Parshiyot.htm"), "portions");
  EXPECT_TRUE(testing::control<QPushButton>(page, "ViewHTMLBitBtn1")->isEnabled());
}

// The same months, place, rules, day texts and log as a document, as events of the user's own
// calendar; no portions page goes beside it.
TEST_F(GeneratePageTest, PathEndingInIcsWritesAnIcalendarFile) {
  // The fixed epoch makes every DTSTAMP the same: 1700000000 seconds after 1970 is 2023-11-14
  // 22:13:20 UTC.
  const testing::ScopedVariable epoch("SOURCE_DATE_EPOCH", "1700000000");
  testing::IcalendarReading icalendar;
  // The ending is matched whatever its case.
  for (const char* name : {"year.ics", "YEAR.ICS", "Year.Ics"}) {
    SCOPED_TRACE(name);
    // A new page for each name, so its log starts again from kReady.
    page = std::make_unique<GeneratePage>(services);
    testing::control<QLineEdit>(page, "MonthEdit2")->setText("3");
    testing::control<QLineEdit>(page, "NoMonthEdit1")->setText("2");
    testing::control<QLineEdit>(page, "PathEdit1")->setText(name);
    page->GenerateBitBtn1Click();

    EXPECT_THAT(log(),
                ElementsAre(kReady, "Starting to generate...", "1 of 2 months was generated",
                            "2 of 2 months was generated", "Generating process done", kReady));
    const auto path = here / name;
    EXPECT_EQ(text(testing::control<QLineEdit>(page, "PathEdit1")), path.string());
    const std::string file = readFile(path);
    icalendar.add(file);
    const auto calendar = testing::readIcs(file);
    // Commas inside the calendar name are escaped as \, in the iCalendar text.
    EXPECT_EQ(calendar.properties.at("X-WR-CALNAME"),
              "Tevorin: Jerusalem\\, Israel - diaspora rules\\, Sephardi names");
    std::set<std::string> summaries;
    for (const auto& event : calendar.events) {
      summaries.insert(event.at("SUMMARY"));
      EXPECT_EQ(event.at("DTSTAMP"), "20231114T221320Z");
    }
    for (const char* summary : {"Purim", "Vayakhel Pekudei (weekly portion)", "Pesach", "Omer 1"})
      EXPECT_TRUE(summaries.contains(summary)) << summary;
    // Shown 6:08/17:34 on 1 March 2007 at two hours ahead.
    EXPECT_THAT(file, HasSubstr("\r\nDTSTART:20070301T040800Z\r\nDTEND:20070301T040900Z\r\n"
                                "LOCATION:Jerusalem\\, Israel\r\nSUMMARY:Sunrise\r\n"));
    EXPECT_FALSE(summaries.contains("11 Adar 5767"));  // no Hebrew dates
    EXPECT_TRUE(testing::control<QPushButton>(page, "ViewHTMLBitBtn1")->isEnabled());

    opened.clear();
    // View hands the .ics path to the shell's openDocument like any other document.
    page->ViewHTMLBitBtn1Click();
    EXPECT_THAT(opened, ElementsAre(path.string()));
    // Each file is removed, so at the end the folder holds only the program folder, with no
    // Parshiyot.htm left by any run.
    std::filesystem::remove(path);
  }
  EXPECT_EQ(folderEntries(here), std::set<std::string>{"program"});
  icalendar.check();
}

// A path ending in .pdf gives the same months as a PDF document, a page a month, and View opens it.
TEST_F(GeneratePageTest, APdfPathWritesAPageAMonth) {
  testing::control<QLineEdit>(page, "PathEdit1")->setText("year.PDF");
  testing::control<QLineEdit>(page, "NoMonthEdit1")->setText("2");
  testing::control<QLineEdit>(page, "MonthEdit2")->setText("3");
  page->GenerateBitBtn1Click();
  EXPECT_THAT(log(), ElementsAre(kReady, "Starting to generate...", "1 of 2 months was generated",
                                 "2 of 2 months was generated", "Generating process done", kReady));
  const std::string document = readFile(here / "year.PDF");
  // A PDF starts with %PDF-, and /Count 2 is the page count of the two months.
  EXPECT_EQ(document.substr(0, 5), "%PDF-");
  EXPECT_THAT(document, HasSubstr("/Count 2"));
  // No portions page is copied beside a PDF.
  EXPECT_EQ(folderEntries(here), (std::set<std::string>{"program", "year.PDF"}));

  const struct {
    bool accepts;
    const char* line;
  } cases[] = {{true, "The PDF document was opened in the desktop's viewer"},
               {false, "The PDF document could not be opened"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    answers.clear();
    opened.clear();
    // The memo is reset to kReady, so each case's log starts the same way.
    testing::control<QPlainTextEdit>(page, "MessagesMemo1")->setPlainText(kReady);
    page->ViewHTMLBitBtn1Click();
    EXPECT_THAT(opened, ElementsAre((here / "year.PDF").string()));
    ASSERT_EQ(answers.size(), 1u);
    // Calling the stored callback plays the shell's answer, which adds the result line and a
    // closing kReady.
    answers[0](c.accepts);
    EXPECT_THAT(log(), ElementsAre(kReady, "Opening the PDF document...", c.line, kReady));
  }
}

TEST_F(GeneratePageTest, OtherPathsWriteADocument) {
  // Names that only contain ics or end in .htm still give an HTML calendar.
  for (const char* name : {"calendar.ics.html", "calendar.icsx", "ics", "calendar.htm"}) {
    SCOPED_TRACE(name);
    testing::control<QLineEdit>(page, "PathEdit1")->setText(name);
    testing::control<QLineEdit>(page, "NoMonthEdit1")->setText("1");
    page->GenerateBitBtn1Click();
    EXPECT_THAT(readFile(here / name), HasSubstr("<CAPTION><BIG>January 2007 (5767)"));
  }
}

TEST_F(GeneratePageTest, EmptyFieldsAreFilledBeforeTheRun) {
  testing::control<QLineEdit>(page, "NoMonthEdit1")->setText("");
  testing::control<QLineEdit>(page, "MonthEdit2")->setText("");
  testing::control<QLineEdit>(page, "YearEdit2")->setText("");
  page->GenerateBitBtn1Click();

  // Empty fields are filled before the run: the count and month get 1 and the year 2003.
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "NoMonthEdit1")), "1");
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "MonthEdit2")), "1");
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "YearEdit2")), "2003");
  EXPECT_THAT(readFile(here / "calendar.html"), HasSubstr("<CAPTION><BIG>January 2003 (5763)"));
  EXPECT_THAT(log(), ElementsAre(kReady, "Starting to generate...", "1 of 1 months was generated",
                                 "Generating process done", kReady));
}

// Runs the writer refuses still end normally: the log says why, and the View button wakes up.
TEST_F(GeneratePageTest, RefusedRunsEndWithReadyToGenerate) {
  const struct {
    const char* month;
    const char* year;
    const char* path;
    const char* line;
  } cases[] = {
      {"1", "2007", "", "Bad filename or path"},
      {"1", "0", "calendar.html", "Year out of range"},
      {"2", "9999", "calendar.html", "Year out of range"},  // twelve months run into 10000
      {"1", "2147483647", "calendar.html", "Year out of range"},
      {"2", "9999", "calendar.ics", "Year out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.month) + "/" + c.year + " '" + c.path + "'");
    page = std::make_unique<GeneratePage>(services);
    testing::control<QLineEdit>(page, "MonthEdit2")->setText(c.month);
    testing::control<QLineEdit>(page, "YearEdit2")->setText(c.year);
    testing::control<QLineEdit>(page, "PathEdit1")->setText(c.path);
    page->GenerateBitBtn1Click();
    // A refused run logs only the reason between two kReady lines.
    EXPECT_THAT(log(), ElementsAre(kReady, c.line, kReady));
    EXPECT_TRUE(testing::control<QPushButton>(page, "ViewHTMLBitBtn1")->isEnabled());
    // No file and no portions page are written.
    EXPECT_EQ(folderEntries(here), std::set<std::string>{"program"});
  }
}

TEST_F(GeneratePageTest, YearsBeyondTheSpanTheEngineHandlesAreWritten) {
  testing::control<QLineEdit>(page, "YearEdit2")->setText("2600");
  testing::control<QLineEdit>(page, "NoMonthEdit1")->setText("1");
  page->GenerateBitBtn1Click();
  // 2600 is outside the field's warning span yet is still generated.
  EXPECT_THAT(readFile(here / "calendar.html"), HasSubstr("<CAPTION><BIG>January 2600 (6360)"));
}

// Errors leave the handler before its closing steps: no "Ready to generate", View unchanged.
TEST_F(GeneratePageTest, ErrorsEndTheRunWithoutTheClosingSteps) {
  const auto missing = (here / "missing" / "calendar.html").string();
  const auto missingIcs = (here / "missing" / "calendar.ics").string();
  const struct {
    // arrange breaks one input, after which the run must throw the given error having logged only
    // the given lines.
    std::function<void(GeneratePageTest&)> arrange;
    std::string error;
    std::vector<std::string> log;
  } cases[] = {
      {[](GeneratePageTest& t) { t.services.state.place = noPlace(); },
       "'' is not a valid floating point value",
       {kReady}},
      {[](GeneratePageTest& t) {
         testing::control<QLineEdit>(t.page, "YearEdit2")->setText("20x7");
       },
       "'20x7' is not a valid integer value",
       {kReady}},
      {[](GeneratePageTest& t) {
         testing::control<QLineEdit>(t.page, "MonthEdit2")->setText("1x");
       },
       "'1x' is not a valid integer value",
       {kReady}},
      // The year is read before the month.
      {[](GeneratePageTest& t) {
         testing::control<QLineEdit>(t.page, "MonthEdit2")->setText("1x");
         testing::control<QLineEdit>(t.page, "YearEdit2")->setText("20x7");
       },
       "'20x7' is not a valid integer value",
       {kReady}},
      {[missing](GeneratePageTest& t) {
         testing::control<QLineEdit>(t.page, "PathEdit1")->setText(QString::fromStdString(missing));
       },
       "Cannot create file '" + missing + "': No such file or directory",
       {kReady}},
      {[missingIcs](GeneratePageTest& t) {
         testing::control<QLineEdit>(t.page, "PathEdit1")
             ->setText(QString::fromStdString(missingIcs));
       },
       "Cannot create file '" + missingIcs + "': No such file or directory",
       {kReady}},
      {[](GeneratePageTest& t) { std::filesystem::remove(t.programDir / "Parsh.htm"); },
       "Cannot copy '" + (programDir / "Parsh.htm").string() + "' file to '" +
           (here / "Parshiyot.htm").string() + "'!",
       {kReady, "Starting to generate...", "1 of 1 months was generated"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    // Each case gets a new page, so the log and the View button start fresh.
    page = std::make_unique<GeneratePage>(services);
    testing::control<QLineEdit>(page, "NoMonthEdit1")->setText("1");
    c.arrange(*this);
    // Errors leave GenerateBitBtn1Click as exceptions, whose what() text is compared.
    try {
      page->GenerateBitBtn1Click();
      ADD_FAILURE() << "no error";
    } catch (const std::exception& error) {
      EXPECT_EQ(std::string(error.what()), c.error);
    }
    EXPECT_THAT(log(), ElementsAreArray(c.log));
    // View stays disabled after a run that threw.
    EXPECT_FALSE(testing::control<QPushButton>(page, "ViewHTMLBitBtn1")->isEnabled());
    // The shared place is put back, since the first case empties it and every page uses the same
    // services.
    services.state.place = jerusalem();
  }
}

TEST_F(GeneratePageTest, PlaceIsReadBeforeThePathIsTouched) {
  services.state.place = noPlace();
  EXPECT_THROW(page->GenerateBitBtn1Click(), ConversionError);
  // The place is read first, so the throw leaves the path field relative and not yet turned into
  // an absolute path.
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "PathEdit1")), "calendar.html");
}

// The shell's answer comes later; the log tells it when it comes, and the page waits for nothing.
TEST_F(GeneratePageTest, ViewAsksTheShellToOpenThePathAndLogsTheAnswer) {
  const struct {
    bool accepts;
    const char* line;
  } cases[] = {{true, "The browser was started and the calendar page is displayed"},
               {false, "The browser starting error"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    page = std::make_unique<GeneratePage>(services);
    page->show();
    opened.clear();
    answers.clear();
    testing::control<QPushButton>(page, "ViewHTMLBitBtn1")->setEnabled(true);
    testing::control<QLineEdit>(page, "PathEdit1")->setText("/srv/web/calendar.html");
    QTest::mouseClick(testing::control<QPushButton>(page, "ViewHTMLBitBtn1"), Qt::LeftButton);
    EXPECT_THAT(opened, ElementsAre("/srv/web/calendar.html"));
    // Until the shell answers, the log ends without kReady.
    EXPECT_THAT(log(), ElementsAre(kReady, "Starting the browser..."));
    testing::control<QLineEdit>(page, "MonthEdit2")->setText("4");
    // The page still answers edits while the shell's answer is pending.
    EXPECT_EQ(testing::control<QListWidget>(page, "MonthListBox1")->currentRow(), 3);
    ASSERT_EQ(answers.size(), 1u);
    answers[0](c.accepts);
    EXPECT_THAT(log(), ElementsAre(kReady, "Starting the browser...", c.line, kReady));
  }
  // An answer that comes after the page has gone changes nothing.
  page->ViewHTMLBitBtn1Click();
  // The page is destroyed while the last answer callback is still held in answers.
  page.reset();
  answers.back()(false);
}

// A calendar file goes to the desktop's calendar program, and the log says so, not the browser.
TEST_F(GeneratePageTest, ViewOfACalendarFileSaysWhatWasOpened) {
  const struct {
    bool accepts;
    const char* line;
  } cases[] = {{true, "The calendar file was opened in the desktop's calendar program"},
               {false, "The calendar file could not be opened"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    page = std::make_unique<GeneratePage>(services);
    answers.clear();
    // The upper-case .ICS ending still counts as a calendar file.
    testing::control<QLineEdit>(page, "PathEdit1")->setText("/home/me/year.ICS");
    page->ViewHTMLBitBtn1Click();
    EXPECT_THAT(log(), ElementsAre(kReady, "Opening the calendar file..."));
    ASSERT_EQ(answers.size(), 1u);
    answers[0](c.accepts);
    EXPECT_THAT(log(), ElementsAre(kReady, "Opening the calendar file...", c.line, kReady));
  }
}

TEST_F(GeneratePageTest, BrowseOffersANewFileNameInTheCurrentFolder) {
  QFileDialog* shown = nullptr;
  whenModal([&](QWidget* modal) {
    shown = qobject_cast<QFileDialog*>(modal);
    if (!shown) {
      modal->close();
      return;
    }
    shown->findChild<QLineEdit*>("fileNameEdit")->setText("new-calendar.html");
    // accept() here runs while BrowseBitBtn1Click is waiting on the dialog, and the chosen name is
    // returned from it.
    accept(shown);
  });
  page->BrowseBitBtn1Click();

  // The dialog is the page's child named SaveDialog1.
  ASSERT_EQ(shown, testing::control<QFileDialog>(page, "SaveDialog1"));
  EXPECT_EQ(shown->windowTitle(), "Calendar HTML file generate in");
  EXPECT_EQ(shown->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_EQ(shown->fileMode(), QFileDialog::AnyFile);
  // Overwrite confirmation is left on; the last test here answers it.
  EXPECT_FALSE(shown->testOption(QFileDialog::DontConfirmOverwrite));
  EXPECT_EQ(shown->nameFilters(),
            QStringList({"HTML files (*.html)", "HTM files (*.htm)", "iCalendar files (*.ics)",
                         "PDF documents (*.pdf)"}));
  EXPECT_EQ(shown->selectedNameFilter(), "HTML files (*.html)");
  // The dialog opens in the current folder, which is the scratch folder.
  EXPECT_EQ(shown->directory().absolutePath().toStdString(), here.string());
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "PathEdit1")),
            (here / "new-calendar.html").string());
}

// Under the iCalendar filter a name without an ending gets ".ics"; under the others it stays.
TEST_F(GeneratePageTest, BrowseGivesANameTypedUnderTheIcalendarOrPdfFilterItsEnding) {
  const struct {
    const char* filter;
    const char* typed;
    const char* chosen;
  } cases[] = {
      {"iCalendar files (*.ics)", "events", "events.ics"},
      {"iCalendar files (*.ics)", "events.ics", "events.ics"},
      {"PDF documents (*.pdf)", "pages", "pages.pdf"},
      {"PDF documents (*.pdf)", "pages.pdf", "pages.pdf"},
      {"HTML files (*.html)", "events", "events"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.filter) + " " + c.typed);
    whenModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      if (!dialog) {
        modal->close();
        return;
      }
      auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
      // As a choice in the list does.
      types->setCurrentIndex(types->findText(c.filter));
      // setCurrentIndex alone does not emit activated or textActivated, which come from a user's
      // choice, so both are emitted by hand for the dialog to switch its filter.
      emit types->activated(types->currentIndex());
      emit types->textActivated(types->currentText());
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(c.typed);
      accept(dialog);
    });
    page->BrowseBitBtn1Click();
    // Only the iCalendar and PDF filters add an ending; under the HTML filter "events" is kept as
    // typed.
    EXPECT_EQ(text(testing::control<QLineEdit>(page, "PathEdit1")), (here / c.chosen).string());
  }
}

TEST_F(GeneratePageTest, BrowseProposesCalendarHtmlAndCancelChangesNothing) {
  QString proposed;
  whenModal([&](QWidget* modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(modal))
      proposed = dialog->selectedFiles().value(0);
    // Closing the dialog cancels it, so the path field keeps its text.
    modal->close();
  });
  testing::control<QLineEdit>(page, "PathEdit1")->setText("mine.html");
  page->BrowseBitBtn1Click();
  // The dialog proposes calendar.html in the current folder whatever the field holds.
  EXPECT_EQ(proposed.toStdString(), (here / "calendar.html").string());
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "PathEdit1")), "mine.html");
}

TEST_F(GeneratePageTest, BrowseAsksBeforeAnExistingFileIsChosen) {
  writeFile(here / "calendar.html", "an earlier calendar");
  std::vector<std::string> questions;
  // First answer No (the dialog stays open), then Yes.
  const auto answer = [&](QMessageBox::StandardButton reply) {
    // reply is captured by value because answer returns before the message box appears, while
    // questions outlives every handler.
    whenModal([&, reply](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      if (!box) {
        modal->close();
        return;
      }
      questions.push_back(box->text().toStdString());
      box->button(reply)->click();
    });
  };
  whenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) {
      modal->close();
      return;
    }
    // Each answer() call sets the handler for the next modal, the overwrite question that accept()
    // raises while it runs.
    answer(QMessageBox::No);
    accept(dialog);
    // After No the save dialog is still open, so the second accept() can ask again.
    EXPECT_TRUE(dialog->isVisible());
    answer(QMessageBox::Yes);
    accept(dialog);
  });
  page->BrowseBitBtn1Click();
  // Both answers asked a question, and the Yes put the existing file's absolute path into the
  // field.
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(text(testing::control<QLineEdit>(page, "PathEdit1")),
            (here / "calendar.html").string());
}

}  // namespace
}  // namespace tevorin
