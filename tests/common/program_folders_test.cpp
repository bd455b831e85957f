// The data folder beside the program or installed, and the folder of the running program.
#include "common/program_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/scratch_folder.h"

namespace tevorin {
namespace {

namespace fs = std::filesystem;

// dataFolder looks for locco.dat beside the program first, then in the installed share folder.
// With the file in neither place it still answers bin, the portable location.
TEST(DataFolder, BesideTheProgramFirstThenInstalled) {
  struct Case {
    const char* what;
    bool beside;
    bool installed;
    const char* expected;  // relative to the scratch folder
  };
  const Case cases[] = {
      {"a build or portable folder", true, false, "bin"},
      {"an installed program", false, true, "share/tevorin"},
      {"both: the copy beside the program wins", true, true, "bin"},
      {"neither: where a portable program looks", false, false, "bin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testing::ScratchFolder scratch;
    // The layout mirrors an installed prefix, with bin beside share/tevorin, so the installed copy
    // is found relative to the program's folder.
    const fs::path bin = scratch.path() / "bin";
    const fs::path share = scratch.path() / "share" / "tevorin";
    fs::create_directories(bin);
    fs::create_directories(share);
    if (c.beside) testing::writeFile(bin / "locco.dat", "Alpha, A\r\n");
    if (c.installed) testing::writeFile(share / "locco.dat", "Alpha, A\r\n");
    // Comparing against the scratch path means the answer must be spelled as that path, not just
    // name the same folder.
    EXPECT_EQ(dataFolder(bin), scratch.path() / c.expected);
  }
}

// TEVORIN_BIN_DIR comes from the build. fs::equivalent compares the files themselves, so a
// different spelling of the same path still matches.
TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
  EXPECT_TRUE(fs::equivalent(programFolder() / "tevorin_common_tests",
                             TEVORIN_BIN_DIR "/tevorin_common_tests"));
}

}  // namespace
}  // namespace tevorin
