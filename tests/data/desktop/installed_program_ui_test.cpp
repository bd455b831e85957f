// The build installed into a scratch prefix, as a package or `cmake --install` installs it.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "common/product.h"
#include "settings/settings_file.h"
#include "tests/support/cli_run.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_folder.h"

namespace tevorin::testing {
namespace {

namespace fs = std::filesystem;

// Runs zcat through the shell and collects everything it writes to standard output. An empty
// string comes back only when popen itself fails. The exit status from pclose is not checked, so a
// page zcat cannot read gives empty or partial text, and the later searches in the test then fail.
std::string manualText(const fs::path& page) {
  const std::string command = "zcat '" + page.string() + "'";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return "";
  std::string text;
  char buffer[4096];
  // Reads until fread returns 0 and appends only the n bytes read, so the last partial chunk of
  // 4096 bytes is not padded.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  ::pclose(pipe);
  return text;
}

// Each test gets its own scratch folder and a fresh install into it, so no test sees files another
// test left behind.
class InstalledProgram : public ::testing::Test {
 protected:
  // The command runs `cmake --install` on the build folder with the scratch prefix, and
  // CMAKE_COMMAND and TEVORIN_BUILD_DIR are macros. ASSERT_EQ stops the test on any nonzero status
  // from the shell, so no test body runs against a partial install.
  void SetUp() override {
    const std::string command = std::string("'") + CMAKE_COMMAND + "' --install '" +
                                TEVORIN_BUILD_DIR + "' --prefix '" + prefix_.string() +
                                "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  // Stores paths relative to the prefix, such as "bin/tevorin". Directories are skipped, so an
  // empty folder is neither required nor caught. The set is sorted, so a failed comparison lists
  // the missing and extra files in order.
  std::set<std::string> installedFiles() const {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(prefix_))
      if (!entry.is_directory()) files.insert(fs::relative(entry.path(), prefix_).string());
    return files;
  }

  // scratch_ must be declared before prefix_: members are initialised in declaration order, and
  // prefix_ reads scratch_.path().
  ScratchFolder scratch_;
  const fs::path prefix_ = scratch_.path() / "usr";
  const std::string id_ = kApplicationId;
};

// The comparison is on the exact set, so an unexpected extra file fails the test as surely as a
// missing one.
TEST_F(InstalledProgram, HoldsTheProgramsTheirDataAndTheDesktopFilesOnly) {
  std::set<std::string> expected = {
      "bin/tevorin",
      "bin/tevorin-cli",
      "libexec/tevorin/tevorin-cli-pdf",
      "share/applications/" + id_ + ".desktop",
      "share/metainfo/" + id_ + ".metainfo.xml",
      "share/icons/hicolor/scalable/apps/" + id_ + ".svg",
      "share/man/man1/tevorin.1.gz",
      "share/man/man1/tevorin-cli.1.gz",
      "share/doc/tevorin/NOTICE",
      "share/doc/tevorin/copyright",
      "share/doc/tevorin/changelog.gz",
      "share/tevorin/Parsh.htm",
      "share/tevorin/locco.dat",
      "share/tevorin/lat.dat",
      "share/tevorin/long.dat",
      "share/tevorin/uto.dat",
      "share/tevorin/zone.dat",
  };
  // Adds one PNG per size; for example, 48 gives "share/icons/hicolor/48x48/apps/" + id_ + ".png".
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    expected.insert("share/icons/hicolor/" + folder + "/apps/" + id_ + ".png");
  }
  EXPECT_EQ(installedFiles(), expected);
}

TEST_F(InstalledProgram, DesktopFilesNameTheProgramItsIconItsVersionAndItsAddress) {
  const std::string entry = readFile(prefix_ / "share/applications" / (id_ + ".desktop"));
  // The newlines on both sides make each key match only a whole line, so "Exec=tevorin %f" would
  // not match.
  EXPECT_NE(entry.find("\nExec=tevorin\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=" + id_ + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nCategories=Office;Calendar;Qt;\n"), std::string::npos) << entry;

  const std::string metainfo = readFile(prefix_ / "share/metainfo" / (id_ + ".metainfo.xml"));
  EXPECT_NE(metainfo.find("<id>" + id_ + "</id>"), std::string::npos);
  EXPECT_NE(metainfo.find(">" + id_ + ".desktop</launchable>"), std::string::npos);
  EXPECT_NE(metainfo.find("<release version=\"" + std::string(kVersion) + "\""), std::string::npos);
  EXPECT_NE(metainfo.find("<url type=\"homepage\">" + std::string(kProductWebPage) + "</url>"),
            std::string::npos);

  for (const char* page : {"tevorin.1.gz", "tevorin-cli.1.gz"}) {
    const std::string manual = manualText(prefix_ / "share/man/man1" / page);
    // The heading is the decompressed text up to the first newline. If there is no newline, find
    // gives npos and substr keeps the whole text.
    const std::string heading = manual.substr(0, manual.find('\n'));
    EXPECT_NE(heading.find("\"Tevorin " + std::string(kVersion) + "\""), std::string::npos)
        << heading;
    EXPECT_NE(manual.find("\n" + std::string(kProductWebPage) + "\n"), std::string::npos) << page;
  }
  const std::string copyright = readFile(prefix_ / "share/doc/tevorin/copyright");
  EXPECT_NE(copyright.find("\nSource: " + std::string(kProductWebPage) + "\n"), std::string::npos);
}

// Debian's checkers, where they are installed.
TEST_F(InstalledProgram, DesktopFilesPassTheirValidators) {
  struct Check {
    const char* tool;
    std::string command;
  };
  // Each check pairs the path whose presence decides whether the check runs with the shell command
  // that validates the file.
  const Check checks[] = {
      {"/usr/bin/desktop-file-validate",
       "desktop-file-validate '" + (prefix_ / "share/applications" / (id_ + ".desktop")).string() +
           "'"},
      {"/usr/bin/appstreamcli",
       "appstreamcli validate --no-net '" +
           (prefix_ / "share/metainfo" / (id_ + ".metainfo.xml")).string() + "'"},
  };
  int run = 0;
  for (const Check& check : checks) {
    // A validator that is not installed is passed over without failing the test.
    if (!fs::exists(check.tool)) continue;
    ++run;
    EXPECT_EQ(std::system((check.command + " >/dev/null").c_str()), 0) << check.command;
  }
  // The test is skipped only when neither validator ran; if one ran, its result stands.
  if (run == 0) GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
}

TEST_F(InstalledProgram, TheCommandLineFindsThePlacesInShare) {
  // Runs the command-line program from the installed bin folder. The expected line is
  // tab-separated and includes the place's zone name.
  const CliRun run = runCli("places jerusalem", prefix_ / "bin");
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "4935\tJerusalem, Israel\t31.78\t35.22\t2\tAsia/Jerusalem\n");
}

// Installed, the program keeps its settings in the user's folder even for a user who may write
// the program's folder, as root may.
TEST_F(InstalledProgram, TheWindowFindsItsDataAndKeepsItsSettingsInTheUsersFolder) {
  const fs::path runtime = scratch_.path() / "run";
  const fs::path home = scratch_.path() / "home";
  fs::create_directories(runtime);
  // The runtime folder is made owner-only, as the XDG base directory rules require of
  // XDG_RUNTIME_DIR.
  fs::permissions(runtime, fs::perms::owner_all);
  ProgramRun program(prefix_ / "bin" / "tevorin",
                     {"XDG_RUNTIME_DIR=" + runtime.string(), "HOME=" + home.string()});
  // Waiting until the program listens in the runtime folder makes sure SIGTERM reaches a program
  // that has started up and not one still loading.
  ASSERT_TRUE(waitUntilListening(runtime));
  program.signal(SIGTERM);
  EXPECT_EQ(program.waitForEnd(), 0);
  const fs::path settings = home / ".config" / "tevorin" / "tvrn.ini";
  // The default place is found, so the place files were read from share/tevorin.
  EXPECT_EQ(SettingsFile::read(settings).value("Location", "ListCountry", ""), "4935");
  // No settings file may appear beside the installed binary, even though the test user can write
  // there.
  EXPECT_FALSE(fs::exists(prefix_ / "bin" / "tvrn.ini"));
}

}  // namespace
}  // namespace tevorin::testing
