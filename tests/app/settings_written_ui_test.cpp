// Where the window reads and writes its settings, and that an end writes them once.
#include <QLineEdit>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "pages/generate_page.h"
#include "pages/month_page.h"
#include "settings/settings_file.h"
#include "tests/support/find_control.h"
#include "tests/support/modal_dialog.h"
#include "tests/support/window_fixture.h"
#include "ui/field_text.h"

namespace tevorin::testing {
namespace {

std::string year(const fs::path& file) {
  return SettingsFile::read(file).value("CHMonth", "Year", "(none)");
}

TEST_F(WindowTest, SettingsWrittenBeforeTheEndAreNotWrittenAgainUnchanged) {
  copyShippedPlaces();
  auto form = openWindow();
  form->writeSettings();
  EXPECT_EQ(year(dir_ / "tvrn.ini"), "2007");
  // A mark that a second write would replace.
  writeFile("tvrn.ini", "[Mark]\r\n");
  form.reset();
  EXPECT_EQ(readFile("tvrn.ini"), "[Mark]\r\n");
  EXPECT_TRUE(errors.empty());
}

TEST_F(WindowTest, AChangeAfterAnEarlyWriteIsWrittenAtTheEnd) {
  copyShippedPlaces();
  auto form = openWindow();
  form->writeSettings();
  form->ScrollBox1->setYearText("2010");
  form.reset();
  EXPECT_EQ(year(dir_ / "tvrn.ini"), "2010");
}

TEST_F(WindowTest, SettingsComeFromTheirStartFileAndGoToTheUsersFileInFoldersMadeForIt) {
  copyShippedPlaces();
  writeFile("tvrn.ini", "[CHMonth]\r\nYear=2010\r\n[Mine]\r\nA=1\r\n");
  const fs::path users = dir_ / "home" / ".config" / "tevorin" / "tvrn.ini";
  {
    TForm1 form(dir_, {users, dir_ / "tvrn.ini"});
    EXPECT_EQ(fieldText(testing::control<QLineEdit>(form.ScrollBox1, "YearEdit1")), "2010");
    form.ScrollBox1->setYearText("2011");
  }
  EXPECT_EQ(year(users), "2011");
  EXPECT_EQ(SettingsFile::read(users).value("Mine", "A", ""), "1");
  EXPECT_EQ(readFile("tvrn.ini"), "[CHMonth]\r\nYear=2010\r\n[Mine]\r\nA=1\r\n");
  {
    TForm1 form(dir_, {users, users});
    EXPECT_EQ(fieldText(testing::control<QLineEdit>(form.ScrollBox1, "YearEdit1")), "2011");
  }
  EXPECT_TRUE(errors.empty());
}

// Only the user's own file is kept when it cannot be read; a start file beside the program that
// cannot be read leaves the user's file to be made.
TEST_F(WindowTest, AStartFileThatCannotBeReadIsSaidAndTheUsersFileIsMade) {
  copyShippedPlaces();
  fs::create_directories(dir_ / "tvrn.ini" / "inside");
  const fs::path users = dir_ / "config" / "tevorin" / "tvrn.ini";
  {
    TForm1 form(dir_, {users, dir_ / "tvrn.ini"});
    form.ScrollBox1->setYearText("2011");
  }
  EXPECT_EQ(errors.size(), 1U);
  EXPECT_EQ(year(users), "2011");
  EXPECT_TRUE(fs::is_directory(dir_ / "tvrn.ini" / "inside"));
}

// Qt's file dialog writes its history and view when it goes: not in the Qt settings file that
// every Qt program of the user shares, but beside the program's own settings, and only when the
// dialog was shown.
TEST_F(WindowTest, QtsFileDialogKeepsItsStateBesideTheSettingsOnceItWasShown) {
  copyShippedPlaces();
  const fs::path shared = fs::path(std::getenv("XDG_CONFIG_HOME")) / "QtProject.conf";
  openWindow().reset();
  EXPECT_FALSE(fs::exists(dir_ / "QtProject.conf"));

  auto form = openWindow();
  whenModal([](QWidget* modal) { modal->close(); });
  form->ScrollBox2->BrowseBitBtn1Click();
  form.reset();
  EXPECT_TRUE(fs::exists(dir_ / "QtProject.conf"));
  EXPECT_FALSE(fs::exists(shared));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tevorin::testing
