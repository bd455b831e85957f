// The built program as the user starts it: its settings at the ends a session brings, one copy
// per settings file, and the settings of a program in a folder it cannot write.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/product.h"
#include "settings/settings_file.h"
#include "tests/support/cli_run.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"

namespace tevorin::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr uid_t kNobody = 65534;

class RunningProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ::chmod(root_.c_str(), 0755);
    makeRuntime();
  }

  // The runtime folder as the desktop makes it, the user's alone: else Qt makes one in /tmp.
  void makeRuntime() const {
    fs::create_directories(runtime_);
    ::chmod(runtime_.c_str(), 0700);
  }

  // The folders the program may write as the user "nobody".
  void giveToNobody(const fs::path& folder) const {
    fs::create_directories(folder);
    if (::geteuid() == 0) [[maybe_unused]]
      const int ignored = ::chown(folder.c_str(), kNobody, kNobody);
  }

  std::vector<std::string> environment() const {
    return {"XDG_RUNTIME_DIR=" + runtime_.string(), "HOME=" + home_.string()};
  }

  // Starts a virtual X display of the test's own; its number, empty when it did not start.
  std::string startVirtualDisplay() {
    const fs::path displayFile = root_ / "display";
    display_.emplace("/usr/bin/Xvfb", std::vector<std::string>{}, false,
                     std::vector<std::string>{"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                              "800x600x24"},
                     displayFile);
    std::string number;
    for (int i = 0; i < 1000 && number.empty(); ++i) {
      number = readFile(displayFile);
      if (number.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    number.erase(number.find_last_not_of("\n") + 1);
    return number;
  }

  ScratchFolder scratch_;
  const fs::path& root_ = scratch_.path();
  const fs::path runtime_ = root_ / "run";
  const fs::path home_ = root_ / "home";
  std::optional<ProgramRun> display_;
};

std::string value(const fs::path& file, const char* section, const char* key) {
  return SettingsFile::read(file).value(section, key, "(none)");
}

// What the program keeps in a runtime folder (its lock and its socket); on a display, D-Bus keeps
// its own there too.
std::vector<std::string> programEntries(const fs::path& runtime) {
  std::vector<std::string> names;
  for (const std::string& name : folderEntries(runtime))
    if (name.starts_with("tevorin-")) names.push_back(name);
  return names;
}

TEST_F(RunningProgram, SettingsAreWrittenWhenTheProgramIsAskedToEnd) {
  for (const int number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(::strsignal(number));
    const fs::path bin = root_ / ("bin-" + std::to_string(number));
    copyBuiltProgram(bin);
    writeFile(bin / "tvrn.ini", "[Location]\r\nListCountry=7615\r\n[Mine]\r\nKeep=1\r\n");
    ProgramRun program(bin / "tevorin", environment());
    ASSERT_TRUE(waitUntilListening(runtime_));
    program.signal(number);
    EXPECT_EQ(program.waitForEnd(), 0);
    const fs::path file = bin / "tvrn.ini";
    EXPECT_EQ(value(file, "Location", "ListCountry"), "7615");
    EXPECT_EQ(value(file, "Mine", "Keep"), "1");
    EXPECT_EQ(value(file, "Generate", "NoMonthsGen"), "1");
    EXPECT_EQ(value(file, "CHMonth", "Year"), "2007");
    // The lock's file and the socket went with the program.
    EXPECT_THAT(programEntries(runtime_), IsEmpty());
  }
}

// A box waiting for the user at the start or at the end must not keep a logout waiting: the signal
// closes it, its text goes to stderr, the settings are written as at any end, and the program ends.
TEST_F(RunningProgram, ASignalEndsTheRunWhileABoxWaits) {
  const struct {
    const char* what;
    const char* settings;
    const char* missingFile;
    const char* said;  // on stderr
    const char* year;  // written at the end
  } starts[] = {
      {"a place file missing", "[CHMonth]\r\nYear=2010\r\n", "uto.dat", "Cannot open file ",
       "2010"},
      {"a year too large", "[CHMonth]\r\nYear=99999999999999\r\n", nullptr,
       "[CHMonth] Year=99999999999999 is not a year", "2007"},
      {"a place that is no number", "[Location]\r\nListCountry=0x10\r\n[CHMonth]\r\nYear=2010\r\n",
       nullptr, "[Location] ListCountry=0x10 is not a whole number", "2010"},
  };
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    for (const auto& start : starts) {
      SCOPED_TRACE(std::string(::strsignal(number)) + ", " + start.what);
      const fs::path bin = root_ / "bin";
      fs::remove_all(bin);
      copyBuiltProgram(bin);
      if (start.missingFile) fs::remove(bin / start.missingFile);
      writeFile(bin / "tvrn.ini", start.settings);
      const fs::path said = root_ / "said.txt";
      ProgramRun program(bin / "tevorin", environment(), false, {}, {}, said);
      // The box is up well within this; a signal that came before it would close it all the same.
      std::this_thread::sleep_for(std::chrono::milliseconds(700));
      program.signal(number);
      EXPECT_EQ(program.waitForEnd(std::chrono::seconds(10)), 0) << "the box kept the run alive";
      EXPECT_NE(readFile(said).find(start.said), std::string::npos) << readFile(said);
      EXPECT_EQ(value(bin / "tvrn.ini", "CHMonth", "Year"), start.year);
      EXPECT_EQ(value(bin / "tvrn.ini", "Generate", "NoMonthsGen"), "1") << "not written";
    }
  }

  // The settings could not be written at the end: the box that says so closes on the next signal,
  // and its reason goes to stderr.
  const fs::path bin = root_ / "bin-end";
  copyBuiltProgram(bin);
  fs::create_symlink("gone/tvrn.ini", bin / "tvrn.ini");
  const fs::path said = root_ / "said-end.txt";
  ProgramRun program(bin / "tevorin", environment(), false, {}, {}, said);
  ASSERT_TRUE(waitUntilListening(runtime_));
  program.signal(SIGTERM);
  std::this_thread::sleep_for(std::chrono::milliseconds(700));
  program.signal(SIGTERM);
  EXPECT_EQ(program.waitForEnd(std::chrono::seconds(10)), 0) << "the box kept the run alive";
  EXPECT_NE(readFile(said).find("The choices of this run were not saved. Cannot create file"),
            std::string::npos)
      << readFile(said);
}

// A run killed while writing its settings (SIGKILL, a power cut) leaves a temporary file beside
// them; the next run removes it as it starts, though it writes the settings only at its end.
TEST_F(RunningProgram, TemporarySettingsFilesOfKilledRunsAreRemovedAtTheStart) {
  const fs::path bin = root_ / "bin";
  copyBuiltProgram(bin);
  writeFile(bin / "tvrn.ini", "[Location]\r\nListCountry=7615\r\n");
  const fs::path leftover = bin / "tvrn.ini.tevorin-0123abcd.tmp";
  writeFile(leftover, "[Location]\r\n");
  fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(1));
  ProgramRun program(bin / "tevorin", environment());
  ASSERT_TRUE(waitUntilListening(runtime_));
  EXPECT_FALSE(fs::exists(leftover));
  program.signal(SIGTERM);
  EXPECT_EQ(program.waitForEnd(), 0);
  EXPECT_EQ(value(bin / "tvrn.ini", "Location", "ListCountry"), "7615");
}

// A session without a session manager ends with the X server; Qt then ends the program at once.
TEST_F(RunningProgram, SettingsAreWrittenWhenTheDisplayGoesAway) {
  if (!fs::exists("/usr/bin/Xvfb")) GTEST_SKIP() << "no Xvfb";
  const std::string display = startVirtualDisplay();
  ASSERT_FALSE(display.empty()) << "the virtual display did not start";

  const fs::path bin = root_ / "bin";
  copyBuiltProgram(bin);
  writeFile(bin / "tvrn.ini", "[Location]\r\nListCountry=7615\r\n");
  std::vector<std::string> env = environment();
  env.insert(env.begin(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=:" + display});
  ProgramRun program(bin / "tevorin", env);
  ASSERT_TRUE(waitUntilListening(runtime_));
  display_->signal(SIGTERM);
  EXPECT_NE(program.waitForEnd(), -1) << "the program did not end";
  EXPECT_EQ(value(bin / "tvrn.ini", "Location", "ListCountry"), "7615");
  EXPECT_EQ(value(bin / "tvrn.ini", "CHMonth", "Year"), "2007");
  EXPECT_THAT(programEntries(runtime_), IsEmpty());
}

// The desktop matches a window on X to its menu entry by the window's class.
TEST_F(RunningProgram, TheWindowsClassIsTheOneItsDesktopEntryNames) {
  if (!fs::exists("/usr/bin/Xvfb") || !fs::exists("/usr/bin/xwininfo"))
    GTEST_SKIP() << "no Xvfb or no xwininfo";
  const std::string display = startVirtualDisplay();
  ASSERT_FALSE(display.empty()) << "the virtual display did not start";
  const std::string entry = readFile(TEVORIN_SOURCE_DIR "/data/desktop/tevorin.desktop.in");
  const std::size_t key = entry.find("\nStartupWMClass=");
  ASSERT_NE(key, std::string::npos) << entry;
  const std::size_t start = key + std::string_view("\nStartupWMClass=").size();
  const std::string wmClass = entry.substr(start, entry.find('\n', start) - start);

  const fs::path bin = root_ / "bin";
  copyBuiltProgram(bin);
  std::vector<std::string> env = environment();
  env.insert(env.begin(), {"QT_QPA_PLATFORM=xcb", "DISPLAY=:" + display});
  ProgramRun program(bin / "tevorin", env);
  ASSERT_TRUE(waitUntilListening(runtime_));
  // One line a window: id "title": ("instance" "class") and its geometry.
  const CliRun windows =
      runProgram("xwininfo", "-display :" + display + " -root -tree", "/usr/bin");
  EXPECT_THAT(windows.out, HasSubstr("\"Tevorin " + std::string(kVersion) + "\": (\"tevorin\" \"" +
                                     wmClass + "\")"));
  program.signal(SIGTERM);
  EXPECT_EQ(program.waitForEnd(), 0);
}

TEST_F(RunningProgram, ALaterStartBringsTheWindowForwardOnTodayAndEnds) {
  const fs::path bin = root_ / "bin";
  copyBuiltProgram(bin);
  writeFile(bin / "tvrn.ini", "[CHMonth]\r\nMonth=1\r\nYear=2007\r\n");
  ProgramRun first(bin / "tevorin", environment());
  ASSERT_TRUE(waitUntilListening(runtime_));

  ProgramRun later(bin / "tevorin", environment());
  EXPECT_EQ(later.waitForEnd(), 0);
  EXPECT_TRUE(first.running());

  // The restore shows today's month, which the settings then keep. It follows the answer, once
  // the window has been activated or half a second has passed without that.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  ::localtime_r(&now, &today);
  first.signal(SIGTERM);
  EXPECT_EQ(first.waitForEnd(), 0);
  EXPECT_EQ(value(bin / "tvrn.ini", "CHMonth", "Year"), std::to_string(today.tm_year + 1900));
  EXPECT_EQ(value(bin / "tvrn.ini", "CHMonth", "Month"), std::to_string(today.tm_mon));
}

TEST_F(RunningProgram, CopiesWithOtherSettingsFilesRunSideBySide) {
  copyBuiltProgram(root_ / "one");
  copyBuiltProgram(root_ / "two");
  ProgramRun one(root_ / "one" / "tevorin", environment());
  ProgramRun two(root_ / "two" / "tevorin", environment());
  ASSERT_TRUE(waitUntilListening(runtime_, 2));
  EXPECT_TRUE(one.running());
  EXPECT_TRUE(two.running());
  one.signal(SIGTERM);
  two.signal(SIGTERM);
  EXPECT_EQ(one.waitForEnd(), 0);
  EXPECT_EQ(two.waitForEnd(), 0);
  EXPECT_TRUE(fs::exists(root_ / "one" / "tvrn.ini"));
  EXPECT_TRUE(fs::exists(root_ / "two" / "tvrn.ini"));
}

// Help and version are answered before a display is needed; the window is never made for them.
TEST_F(RunningProgram, HelpAndVersionNeedNoDisplay) {
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ";
  const CliRun version = runProgram("tevorin", "--version", TEVORIN_BIN_DIR, noDisplay);
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "tevorin " + std::string(kVersion) + "\n");
  EXPECT_EQ(version.err, "");
  for (const char* arguments : {"--help", "-h", "-style Fusion --help"}) {
    SCOPED_TRACE(arguments);
    const CliRun help = runProgram("tevorin", arguments, TEVORIN_BIN_DIR, noDisplay);
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, StartsWith("tevorin " + std::string(kVersion) + ": "));
    EXPECT_THAT(help.out, HasSubstr("\nusage: tevorin "));
    EXPECT_EQ(help.err, "");
  }
}

// Qt's own arguments are Qt's (-platform wins over the environment's platform); any other is
// refused before a window is made.
TEST_F(RunningProgram, QtsArgumentsAreTakenAndOthersRefused) {
  const fs::path bin = root_ / "bin";
  copyBuiltProgram(bin);
  for (const char* arguments : {"--calendar", "-platform offscreen 2027"}) {
    SCOPED_TRACE(arguments);
    const CliRun refused = runProgram("tevorin", arguments, bin, "QT_QPA_PLATFORM=offscreen ");
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_THAT(refused.err, StartsWith("tevorin: unknown argument '"));
    EXPECT_THAT(refused.err, HasSubstr("\nusage: tevorin "));
  }
  EXPECT_FALSE(fs::exists(bin / "tvrn.ini")) << "a refused start wrote the settings";

  std::vector<std::string> env = environment();
  env.insert(env.begin(), "QT_QPA_PLATFORM=xcb");
  ProgramRun program(bin / "tevorin", env, false, {"-platform", "offscreen"});
  ASSERT_TRUE(waitUntilListening(runtime_));
  program.signal(SIGTERM);
  EXPECT_EQ(program.waitForEnd(), 0);
}

// Run by a user who may not write the program's folder: "nobody" when the tests run as root.
TEST_F(RunningProgram, AProgramInAFolderItCannotWriteKeepsItsSettingsInTheUsersFolder) {
  struct Case {
    const char* what;
    bool xdgConfigHome;
    const char* iniBeside;  // nullptr: none
    const char* expectedPlace;
  };
  const Case cases[] = {
      {"XDG_CONFIG_HOME not set", false, nullptr, "4935"},
      {"XDG_CONFIG_HOME set", true, nullptr, "4935"},
      {"tvrn.ini beside the program gives the first values", false,
       "[Location]\r\nListCountry=7615\r\n", "7615"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path bin = root_ / "bin";
    fs::remove_all(bin);
    fs::remove_all(home_);
    fs::remove_all(root_ / "xdg");
    copyBuiltProgram(bin);
    if (c.iniBeside) writeFile(bin / "tvrn.ini", c.iniBeside);
    if (::geteuid() != 0) ::chmod(bin.c_str(), 0555);
    giveToNobody(home_);
    giveToNobody(root_ / "xdg");
    makeRuntime();
    giveToNobody(runtime_);
    std::vector<std::string> env = environment();
    if (c.xdgConfigHome) env.push_back("XDG_CONFIG_HOME=" + (root_ / "xdg").string());

    ProgramRun program(bin / "tevorin", env, true);
    ASSERT_TRUE(waitUntilListening(runtime_));
    program.signal(SIGTERM);
    EXPECT_EQ(program.waitForEnd(), 0);
    const fs::path expected =
        (c.xdgConfigHome ? root_ / "xdg" : home_ / ".config") / "tevorin" / "tvrn.ini";
    EXPECT_EQ(value(expected, "Location", "ListCountry"), c.expectedPlace);
    EXPECT_EQ(readFile(bin / "tvrn.ini"), c.iniBeside ? c.iniBeside : "");
    EXPECT_EQ(fs::exists(bin / "tvrn.ini"), c.iniBeside != nullptr);
    ::chmod(bin.c_str(), 0755);
    fs::remove_all(runtime_);
  }
}

}  // namespace
}  // namespace tevorin::testing
