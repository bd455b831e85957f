// Where the settings and dates files lie: beside a portable program that may write there, else in
// the user's configuration folder.
#include "settings/settings_location.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/scoped_variable.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/without_root.h"

namespace tevorin {
namespace {

namespace fs = std::filesystem;

using testing::ScopedVariable;
using testing::ScratchFolder;
using testing::writeFile;

// Paths relative to the scratch folder: "bin" holds the program, "home" is the user's home, "xdg"
// a configuration folder of the user's choice.
TEST(SettingsLocation, BesideAPortableProgramThatCanWriteThereElseInTheUsersFolder) {
  // Each row is one run's facts and the two paths expected back: file, where settings are written,
  // and readFrom, where they are first read. The two differ only while a read-only portable
  // folder's tvrn.ini starts a user's file that does not exist yet.
  struct Case {
    const char* what;
    bool dataBeside;
    bool writable;
    std::optional<std::string> xdg;  // relative to the scratch folder unless it is "" or "conf"
    bool home;
    bool iniBeside;
    bool iniInUsersFolder;
    const char* file;
    const char* readFrom;
  };
  // The xdg rows name the scratch folder's "xdg", so the user's file is expected under
  // xdg/tevorin.
  const std::string xdg = "xdg";
  // Traced: a read-only portable folder holding tvrn.ini writes to xdg/tevorin/tvrn.ini but reads
  // bin/tvrn.ini. Once the user's file exists, both paths are the user's. A writable folder
  // without dataBeside (the root row) still uses the user's folder. With no XDG_CONFIG_HOME and no
  // home, both fall back to bin.
  const Case cases[] = {
      {"a writable portable folder", true, true, xdg, true, true, false, "bin/tvrn.ini",
       "bin/tvrn.ini"},
      {"a read-only portable folder", true, false, xdg, true, false, false, "xdg/tevorin/tvrn.ini",
       "xdg/tevorin/tvrn.ini"},
      {"a read-only portable folder with tvrn.ini: its values start the user's file", true, false,
       xdg, true, true, false, "xdg/tevorin/tvrn.ini", "bin/tvrn.ini"},
      {"a read-only portable folder with tvrn.ini, once the user's file exists", true, false, xdg,
       true, true, true, "xdg/tevorin/tvrn.ini", "xdg/tevorin/tvrn.ini"},
      {"installed, run by a user who may write the program's folder (root)", false, true, xdg, true,
       false, false, "xdg/tevorin/tvrn.ini", "xdg/tevorin/tvrn.ini"},
      {"installed, XDG_CONFIG_HOME not set", false, false, std::nullopt, true, false, false,
       "home/.config/tevorin/tvrn.ini", "home/.config/tevorin/tvrn.ini"},
      {"installed, XDG_CONFIG_HOME empty", false, false, "", true, false, false,
       "home/.config/tevorin/tvrn.ini", "home/.config/tevorin/tvrn.ini"},
      {"installed, XDG_CONFIG_HOME relative", false, false, "conf", true, false, false,
       "home/.config/tevorin/tvrn.ini", "home/.config/tevorin/tvrn.ini"},
      {"installed, without a home folder", false, false, std::nullopt, false, false, false,
       "bin/tvrn.ini", "bin/tvrn.ini"},
  };
  // A fresh scratch folder for each row, so files written for one row cannot change the paths
  // found for the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScratchFolder scratch;
    const fs::path& root = scratch.path();
    fs::create_directories(root / "bin");
    // Only whether this file exists matters to the expected paths; the differing years keep the
    // two files' contents apart.
    if (c.iniBeside) writeFile(root / "bin" / "tvrn.ini", "[CHMonth]\r\nYear=2010\r\n");
    if (c.iniInUsersFolder) {
      // The user's file is made only under xdg/tevorin, so the row that sets iniInUsersFolder must
      // also name "xdg".
      fs::create_directories(root / "xdg" / "tevorin");
      writeFile(root / "xdg" / "tevorin" / "tvrn.ini", "[CHMonth]\r\nYear=2011\r\n");
    }
    // The facts are filled by hand, so findSettings is tested apart from the real environment and
    // folder rights.
    SettingsFacts facts;
    facts.programDir = root / "bin";
    facts.dataBeside = c.dataBeside;
    facts.programDirWritable = c.writable;
    if (c.xdg)
      facts.xdgConfigHome = c.xdg->empty() || *c.xdg == "conf" ? *c.xdg : (root / *c.xdg).string();
    // Without this the home stays unset. The last row then expects bin/tvrn.ini even though
    // dataBeside and writable are both false.
    if (c.home) facts.home = (root / "home").string();

    const SettingsLocation found = findSettings(facts);
    EXPECT_EQ(found.file, root / c.file);
    EXPECT_EQ(found.readFrom, root / c.readFrom);
  }
}

// The dates file lies beside the settings file; a portable folder's dates.txt starts the user's
// file as its tvrn.ini starts the settings.
TEST(SettingsLocation, TheDatesFileLiesBesideTheSettings) {
  const ScratchFolder scratch;
  const fs::path bin = scratch.path() / "bin";
  const fs::path users = scratch.path() / "xdg" / "tevorin";
  fs::create_directories(bin);
  // Three settings locations: both paths in bin, written in the user's folder but started from
  // bin, and both in the user's folder.
  const SettingsLocation beside{bin / "tvrn.ini", bin / "tvrn.ini"};
  const SettingsLocation startedBeside{users / "tvrn.ini", bin / "tvrn.ini"};
  const SettingsLocation inUsersFolder{users / "tvrn.ini", users / "tvrn.ini"};
  struct Expected {
    fs::path file;
    fs::path readFrom;
  };
  // Compares both paths, so a wrong readFrom is caught even when file is right.
  const auto expect = [](const SettingsLocation& found, const Expected& expected) {
    EXPECT_EQ(found.file, expected.file);
    EXPECT_EQ(found.readFrom, expected.readFrom);
  };
  // Traced for startedBeside: with no bin/dates.txt, the dates are read from the user's file. Once
  // bin/dates.txt exists they start from it, as the settings do.
  expect(datesFileLocation(beside), {bin / "dates.txt", bin / "dates.txt"});
  expect(datesFileLocation(startedBeside), {users / "dates.txt", users / "dates.txt"});
  writeFile(bin / "dates.txt", "Birthday; David; 12 Kislev 5750\r\n");
  expect(datesFileLocation(startedBeside), {users / "dates.txt", bin / "dates.txt"});
  expect(datesFileLocation(inUsersFolder), {users / "dates.txt", users / "dates.txt"});
  // The user's folder is made only here, so the expectations above hold while it is absent. An
  // empty dates.txt then counts as existing, and readFrom turns to it.
  fs::create_directories(users);
  writeFile(users / "dates.txt", "");
  expect(datesFileLocation(startedBeside), {users / "dates.txt", users / "dates.txt"});
}

TEST(SettingsLocation, TheRunsFactsComeFromTheEnvironmentAndTheFolder) {
  const ScratchFolder scratch;
  const ScopedVariable xdg("XDG_CONFIG_HOME", "/elsewhere/config");
  const ScopedVariable home("HOME", "/elsewhere/home");
  // With both variables set, their values are taken as they stand. Passing the same folder twice
  // gives dataBeside.
  SettingsFacts facts = settingsFactsFor(scratch.path(), scratch.path());
  EXPECT_TRUE(facts.dataBeside);
  EXPECT_TRUE(facts.programDirWritable);
  EXPECT_EQ(facts.xdgConfigHome, "/elsewhere/config");
  EXPECT_EQ(facts.home, "/elsewhere/home");

  // With a null value the variable is unset, as xdgConfigHome then being nullopt shows. A "share"
  // folder below the first argument does not count as beside.
  const ScopedVariable noXdg("XDG_CONFIG_HOME", nullptr);
  const ScopedVariable noHome("HOME", nullptr);
  facts = settingsFactsFor(scratch.path(), scratch.path() / "share");
  EXPECT_FALSE(facts.dataBeside);
  EXPECT_EQ(facts.xdgConfigHome, std::nullopt);
  // The password database knows the user's home.
  EXPECT_TRUE(facts.home && !facts.home->empty());
}

// As a user without rights to the folder: root may write anywhere, so the check runs in a child
// that has become "nobody".
TEST(SettingsLocation, AFolderTheUserMayNotChangeIsNotWritable) {
  const ScratchFolder scratch;
  const fs::path closed = scratch.path() / "closed";
  const fs::path open = scratch.path() / "open";
  fs::create_directories(closed);
  // The scratch folder gets 0755 so a child without rights of its own can still pass through it to
  // reach both folders.
  fs::create_directories(open);
  ::chmod(scratch.path().c_str(), 0755);
  ::chmod(closed.c_str(), 0555);
  ::chmod(open.c_str(), 0777);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child ends with _exit and never returns into the test, so its copy of scratch is not
  // destroyed there and its result reaches the parent only as the exit code.
  if (child == 0) {
    // Only a root child drops its rights, group before user, since after setuid a process that is
    // no longer root may not change its group. Exit code 10 marks that the drop failed.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    // Exit code bits: 1 if the 0555 folder counted as writable, 2 if the 0777 folder counted as
    // read-only; 0 means both were judged right.
    const bool closedWritable = settingsFactsFor(closed, closed).programDirWritable;
    const bool openWritable = settingsFactsFor(open, open).programDirWritable;
    ::_exit((closedWritable ? 1 : 0) | (openWritable ? 0 : 2));
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal has no exit code to read, so the bit checks below would mean
  // nothing.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 10) << "cannot become nobody";
  EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "a folder of mode 0555 counted as writable";
  EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "a folder of mode 0777 counted as read-only";
}

TEST(SettingsLocation, FoldersAreMadeForTheFileOpenToTheirOwnerOnly) {
  const ScratchFolder scratch;
  const fs::path file = scratch.path() / "home" / ".config" / "tevorin" / "tvrn.ini";
  // Only the folders for the file are made; the file itself is left for the writer.
  makeFoldersFor(file);
  EXPECT_TRUE(fs::is_directory(file.parent_path()));
  EXPECT_FALSE(fs::exists(file));
  // Both the deepest folder and the first one made, home, are checked; masking with 0777 drops the
  // file-type bits of st_mode.
  for (const fs::path& folder : {file.parent_path(), scratch.path() / "home"}) {
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U) << folder;
  }
}

// The settings are written into the folder made first: when it cannot be made, that is the reason
// the user must see, not the file that then cannot be created in it.
TEST(SettingsLocation, AFolderThatCannotBeMadeIsTheReasonGiven) {
  const ScratchFolder scratch;
  const fs::path& root = scratch.path();
  fs::create_directories(root / "read-only");
  writeFile(root / "plain", "a file, not a folder");
  // Each case's folder is the first one on the file's path that cannot be made. Under read-only
  // that is config, refused for rights; under plain it is tevorin, since plain is a file.
  const struct {
    fs::path file;
    fs::path folder;
    const char* reason;
  } cases[] = {
      {root / "read-only" / "config" / "tevorin" / "tvrn.ini", root / "read-only" / "config",
       "Permission denied"},
      {root / "plain" / "tevorin" / "tvrn.ini", root / "plain" / "tevorin", "Not a directory"},
  };
  // Read and search rights only, so nothing can be made inside.
  fs::permissions(root / "read-only", fs::perms::owner_read | fs::perms::owner_exec |
                                          fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(testing::fileErrorWithoutRoot([&] { makeFoldersFor(c.file); }),
              "Cannot create folder '" + c.folder.string() + "': " + c.reason);
  }
  // Neither failed attempt left anything behind in the read-only folder.
  EXPECT_TRUE(fs::is_empty(root / "read-only"));
  // The owner gets full rights back once both cases are checked.
  fs::permissions(root / "read-only", fs::perms::owner_all);
}

}  // namespace
}  // namespace tevorin
