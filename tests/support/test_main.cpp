// The entry of every test program: the tests run with a home, configuration and runtime folder of
// their own, so that none reads or writes the files of the user who runs them.
#include <gmock/gmock.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <utility>

#include "tests/support/scratch_folder.h"

int main(int argc, char** argv) {
  const tevorin::testing::ScratchFolder scratch;
  const std::filesystem::path home = scratch.path() / "home";
  const std::filesystem::path runtime = scratch.path() / "run";
  const std::pair<const char*, std::filesystem::path> folders[] = {
      {"HOME", home},
      {"XDG_CONFIG_HOME", home / ".config"},
      {"XDG_DATA_HOME", home / ".local" / "share"},
      {"XDG_STATE_HOME", home / ".local" / "state"},
      {"XDG_CACHE_HOME", home / ".cache"},
      {"XDG_RUNTIME_DIR", runtime},
  };
  for (const auto& [name, folder] : folders) ::setenv(name, folder.c_str(), 1);
  std::filesystem::create_directories(home);
  std::filesystem::create_directories(runtime);
  // The runtime folder is the user's alone, or Qt falls back to one in /tmp.
  ::chmod(runtime.c_str(), 0700);

  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
