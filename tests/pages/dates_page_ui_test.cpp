// The My dates page with a real dates file: adding, changing and removing entries, a restart, and
// lines it cannot read.
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "pages/about_page.h"
#include "pages/dates_page.h"
#include "pages/month_page.h"
#include "pages/rules_group.h"
#include "settings/dates_file.h"
#include "tests/support/find_control.h"
#include "tests/support/permission_bits.h"
#include "tests/support/window_fixture.h"
#include "ui/window_services.h"

namespace tevorin::testing {
namespace {

// What a dates file that Tevorin makes starts with.
constexpr char kNewFile[] =
    "# Tevorin's dates, one a line: KIND; NAME; DATE\r\n"
    "# KIND is Yahrzeit, Birthday or Anniversary. DATE is YYYY-MM-DD, with \"after sunset\" "
    "after\r\n"
    "# it when the day had already ended, or a Hebrew date such as 12 Kislev 5750.\r\n";

// Writes the places before each test, so open() can build a window; the dates file itself is left
// to each test.
class DatesPageTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeSmallPlaces();
  }

  // The window on 13 December 2026.
  void open() {
    form = openWindow();
    // today is replaced after the window exists but before showDates(), so the next days and the
    // list are worked out from 13 December 2026.
    form->services.today = [] { return GregorianDate{2026, 12, 13}; };
    page = form->ScrollBox4;
    page->showDates();
  }

  // Kind index 0 is written to the file as Yahrzeit and index 1 as Birthday, as the expected file
  // texts below show; afterSunset defaults to false.
  void fill(const char* name, int kind, const char* date, bool afterSunset = false) const {
    testing::control<QLineEdit>(page, "NameEdit")->setText(QString::fromUtf8(name));
    testing::control<QComboBox>(page, "KindComboBox")->setCurrentIndex(kind);
    testing::control<QLineEdit>(page, "DateEdit")->setText(QString::fromUtf8(date));
    testing::control<QCheckBox>(page, "AfterSunsetCheckBox")->setChecked(afterSunset);
  }

  // The rows of the list, each its four columns joined by " | ".
  std::vector<std::string> rows() const {
    std::vector<std::string> shown;
    // The list is looked up on each pass, so rows() always reflects the list as it stands at the
    // call.
    for (int row = 0; row < testing::control<QTreeWidget>(page, "DatesList")->topLevelItemCount();
         ++row) {
      const QTreeWidgetItem* item =
          testing::control<QTreeWidget>(page, "DatesList")->topLevelItem(row);
      QStringList columns;
      // Columns 0 to 3 are the name, the kind, the date as written and the next day; the next-day
      // column shows the first of the lines in NextDaysLabel.
      for (int column = 0; column < 4; ++column) columns << item->text(column);
      shown.push_back(columns.join(" | ").toStdString());
    }
    return shown;
  }

  void selectRow(int row) const {
    testing::control<QTreeWidget>(page, "DatesList")
        ->setCurrentItem(testing::control<QTreeWidget>(page, "DatesList")->topLevelItem(row));
  }

  std::string datesFile() const { return readFile("dates.txt"); }
  // dir_ is the fixture's folder, and the same path appears in the error messages the page
  // reports.
  std::string path() const { return (dir_ / "dates.txt").string(); }

  std::unique_ptr<TForm1> form;
  DatesPage* page = nullptr;
};

// Each change is written at once, the whole file; the list, the month page and the next start show
// what the file holds.
TEST_F(DatesPageTest, EntriesAreAddedChangedAndRemovedAndTheFileIsWrittenEachTime) {
  open();
  EXPECT_TRUE(rows().empty());
  // Opening with no dates file leaves it absent; the file is made only by the first Add.
  EXPECT_FALSE(fs::exists(dir_ / "dates.txt")) << "nothing is written before a change";

  fill("Miriam Cohen", 0, "1998-03-12", true);
  // The labels change as the fields are filled, before any button is pressed.
  EXPECT_EQ(testing::control<QLabel>(page, "HebrewDateLabel")->text().toStdString(),
            "15 Adar 5758");
  // The three next days all lie after the faked today of 13 December 2026, and the first of them
  // becomes the list's fourth column.
  EXPECT_EQ(testing::control<QLabel>(page, "NextDaysLabel")->text().toStdString(),
            "2027-02-22 - 15 Adar I 5787\n2028-03-13 - 15 Adar 5788\n2029-03-02 - 15 Adar 5789");
  QTest::mouseClick(testing::control<QPushButton>(page, "AddButton"), Qt::LeftButton);
  // A new file gets the kNewFile header and then the entry; every line ends in CR LF.
  EXPECT_EQ(datesFile(),
            std::string(kNewFile) + "Yahrzeit; Miriam Cohen; 1998-03-12 after sunset\r\n");
  EXPECT_EQ(rows(), std::vector<std::string>{"Miriam Cohen | Yahrzeit | 1998-03-12 after sunset | "
                                             "2027-02-22 - 15 Adar I 5787"});
  // The shared state gets the entry as well, and the month page reads its hints from it.
  ASSERT_EQ(form->services.state.myDates.size(), 1u);
  form->ScrollBox1->setYearText("2027");
  form->ScrollBox1->setMonthText("2");
  // Day 22 lies 21 boxes after the 1st, whose box is its weekday, so the box is dayOfWeek() of 1
  // February 2027 plus 21.
  const int box = CalendarDay(2, 1, 2027).dayOfWeek() + 22 - 1;
  EXPECT_NE(form->ScrollBox1->boxHint(box).toStdString().find("Yahrzeit: Miriam Cohen"),
            std::string::npos);

  fill("David", 1, "12 Kislev 5750");
  // The check box is disabled as soon as the date field holds a Hebrew date.
  EXPECT_FALSE(testing::control<QCheckBox>(page, "AfterSunsetCheckBox")->isEnabled())
      << "a Hebrew date has no evening to mark";
  // Return in the date field adds the entry just as the Add button does.
  QTest::keyClick(testing::control<QLineEdit>(page, "DateEdit"), Qt::Key_Return);
  EXPECT_EQ(rows().size(), 2u);

  // Choosing a row writes the entry back into the fields and turns on Change.
  selectRow(0);
  EXPECT_EQ(testing::control<QLineEdit>(page, "NameEdit")->text(), "Miriam Cohen");
  EXPECT_EQ(testing::control<QLineEdit>(page, "DateEdit")->text(), "1998-03-12");
  EXPECT_TRUE(testing::control<QCheckBox>(page, "AfterSunsetCheckBox")->isChecked());
  EXPECT_TRUE(testing::control<QPushButton>(page, "ChangeButton")->isEnabled());
  testing::control<QLineEdit>(page, "NameEdit")->setText("Miriam");
  // The Gregorian date is replaced by a Hebrew date; the file then holds the Hebrew form, and the
  // entry keeps its first place.
  testing::control<QLineEdit>(page, "DateEdit")->setText("15 Adar 5758");
  QTest::mouseClick(testing::control<QPushButton>(page, "ChangeButton"), Qt::LeftButton);
  EXPECT_EQ(datesFile(), std::string(kNewFile) +
                             "Yahrzeit; Miriam; 15 Adar 5758\r\n"
                             "Birthday; David; 12 Kislev 5750\r\n");
  // The next day stays 2027-02-22, so this Hebrew date and the earlier Gregorian one after sunset
  // name the same day.
  EXPECT_EQ(rows()[0], "Miriam | Yahrzeit | 15 Adar 5758 | 2027-02-22 - 15 Adar I 5787");

  selectRow(0);
  // Removing the first row leaves only the Birthday line after the header.
  QTest::mouseClick(testing::control<QPushButton>(page, "RemoveButton"), Qt::LeftButton);
  EXPECT_EQ(datesFile(), std::string(kNewFile) + "Birthday; David; 12 Kislev 5750\r\n");
  EXPECT_EQ(rows(), std::vector<std::string>{"David | Birthday | 12 Kislev 5750 | "
                                             "2027-12-12 - 12 Kislev 5788"});
  // After a removal the list's current item moves to what is now row 0.
  EXPECT_EQ(testing::control<QTreeWidget>(page, "DatesList")->currentItem(),
            testing::control<QTreeWidget>(page, "DatesList")->topLevelItem(0));
  EXPECT_EQ(form->services.state.myDates.size(), 1u);
  // Delete in the list removes too.
  testing::control<QTreeWidget>(page, "DatesList")->setFocus();
  // The Delete key needs the list to have the keyboard focus, which setFocus() gives it.
  QTest::keyClick(testing::control<QTreeWidget>(page, "DatesList"), Qt::Key_Delete);
  // Removing the last entry leaves a file holding just the header; the file itself remains.
  EXPECT_EQ(datesFile(), kNewFile);
  EXPECT_TRUE(form->services.state.myDates.empty());
  // With no entry left, nothing is selected and Remove turns off.
  EXPECT_FALSE(testing::control<QPushButton>(page, "RemoveButton")->isEnabled());
  // The count covers the fixture's files and dates.txt, so a temporary file left by a write would
  // raise it.
  EXPECT_EQ(folderEntries(dir_).size(), 5u) << "no temporary file is left";
  EXPECT_TRUE(errors.empty());
}

TEST_F(DatesPageTest, ARestartKeepsTheEntries) {
  open();
  fill("Miriam Cohen", 0, "1998-03-12", true);
  QTest::mouseClick(testing::control<QPushButton>(page, "AddButton"), Qt::LeftButton);
  // Destroying the window and opening a new one reads the entries back from the file alone.
  form.reset();
  open();
  EXPECT_EQ(rows(), std::vector<std::string>{"Miriam Cohen | Yahrzeit | 1998-03-12 after sunset | "
                                             "2027-02-22 - 15 Adar I 5787"});
  ASSERT_EQ(form->services.state.myDates.size(), 1u);
  EXPECT_EQ(form->services.state.myDates[0].name, "Miriam Cohen");
  EXPECT_TRUE(errors.empty());
}

// Lines that cannot be read are said once with their numbers and stay in the file as they were,
// comments too, however the entries around them change.
TEST_F(DatesPageTest, LinesThatCannotBeReadAreSaidOnceAndKept) {
  const std::string text =
      "# mine\r\n"
      "Yahrzeit; Miriam; 1998-03-12 after sunset\r\n"
      "Birthday; Bad; 1998-02-30\r\n"
      "not an entry\r\n";
  writeFile("dates.txt", text);
  open();
  // The expected messages come from parseDatesFile itself, so the test checks their line numbers
  // and how they are reported, not their wording.
  const std::vector<std::string> faults = faultsOf(parseDatesFile(text));
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_TRUE(faults[0].starts_with("line 3: ")) << faults[0];
  EXPECT_TRUE(faults[1].starts_with("line 4: ")) << faults[1];
  // Both faults arrive in one message, each prefixed with the file's path, with one closing
  // sentence after them.
  EXPECT_EQ(errors,
            std::vector<std::string>{path() + ": " + faults[0] + "\n" + path() + ": " + faults[1] +
                                     "\nThese lines are kept in the file as they are."});
  EXPECT_EQ(rows().size(), 1u);
  // The file label lists the unread line numbers, 3 and 4, joined by a comma.
  EXPECT_NE(testing::control<QLabel>(page, "FileLabel")->text().toStdString().find("3, 4"),
            std::string::npos);

  fill("David", 1, "12 Kislev 5750");
  QTest::mouseClick(testing::control<QPushButton>(page, "AddButton"), Qt::LeftButton);
  // The new entry is appended after the kept lines, and no header is added to a file that already
  // had text.
  EXPECT_EQ(datesFile(), text + "Birthday; David; 12 Kislev 5750\r\n");
  selectRow(0);
  QTest::mouseClick(testing::control<QPushButton>(page, "RemoveButton"), Qt::LeftButton);
  // Removing the entry takes out only its own line; the comment and the two unread lines stay
  // where they were.
  EXPECT_EQ(datesFile(),
            "# mine\r\nBirthday; Bad; 1998-02-30\r\nnot an entry\r\n"
            "Birthday; David; 12 Kislev 5750\r\n");
  // Two writes later there is still only the one message given on opening.
  EXPECT_EQ(errors.size(), 1u) << "said once";
}

// Taken as empty, such a file would lose every date at the first change: it is said once with its
// path, and nothing in this run writes it.
TEST_F(DatesPageTest, AFileThatCannotBeReadIsSaidAndNeverWritten) {
  const fs::path file = dir_ / "dates.txt";
  // make leaves something at the dates path that cannot be read as a file, and kept says whether
  // it is still exactly as make left it.
  const struct {
    const char* what;
    void (*make)(const fs::path& file);
    bool (*kept)(const fs::path& file);
  } cases[] = {
      {"a folder", [](const fs::path& file) { fs::create_directories(file / "inside"); },
       [](const fs::path& file) { return fs::is_directory(file / "inside"); }},
      {"no right to read",
       [](const fs::path& file) {
         testing::writeFile(file, "Birthday; David; 12 Kislev 5750\n");
         // With only the owner's write bit set, the file exists but cannot be opened for reading.
         fs::permissions(file, fs::perms::owner_write);
       },
       [](const fs::path& file) {
         // Read permission is given back first, so the check itself can read the file.
         fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
         return testing::readFile(file) == "Birthday; David; 12 Kislev 5750\n";
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const PermissionBitsBind bits;
    if (!bits.binds()) {
      ADD_FAILURE() << "the permission bits cannot be made to bind root here";
      continue;
    }
    // errors is emptied for each case, so the counts at open and at the end are those of that case
    // alone.
    errors.clear();
    c.make(file);
    open();
    EXPECT_EQ(errors, std::vector<std::string>{"Cannot open file " + file.string() +
                                               ": the dates in it are left as they are, and this "
                                               "run changes none of them"});
    // With the file unread, Add is disabled.
    EXPECT_FALSE(testing::control<QPushButton>(page, "AddButton")->isEnabled());
    fill("Noa", 1, "2030-01-01");
    // The handler is called directly, past the disabled button, to show that even then nothing is
    // written.
    page->AddButtonClick();
    EXPECT_NE(
        testing::control<QLabel>(page, "FileLabel")->text().toStdString().find("could not be read"),
        std::string::npos);
    // The window is destroyed before the check, so anything it would write on closing counts too.
    form.reset();
    EXPECT_TRUE(c.kept(file));
    EXPECT_EQ(errors.size(), 1u);
    // The folder or file is removed, so the next case starts with no dates file.
    fs::remove_all(file);
  }
}

// Written over, the other program's lines would be lost: the page reads the file again and asks for
// the change once more.
TEST_F(DatesPageTest, AFileChangedByAnotherProgramIsReadAgainNotWrittenOver) {
  open();
  const std::string theirs = "Anniversary; Our wedding; 2001-06-10\r\n";
  // The file is written after the window read the folder, so what the page holds no longer matches
  // the disk.
  writeFile("dates.txt", theirs);
  fill("David", 1, "12 Kislev 5750");
  QTest::mouseClick(testing::control<QPushButton>(page, "AddButton"), Qt::LeftButton);
  EXPECT_EQ(errors,
            std::vector<std::string>{path() + " was changed by another program since Tevorin "
                                              "read it. It is read again; make the change once "
                                              "more."});
  // The other program's line is untouched, and the entry being added is not in the file.
  EXPECT_EQ(datesFile(), theirs);
  EXPECT_EQ(rows().size(), 1u);
  ASSERT_EQ(form->services.state.myDates.size(), 1u);
  // The page now shows the file's one entry instead of its own.
  EXPECT_EQ(form->services.state.myDates[0].name, "Our wedding");
  // The fields still hold the entry, so a second Add, made after the file was read again, appends
  // it to their line.
  QTest::mouseClick(testing::control<QPushButton>(page, "AddButton"), Qt::LeftButton);
  EXPECT_EQ(datesFile(), theirs + "Birthday; David; 12 Kislev 5750\r\n");
}

// What the fields cannot make is said beside them; nothing is written and no box appears.
TEST_F(DatesPageTest, FieldsThatMakeNoEntrySayWhyBesideThem) {
  open();
  const struct {
    const char* name;
    const char* date;
    const char* said;
    bool nameAtFault;
  } cases[] = {
      {"Noa", "31 Tishri 5787", "'31 Tishri 5787': Tishri 5787 has 30 days", false},
      {"Noa", "2026-02-30", "'2026-02-30' is not a date of the calendar", false},
      {"Noa", "", "Type the date: YYYY-MM-DD, or a Hebrew date", false},
      {" ", "2026-02-03", "Type the name the date is kept for", true},
  };
  // The window is shown, so focusWidget() reports where the focus was sent.
  form->show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.date);
    fill(c.name, 0, c.date);
    QTest::mouseClick(testing::control<QPushButton>(page, "AddButton"), Qt::LeftButton);
    EXPECT_EQ(testing::control<QLabel>(page, "HebrewDateLabel")->text().toStdString(), c.said);
    // The focus goes to the field that has to be corrected.
    EXPECT_EQ(form->focusWidget(),
              c.nameAtFault ? static_cast<QWidget*>(testing::control<QLineEdit>(page, "NameEdit"))
                            : testing::control<QLineEdit>(page, "DateEdit"));
  }
  // After four refused Adds there is still no file and no row, and no message box was recorded.
  EXPECT_FALSE(fs::exists(dir_ / "dates.txt"));
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(errors.empty());
}

// In Hebrew letters the list names the kinds and the Hebrew dates in letters.
TEST_F(DatesPageTest, TheListFollowsTheNameForm) {
  writeFile("dates.txt", "Birthday; David; 12 Kislev 5750\r\nYahrzeit; Miriam; 1998-03-12\r\n");
  open();
  // The Hebrew name form is chosen in the rules group on the about page, and the dates page
  // follows it.
  QTest::mouseClick(
      testing::control<QRadioButton>(
          testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "HebrewRadioButton"),
      Qt::LeftButton);
  // The Gregorian date column stays in digits; without "after sunset" the same 1998-03-12 gives
  // 2027-02-21 here, one day before the 2027-02-22 found for the entry marked after sunset.
  EXPECT_EQ(rows(), (std::vector<std::string>{
                        "David | יום הולדת | י״ב כסלו תש״נ | 2027-12-12 - י״ב כסלו תשפ״ח",
                        "Miriam | יארצייט | 1998-03-12 | 2027-02-21 - י״ד אדר א׳ תשפ״ז"}));
  selectRow(0);
  // The date field takes the entry's Hebrew date in letters as well.
  EXPECT_EQ(testing::control<QLineEdit>(page, "DateEdit")->text().toStdString(), "י״ב כסלו תש״נ");
  EXPECT_EQ(testing::control<QLabel>(page, "HebrewDateLabel")->text().toStdString(),
            "\u2067י״ב כסלו תש״נ\u2069");
  EXPECT_TRUE(errors.empty());
}

// Change without an edit writes nothing: in either name form the fields give back the entry as it
// is, the years of whole thousands in Hebrew letters among them.
TEST_F(DatesPageTest, ChangeWithoutAnEditLeavesTheFileAsItIs) {
  // Years of whole thousands, the doubled and trailing spaces of the third line and a date after
  // sunset must all come back from the fields so that no write is made.
  const std::string file =
      "Yahrzeit; Ruth; 6 Tevet 6000\r\n"
      "Birthday; Levi; 10 Tevet 5000\r\n"
      "Anniversary; Gad;  1 Tishri  6001 \r\n"
      "Birthday; Noa; 2001-06-10 after sunset\r\n";
  writeFile("dates.txt", file);
  open();
  // Each of the four rows is tried first with the default name form and then with the Hebrew one.
  for (const bool hebrew : {false, true}) {
    if (hebrew) {
      QTest::mouseClick(
          testing::control<QRadioButton>(
              testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "HebrewRadioButton"),
          Qt::LeftButton);
    }
    for (int row = 0; row < 4; ++row) {
      SCOPED_TRACE(std::to_string(row) + (hebrew ? " in Hebrew letters" : ""));
      selectRow(row);
      QTest::mouseClick(testing::control<QPushButton>(page, "ChangeButton"), Qt::LeftButton);
      // The file, compared byte for byte, is unchanged after every Change.
      EXPECT_EQ(datesFile(), file);
      EXPECT_EQ(rows().size(), 4u);
    }
  }
  selectRow(0);
  EXPECT_EQ(testing::control<QLineEdit>(page, "DateEdit")->text().toStdString(), "ו׳ טבת ו׳ אלפים");
  EXPECT_TRUE(errors.empty());
}

// A portable folder's dates start the user's file; the change goes to the user's folder, made for
// it, and the portable file stays as it was.
TEST_F(DatesPageTest, TheDatesFileLiesBesideTheSettings) {
  const std::string beside = "Birthday; David; 12 Kislev 5750\r\n";
  writeFile("dates.txt", beside);
  const fs::path users = dir_ / "home" / ".config" / "tevorin";
  {
    // The window is built directly with dir_ and two settings paths, the one in the user's folder
    // listed first; the block ends it before the files are read.
    TForm1 window(dir_, {users / "tvrn.ini", dir_ / "tvrn.ini"});
    DatesPage& dates = *window.ScrollBox4;
    EXPECT_EQ(testing::control<QTreeWidget>(&dates, "DatesList")->topLevelItemCount(), 1);
    testing::control<QLineEdit>(&dates, "NameEdit")->setText("Noa");
    testing::control<QLineEdit>(&dates, "DateEdit")->setText("2030-01-01");
    // The kind is not set, so the entry is written with the combo box's first kind, Yahrzeit.
    dates.AddButtonClick();
  }
  EXPECT_EQ(readFile("dates.txt"), beside);
  // The user's new file holds the portable file's text with the new entry after it, and no header.
  EXPECT_EQ(testing::readFile(users / "dates.txt"), beside + "Yahrzeit; Noa; 2030-01-01\r\n");
  EXPECT_TRUE(errors.empty());
}

TEST_F(DatesPageTest, AChangeThatCannotBeWrittenIsSaidAndNotKept) {
  // The link points into a folder that does not exist, so creating the file through it fails.
  fs::create_symlink("gone/dates.txt", dir_ / "dates.txt");
  open();
  fill("Noa", 1, "2030-01-01");
  QTest::mouseClick(testing::control<QPushButton>(page, "AddButton"), Qt::LeftButton);
  EXPECT_EQ(errors, std::vector<std::string>{"The change was not saved. Cannot create file '" +
                                             path() + "': No such file or directory"});
  // A change that could not be written is not shown in the list or kept in the shared state.
  EXPECT_TRUE(rows().empty());
  EXPECT_TRUE(form->services.state.myDates.empty());
  EXPECT_EQ(testing::control<QLineEdit>(page, "NameEdit")->text(), "Noa")
      << "the fields keep what was typed";
}

// Each field has its label and a name to say; Tab walks the page in its order.
TEST_F(DatesPageTest, TheKeyboardAndAScreenReaderReachEveryControl) {
  open();
  EXPECT_EQ(page->objectName(), "ScrollBox4");
  const std::vector<std::pair<QWidget*, const char*>> named = {
      {testing::control<QTreeWidget>(page, "DatesList"), "My dates"},
      {testing::control<QLineEdit>(page, "NameEdit"), "Name"},
      {testing::control<QComboBox>(page, "KindComboBox"), "Kind"},
      {testing::control<QLineEdit>(page, "DateEdit"), "Date"},
  };
  for (const auto& [widget, name] : named) {
    // A drop-down is known by its choice and said with its label's name.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    // A drop-down's accessible name is its current choice, so its spoken name is taken from the
    // label its Label relation points to.
    const auto labels = face->relations(QAccessible::Label);
    const QString spoken = face->role() != QAccessible::ComboBox ? face->text(QAccessible::Name)
                           : labels.isEmpty()                    ? QString("(no label)")
                                              : labels.first().first->text(QAccessible::Name);
    EXPECT_EQ(spoken, name);
    bool labelled = false;
    // The field counts as labelled when any label on the page names it as buddy.
    for (const QLabel* label : page->findChildren<QLabel*>()) labelled |= label->buddy() == widget;
    EXPECT_TRUE(labelled) << name;
  }
  // The & makes the u the check box's keyboard mnemonic.
  EXPECT_EQ(testing::control<QCheckBox>(page, "AfterSunsetCheckBox")->text(), "After s&unset");
  form->show();
  form->selectTab(kDatesPage);
  // Tab only moves the focus once the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  testing::control<QTreeWidget>(page, "DatesList")->setFocus();
  const std::vector<QWidget*> order = {testing::control<QLineEdit>(page, "NameEdit"),
                                       testing::control<QComboBox>(page, "KindComboBox"),
                                       testing::control<QLineEdit>(page, "DateEdit"),
                                       testing::control<QCheckBox>(page, "AfterSunsetCheckBox"),
                                       testing::control<QPushButton>(page, "AddButton"),
                                       testing::control<QPushButton>(page, "GoToDateButton")};
  for (QWidget* next : order) {
    // Each Tab is sent to whatever holds the focus now, so the list gives the page's tab order
    // from the dates list onwards.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), next->objectName());
  }
}

}  // namespace
}  // namespace tevorin::testing
