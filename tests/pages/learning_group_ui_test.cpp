// The daily learning on the about page: none chosen at first, each cycle chosen shown at once in
// the month page's boxes and detail line, the notification area and the Generate page's documents,
// and kept in the settings file.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextEdit>
#include <string>
#include <vector>

#include "pages/about_page.h"
#include "pages/day_box.h"
#include "pages/generate_page.h"
#include "pages/learning_group.h"
#include "pages/month_page.h"
#include "pages/rules_group.h"
#include "pages/tray_display.h"
#include "tests/support/cli_run.h"
#include "tests/support/find_control.h"
#include "tests/support/window_fixture.h"

namespace tevorin::testing {
namespace {

class LearningTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    copyShippedPlaces();
    fs::copy_file(fs::path(TEVORIN_BIN_DIR) / "Parsh.htm", dir_ / "Parsh.htm");
  }

  static QCheckBox* cycleBox(const TForm1& form, const char* name) {
    return testing::control<QCheckBox>(
        testing::control<LearningGroup>(form.ScrollBox3, "LearningGroupBox"), name);
  }

  // The box of a day of the month shown.
  static const DayBox* boxOf(const TForm1& form, int day) {
    for (const DayBox* box : testing::controls<DayBox>(form.ScrollBox1, "RichEdit", 42))
      if (!box->isHidden() && box->toPlainText().split('\n').first() == QString::number(day))
        return box;
    return nullptr;
  }

  static void showMonth(TForm1& form, int month, int year) {
    testing::control<QLineEdit>(form.ScrollBox1, "YearEdit1")->setText(QString::number(year));
    testing::control<QLineEdit>(form.ScrollBox1, "MonthEdit1")->setText(QString::number(month));
  }

  std::string generate(TForm1& form, int month, int year, const std::string& name) {
    GeneratePage& page = *form.ScrollBox2;
    testing::control<QLineEdit>(&page, "YearEdit2")->setText(QString::number(year));
    testing::control<QLineEdit>(&page, "MonthEdit2")->setText(QString::number(month));
    testing::control<QLineEdit>(&page, "NoMonthEdit1")->setText("1");
    testing::control<QLineEdit>(&page, "PathEdit1")
        ->setText(QString::fromStdString((dir_ / name).string()));
    testing::control<QPushButton>(&page, "GenerateBitBtn1")->click();
    return readFile(name);
  }

  std::string cliFile(const std::string& command, int month, int year, const std::string& name,
                      const std::string& flags) {
    const CliRun run =
        runCli(command + " --month " + std::to_string(month) + " --year " + std::to_string(year) +
               " --months 1 --out '" + (dir_ / name).string() + "' " + flags);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return readFile(name);
  }
};

TEST_F(LearningTest, NoCycleIsChosenAtFirstAndTheGroupStandsBesideTheRules) {
  const auto form = openWindow();
  const LearningGroup& group =
      *testing::control<LearningGroup>(form->ScrollBox3, "LearningGroupBox");
  EXPECT_EQ(group.title(), " Daily learning ");
  const std::vector<std::string> texts = {"Daf Yomi", "Yerushalmi", "Mishna Yomit", "Nach Yomi",
                                          "Rambam",   "Rambam ×3",  "Tehillim"};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(group.CycleCheckBoxes[i]->text().toStdString(), texts[i]);
    EXPECT_FALSE(group.CycleCheckBoxes[i]->isChecked());
  }
  EXPECT_TRUE(form->services.state.learning.empty());
  const QRect rules = testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox")->geometry();
  EXPECT_EQ(group.geometry().top(), rules.top());
  EXPECT_EQ(group.geometry().height(), rules.height());
  EXPECT_GT(group.geometry().left(), rules.right());
  // Every control inside the group, none over another.
  const QList<QWidget*> controls = group.findChildren<QWidget*>();
  for (const QWidget* control : controls) {
    SCOPED_TRACE(control->objectName().toStdString());
    EXPECT_TRUE(group.rect().contains(control->geometry()));
    for (const QWidget* other : controls)
      if (other != control) EXPECT_FALSE(control->geometry().intersects(other->geometry()));
  }
  // No box of the month says anything of the learning.
  showMonth(*form, 3, 2026);
  EXPECT_FALSE(boxOf(*form, 20)->toPlainText().contains("Daf"));
  EXPECT_TRUE(errors.empty());
}

// A cycle checked shows at once: a short line at the box's foot, the full title at the end of the
// day's detail line, in the order of the cycles; unchecked, gone again.
TEST_F(LearningTest, ChosenCyclesShowInTheDayBoxesAndTheDetailLineAtOnce) {
  const auto form = openWindow();
  showMonth(*form, 3, 2026);
  QTest::mouseClick(cycleBox(*form, "RambamCheckBox"), Qt::LeftButton);
  QTest::mouseClick(cycleBox(*form, "DafYomiCheckBox"), Qt::LeftButton);
  LearningCycles both;
  both.add(LearningCycle::DafYomi);
  both.add(LearningCycle::RambamOneChapter);
  EXPECT_EQ(form->services.state.learning, both);
  const DayBox* box = boxOf(*form, 20);
  ASSERT_NE(box, nullptr);
  // A line too long for the box ends in an ellipsis there; the detail line has it whole.
  EXPECT_TRUE(box->toPlainText().startsWith("20\nNisan 2\nDaf: Menachot 68\nRambam: "))
      << box->toPlainText().toStdString();
  EXPECT_TRUE(box->hint().endsWith(
      " - Daf Yomi: Menachot 68; Rambam: Foreign Worship and Customs of the Nations 10"))
      << box->hint().toStdString();
  QTest::mouseClick(cycleBox(*form, "RambamCheckBox"), Qt::LeftButton);
  EXPECT_EQ(boxOf(*form, 20)->toPlainText().toStdString(), "20\nNisan 2\nDaf: Menachot 68");
  // In Hebrew letters with the names.
  QTest::mouseClick(
      testing::control<QAbstractButton>(
          testing::control<RulesGroup>(form->ScrollBox3, "RulesGroupBox"), "HebrewRadioButton"),
      Qt::LeftButton);
  EXPECT_EQ(boxOf(*form, 20)->toPlainText().toStdString(), "20\nב׳ ניסן\nדף: מנחות ס״ח");
  EXPECT_TRUE(errors.empty());
}

TEST_F(LearningTest, TheTooltipGivesTodaysFirstChosenCycle) {
  const auto form = openWindow();
  form->services.today = [] { return GregorianDate{2026, 3, 20}; };
  QTest::mouseClick(cycleBox(*form, "TehillimCheckBox"), Qt::LeftButton);
  QTest::mouseClick(cycleBox(*form, "NachYomiCheckBox"), Qt::LeftButton);
  EXPECT_EQ(testing::control<QSystemTrayIcon>(form->Tray, "TrayIcon1")->toolTip().toStdString(),
            "March 20, 2026 - 2 Nisan 5786\n5:44/17:48\nNach: Judges 13");
  EXPECT_TRUE(errors.empty());
}

// The Generate page's document and calendar file carry the chosen cycles, as the command line's
// --learning writes them.
TEST_F(LearningTest, TheDocumentsTakeTheChosenCyclesAsTheCommandLineDoes) {
  const auto form = openWindow();
  QTest::mouseClick(cycleBox(*form, "DafYomiCheckBox"), Qt::LeftButton);
  QTest::mouseClick(cycleBox(*form, "RambamCheckBox"), Qt::LeftButton);
  const std::string document = generate(*form, 3, 2026, "page.html");
  EXPECT_EQ(document, cliFile("html", 3, 2026, "cli.html", "--learning daf-yomi,rambam-1"));
  EXPECT_NE(document.find("Daf Yomi: Menachot 68"), std::string::npos);
  const std::string events = generate(*form, 3, 2026, "page.ics");
  EXPECT_NE(events.find("SUMMARY:Daf Yomi: Menachot 68"), std::string::npos);
  EXPECT_NE(events.find("CATEGORIES:Rambam"), std::string::npos);
  EXPECT_TRUE(errors.empty());
}

// Kept as [Rules] Learning once chosen; a key that names no cycle is said once with its file and
// key, and is gone when the file is written again.
TEST_F(LearningTest, TheCyclesAreKeptAndAnUnknownKeyIsSaidOnceAndDropped) {
  {
    const auto form = openWindow();
    QTest::mouseClick(cycleBox(*form, "TehillimCheckBox"), Qt::LeftButton);
    QTest::mouseClick(cycleBox(*form, "DafYomiCheckBox"), Qt::LeftButton);
  }
  EXPECT_NE(readFile("tvrn.ini").find("Learning=daf-yomi,tehillim\r\n"), std::string::npos)
      << readFile("tvrn.ini");
  {
    const auto again = openWindow();
    EXPECT_TRUE(cycleBox(*again, "DafYomiCheckBox")->isChecked());
    EXPECT_TRUE(cycleBox(*again, "TehillimCheckBox")->isChecked());
    EXPECT_FALSE(cycleBox(*again, "RambamCheckBox")->isChecked());
  }
  EXPECT_TRUE(errors.empty());

  writeFile("tvrn.ini", "[Rules]\r\nLearning=daf-yomi,daf-yomit\r\n");
  {
    const auto form = openWindow();
    EXPECT_EQ(errors, std::vector<std::string>{
                          (dir_ / "tvrn.ini").string() +
                          ": [Rules] Learning=daf-yomi,daf-yomit: 'daf-yomit' is not a daily "
                          "learning cycle (daf-yomi, yerushalmi, mishna-yomit, nach-yomi, "
                          "rambam-1, rambam-3, tehillim); it is left out"});
    EXPECT_TRUE(cycleBox(*form, "DafYomiCheckBox")->isChecked());
  }
  EXPECT_NE(readFile("tvrn.ini").find("Learning=daf-yomi\r\n"), std::string::npos)
      << readFile("tvrn.ini");
  errors.clear();
  openWindow();
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tevorin::testing
