// The calendar rules on the about page: their defaults, their places, and the month page drawn
// again at once when one changes.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <string>

#include "pages/about_page.h"
#include "pages/generate_page.h"
#include "pages/location_group.h"
#include "pages/month_page.h"
#include "pages/rules_group.h"
#include "tests/support/cli_run.h"
#include "tests/support/find_control.h"
#include "tests/support/window_fixture.h"

namespace tevorin::testing {
namespace {

// Each test copies the shipped places and Parsh.htm into dir_, the directory that readFile and
// writeFile work in, so every window the test opens reads and writes its files there.
class RulesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    copyShippedPlaces();
    // With its default options fs::copy_file fails if the target already exists, so this step
    // needs a fresh dir_ for each test.
    fs::copy_file(fs::path(TEVORIN_BIN_DIR) / "Parsh.htm", dir_ / "Parsh.htm");
  }

  // The lines of the box of a day of the month shown, after its day number.
  static std::string dayLines(const TForm1& form, int day) {
    // Takes the first box that is shown and whose first line is the day's number; hidden boxes are
    // passed over. The lines after the number are joined with " / ", so lines "10", "Kislev 30",
    // "Chanukah" give "Kislev 30 / Chanukah".
    for (const QTextEdit* box : testing::controls<DayBox>(form.ScrollBox1, "RichEdit", 42)) {
      const QStringList lines = box->toPlainText().split('\n');
      if (!box->isHidden() && lines.first() == QString::number(day))
        return lines.mid(1).join(" / ").toStdString();
    }
    // A message is returned rather than a failure raised, so the caller's EXPECT_EQ prints it as
    // the value that did not match.
    return "no box for day " + std::to_string(day);
  }

  // The month page is driven through its year and month edits alone; the tests read the boxes
  // straight afterwards with no other step between.
  static void showMonth(TForm1& form, int month, int year) {
    testing::control<QLineEdit>(form.ScrollBox1, "YearEdit1")->setText(QString::number(year));
    testing::control<QLineEdit>(form.ScrollBox1, "MonthEdit1")->setText(QString::number(month));
  }

  // The Generate page's document of a run of months, as bytes.
  std::string generate(TForm1& form, int month, int year, int count) {
    // The Generate page is filled in as a user would fill it: start year and month, number of
    // months, output path. GenerateBitBtn1 is then clicked and the written file is read back from
    // dir_.
    GeneratePage& page = *form.ScrollBox2;
    testing::control<QLineEdit>(&page, "YearEdit2")->setText(QString::number(year));
    testing::control<QLineEdit>(&page, "MonthEdit2")->setText(QString::number(month));
    testing::control<QLineEdit>(&page, "NoMonthEdit1")->setText(QString::number(count));
    testing::control<QLineEdit>(&page, "PathEdit1")
        ->setText(QString::fromStdString((dir_ / "page.html").string()));
    testing::control<QPushButton>(&page, "GenerateBitBtn1")->click();
    return readFile("page.html");
  }

  // tevorin-cli's document of the same run at the same (default) place.
  std::string cliDocument(int month, int year, int count, const std::string& flags) {
    // The command writes the same run to cli.html in dir_, so the two documents can be compared
    // byte for byte.
    const fs::path out = dir_ / "cli.html";
    const CliRun run =
        runCli("html --month " + std::to_string(month) + " --year " + std::to_string(year) +
               " --months " + std::to_string(count) + " --out '" + out.string() + "' " + flags);
    // EXPECT_EQ, not ASSERT_EQ: gtest's ASSERT macros cannot be used in a function that returns a
    // value.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return readFile("cli.html");
  }
};

// No [Rules] section is written here, so the group and services.state.rules show the values the
// window starts with.
TEST_F(RulesTest, TheDefaultsAreTheDiasporaAndTheSephardiNames) {
  const auto form = openWindow();
  const RulesGroup& rules = *testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox");
  EXPECT_TRUE(testing::control<QRadioButton>(&rules, "DiasporaRadioButton")->isChecked());
  EXPECT_TRUE(testing::control<QRadioButton>(&rules, "SephardiRadioButton")->isChecked());
  EXPECT_FALSE(form->services.state.rules.inIsrael);
  EXPECT_EQ(form->services.state.rules.names, NameForm::Sephardi);
  EXPECT_EQ(rules.title(), " Calendar rules ");
  EXPECT_EQ(testing::control<QRadioButton>(&rules, "DiasporaRadioButton")->text(), "&Diaspora");
  EXPECT_EQ(testing::control<QRadioButton>(&rules, "AshkenaziRadioButton")->text(), "As&hkenazi");
  // The group sits between the location group and the features, inside the page.
  const QRect group = rules.geometry();
  // The group must lie below the location group's bottom edge and above the features label, and
  // must end within the page's width.
  EXPECT_GT(group.top(),
            testing::control<LocationGroup>(form->ScrollBox3, "GroupBox1")->geometry().bottom());
  EXPECT_LT(group.bottom(),
            testing::control<QLabel>(form->ScrollBox3, "FeaturesLabel")->geometry().top());
  EXPECT_LE(group.right(), form->ScrollBox3->width());
}

// More days stands on the row of the rules; Hebrew is the third choice of the names' row. Nothing
// is chosen at the start.
TEST_F(RulesTest, MoreDaysAndHebrewStandOnTheRowsOfTheirChoices) {
  const auto form = openWindow();
  const RulesGroup& rules = *testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox");
  EXPECT_FALSE(testing::control<QCheckBox>(&rules, "MoreDaysCheckBox")->isChecked());
  EXPECT_FALSE(testing::control<QRadioButton>(&rules, "HebrewRadioButton")->isChecked());
  EXPECT_EQ(testing::control<QCheckBox>(&rules, "MoreDaysCheckBox")->text(), "Mo&re days");
  EXPECT_EQ(testing::control<QRadioButton>(&rules, "HebrewRadioButton")->text(), "He&brew");
  // Two controls share a row when their geometries have the same vertical centre.
  const auto row = [](const QWidget* widget) { return widget->geometry().center().y(); };
  EXPECT_EQ(row(testing::control<QCheckBox>(&rules, "MoreDaysCheckBox")),
            row(testing::control<QRadioButton>(&rules, "DiasporaRadioButton")));
  EXPECT_EQ(row(testing::control<QRadioButton>(&rules, "IsraelRadioButton")),
            row(testing::control<QLabel>(&rules, "RulesLabel")));
  for (const QWidget* names :
       {static_cast<const QWidget*>(testing::control<QRadioButton>(&rules, "SephardiRadioButton")),
        static_cast<const QWidget*>(testing::control<QRadioButton>(&rules, "AshkenaziRadioButton")),
        static_cast<const QWidget*>(testing::control<QRadioButton>(&rules, "HebrewRadioButton"))})
    EXPECT_EQ(row(names), row(testing::control<QLabel>(&rules, "NamesLabel")));
  // The names row is checked to lie below the rules row, not merely on a different row.
  EXPECT_GT(row(testing::control<QLabel>(&rules, "NamesLabel")),
            row(testing::control<QLabel>(&rules, "RulesLabel")));
  // Every control inside the group, none over another.
  const QList<QWidget*> controls = rules.findChildren<QWidget*>();
  // Every pair is checked, so a failure is reported once from each side. Geometries are compared
  // with the group's own rect(), which starts at 0,0.
  for (const QWidget* control : controls) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(rules.rect().contains(control->geometry()));
    for (const QWidget* other : controls) {
      if (other != control) {
        EXPECT_FALSE(control->geometry().intersects(other->geometry()));
      }
    }
  }
  EXPECT_TRUE(errors.empty());
}

// More days names the days beside the holidays; Hebrew writes the dates, the names and the header
// in Hebrew letters; both at once, as the other choices do.
TEST_F(RulesTest, MoreDaysAndHebrewDrawTheMonthPageAgainAtOnce) {
  const auto form = openWindow();
  RulesGroup& rules = *testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox");
  showMonth(*form, 12, 2026);
  struct Step {
    QAbstractButton* click;
    const char* lines;
    const char* header;
  };
  // Each step clicks its control, or nothing for the first step, and then checks day 10 of
  // December 2026. Clicking MoreDays a second time clears it. Picking Ashkenazi takes the names
  // out of Hebrew, so the box and the header return to Latin letters.
  const Step steps[] = {
      {nullptr, "Kislev 30 / Chanukah", "Kislev-Tevet 5787"},
      {testing::control<QCheckBox>(&rules, "MoreDaysCheckBox"),
       "Kislev 30 / Chanukah / Rosh Chodesh Tevet", "Kislev-Tevet 5787"},
      {testing::control<QRadioButton>(&rules, "HebrewRadioButton"),
       "ל׳ כסלו / חנוכה / ראש חודש טבת", "כסלו-טבת תשפ״ז"},
      {testing::control<QCheckBox>(&rules, "MoreDaysCheckBox"), "ל׳ כסלו / חנוכה",
       "כסלו-טבת תשפ״ז"},
      {testing::control<QRadioButton>(&rules, "AshkenaziRadioButton"), "Kislev 30 / Chanukah",
       "Kislev-Tevet 5787"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.lines);
    if (step.click) QTest::mouseClick(step.click, Qt::LeftButton);
    EXPECT_EQ(dayLines(*form, 10), step.lines);
    EXPECT_EQ(testing::control<QLabel>(form->ScrollBox1, "HebYearLabel1")->text().toStdString(),
              step.header);
    EXPECT_EQ(testing::control<QLabel>(form->ScrollBox1, "MonthLabel1")->text(), "December 2026");
  }
  // After the steps every field other than names is back at its default: MoreDays was cleared and
  // no place rule was changed.
  EXPECT_EQ(form->services.state.rules, (Rules{.names = NameForm::Ashkenazi}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(RulesTest, DocumentsFollowMoreDaysAsTheCommandLineDoes) {
  const auto form = openWindow();
  QTest::mouseClick(
      testing::control<QCheckBox>(testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"),
                                  "MoreDaysCheckBox"),
      Qt::LeftButton);
  // One month with MoreDays checked must match the command's --more-days document, and must name
  // the extra day.
  const std::string more = generate(*form, 12, 2026, 1);
  EXPECT_EQ(more, cliDocument(12, 2026, 1, "--more-days"));
  EXPECT_NE(more.find("Rosh Chodesh Tevet"), std::string::npos);
  EXPECT_TRUE(errors.empty());
}

// Kept in [Rules] once chosen; a value that cannot be used is said once with its file and key,
// shown as the default and written back.
TEST_F(RulesTest, MoreDaysAndHebrewAreKeptAndAValueThatCannotBeUsedHeals) {
  {
    // Leaving this block closes the window, and tvrn.ini is checked only afterwards, so the
    // choices must be in the file by then.
    const auto form = openWindow();
    QTest::mouseClick(
        testing::control<QCheckBox>(testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"),
                                    "MoreDaysCheckBox"),
        Qt::LeftButton);
    QTest::mouseClick(
        testing::control<QRadioButton>(
            testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "HebrewRadioButton"),
        Qt::LeftButton);
  }
  // The window writes [Rules] with CRLF line ends and all four keys in this order, including the
  // two that were left at 0.
  EXPECT_NE(
      readFile("tvrn.ini")
          .find("[Rules]\r\nInIsrael=0\r\nAshkenaziNames=0\r\nMoreDays=1\r\nHebrewNames=1\r\n"),
      std::string::npos)
      << readFile("tvrn.ini");
  {
    const auto again = openWindow();
    EXPECT_TRUE(
        testing::control<QCheckBox>(
            testing::control<RulesGroup>(again->ScrollBox3, "RulesGroupBox"), "MoreDaysCheckBox")
            ->isChecked());
    EXPECT_TRUE(
        testing::control<QRadioButton>(
            testing::control<RulesGroup>(again->ScrollBox3, "RulesGroupBox"), "HebrewRadioButton")
            ->isChecked());
    EXPECT_EQ(again->services.state.rules, (Rules{.names = NameForm::Hebrew, .moreDays = true}));
  }
  EXPECT_TRUE(errors.empty());

  // Both HebrewNames and AshkenaziNames are 1 here. The window keeps Hebrew, ignores Ashkenazi,
  // and writes Ashkenazi back as 0.
  writeFile("tvrn.ini", "[Rules]\r\nMoreDays=yes\r\nHebrewNames=1\r\nAshkenaziNames=1\r\n");
  {
    const auto form = openWindow();
    // Only MoreDays=yes is reported, naming the file and the key. The conflicting pair of names
    // gives no message.
    EXPECT_EQ(errors, std::vector<std::string>{(dir_ / "tvrn.ini").string() +
                                               ": [Rules] MoreDays=yes is not 0 or 1; 0 is used "
                                               "instead"});
    EXPECT_FALSE(
        testing::control<QCheckBox>(testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"),
                                    "MoreDaysCheckBox")
            ->isChecked());
    EXPECT_TRUE(
        testing::control<QRadioButton>(
            testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "HebrewRadioButton")
            ->isChecked())
        << "Ashkenazi is ignored";
  }
  EXPECT_NE(readFile("tvrn.ini").find("MoreDays=0\r\nHebrewNames=1\r\nAshkenaziNames=0\r\n"),
            std::string::npos)
      << readFile("tvrn.ini");
  // Errors are cleared and a window is opened and closed at once; an empty list shows the file was
  // rewritten with usable values.
  errors.clear();
  openWindow().reset();
  EXPECT_TRUE(errors.empty()) << "healed";
}

TEST_F(RulesTest, AChoiceDrawsTheMonthPageAgainAtOnce) {
  const auto form = openWindow();
  RulesGroup& rules = *testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox");
  struct Step {
    QRadioButton* click;
    int month, year, day;
    const char* lines;
  };
  // A step with a click keeps the month already shown and checks its day there. Only a step
  // without a click sets month and year. 10 April 2007 is Nisan 22: the diaspora keeps it as
  // Pesach, Israel does not. 24 May 2007, Sivan 7, is Shavuot only in the diaspora.
  const Step steps[] = {
      {nullptr, 4, 2007, 10, "Nisan 22 / Pesach / Omer 7"},
      {testing::control<QRadioButton>(&rules, "IsraelRadioButton"), 4, 2007, 10,
       "Nisan 22 / Omer 7"},
      {nullptr, 4, 2007, 4, "Nisan 16 / Chol Hamoed Pesach / Omer 1"},
      {nullptr, 5, 2007, 23, "Sivan 6 / Shavuot"},
      {nullptr, 5, 2007, 24, "Sivan 7"},
      {testing::control<QRadioButton>(&rules, "AshkenaziRadioButton"), 5, 2007, 23,
       "Sivan 6 / Shavuos"},
      {testing::control<QRadioButton>(&rules, "DiasporaRadioButton"), 5, 2007, 24,
       "Sivan 7 / Shavuos"},
      {testing::control<QRadioButton>(&rules, "SephardiRadioButton"), 5, 2007, 24,
       "Sivan 7 / Shavuot"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.lines);
    if (step.click) {
      QTest::mouseClick(step.click, Qt::LeftButton);
    } else {
      showMonth(*form, step.month, step.year);
    }
    EXPECT_EQ(dayLines(*form, step.day), step.lines);
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(RulesTest, DocumentsFollowTheChoiceAsTheCommandLineDoes) {
  const auto form = openWindow();
  RulesGroup& rules = *testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox");
  // April and May 2012: the diaspora keeps 22 Nisan, so Israel reads a portion ahead.
  const std::string diaspora = generate(*form, 4, 2012, 2);
  EXPECT_EQ(diaspora, cliDocument(4, 2012, 2, ""));
  QTest::mouseClick(testing::control<QRadioButton>(&rules, "IsraelRadioButton"), Qt::LeftButton);
  const std::string israel = generate(*form, 4, 2012, 2);
  EXPECT_EQ(israel, cliDocument(4, 2012, 2, "--israel"));
  EXPECT_NE(israel, diaspora);
  // "Behar</font>" is found only in Israel's document for this run, so the two rules give
  // different portion names.
  EXPECT_NE(israel.find("Behar</font>"), std::string::npos);
  EXPECT_EQ(diaspora.find("Behar</font>"), std::string::npos);

  QTest::mouseClick(testing::control<QRadioButton>(&rules, "AshkenaziRadioButton"), Qt::LeftButton);
  // The Israel choice is still set, so Tishri 5767 in Ashkenazi names carries Shmini Atzeres but
  // no Simchas Torah.
  const std::string ashkenazi = generate(*form, 10, 2006, 1);
  EXPECT_EQ(ashkenazi, cliDocument(10, 2006, 1, "--israel --ashkenazi"));
  EXPECT_NE(ashkenazi.find("Bereshis"), std::string::npos);
  EXPECT_NE(ashkenazi.find("Shmini Atzeres"), std::string::npos);
  EXPECT_EQ(ashkenazi.find("Simchas Torah"), std::string::npos) << "not named in Israel";
  EXPECT_TRUE(errors.empty());
}

TEST_F(RulesTest, TheChoiceIsKeptInItsOwnSection) {
  {
    const auto form = openWindow();
    QTest::mouseClick(
        testing::control<QRadioButton>(
            testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "IsraelRadioButton"),
        Qt::LeftButton);
    QTest::mouseClick(testing::control<QRadioButton>(
                          testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"),
                          "AshkenaziRadioButton"),
                      Qt::LeftButton);
  }
  // Both choices, made in a window that has since closed, must be in [Rules] before the next
  // window reads them.
  EXPECT_NE(readFile("tvrn.ini").find("[Rules]\r\nInIsrael=1\r\nAshkenaziNames=1\r\n"),
            std::string::npos);
  const auto again = openWindow();
  EXPECT_TRUE(
      testing::control<QRadioButton>(
          testing::control<RulesGroup>(again->ScrollBox3, "RulesGroupBox"), "IsraelRadioButton")
          ->isChecked());
  EXPECT_TRUE(
      testing::control<QRadioButton>(
          testing::control<RulesGroup>(again->ScrollBox3, "RulesGroupBox"), "AshkenaziRadioButton")
          ->isChecked());
  EXPECT_TRUE(again->services.state.rules.inIsrael);
  EXPECT_EQ(again->services.state.rules.names, NameForm::Ashkenazi);
  // October 2007 under Israel's rules and Ashkenazi names: Tishri 22 is Shmini Atzeres, and Tishri
  // 23 has no holiday.
  showMonth(*again, 10, 2007);
  EXPECT_EQ(dayLines(*again, 4), "Tishri 22 / Shmini Atzeres");
  EXPECT_EQ(dayLines(*again, 5), "Tishri 23");
}

TEST_F(RulesTest, ValuesOtherThanZeroOrOneAreTheDefaultAndAreWrittenBack) {
  // The section and key names are matched without regard to case: [rules] and inisrael are read as
  // [Rules] and InIsrael.
  writeFile("tvrn.ini", "[rules]\r\ninisrael=2\r\nAshkenaziNames=yes\r\n");
  {
    const auto form = openWindow();
    const std::string file = (dir_ / "tvrn.ini").string();
    // Both bad values arrive in one error entry, one line each, and each falls back to 0.
    EXPECT_EQ(errors, std::vector<std::string>{
                          file + ": [Rules] InIsrael=2 is not 0 or 1; 0 is used instead\n" + file +
                          ": [Rules] AshkenaziNames=yes is not 0 or 1; 0 is used instead"});
    EXPECT_FALSE(form->services.state.rules.inIsrael);
    EXPECT_EQ(form->services.state.rules.names, NameForm::Sephardi);
    EXPECT_TRUE(
        testing::control<QRadioButton>(
            testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "DiasporaRadioButton")
            ->isChecked());
  }
  const std::string written = readFile("tvrn.ini");
  // The values are written back in place, under the section and key names exactly as the file
  // spelled them.
  EXPECT_TRUE(written.starts_with("[rules]\r\ninisrael=0\r\nAshkenaziNames=0\r\n")) << written;
}

}  // namespace
}  // namespace tevorin::testing
