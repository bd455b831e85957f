// A replaced file reaches the disk before its new name does, and its folder after: fsync is
// watched (and made to fail) by a stand-in that the test program puts before the system's.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/file_error.h"
#include "common/replacement_file.h"
#include "tests/support/scratch_folder.h"

namespace {

struct Flush {
  bool folder;
  std::string target;  // what the target held at the time
};

// While a test watches: the flushes seen, and the error a flush of a file or a folder gives.
struct Watch {
  std::filesystem::path target;
  std::vector<Flush> flushes;
  int fileError = 0;
  int folderError = 0;
};
Watch* watch = nullptr;

}  // namespace

extern "C" int fsync(int fd) {
  using Fsync = int (*)(int);
  static const auto system = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
  if (watch != nullptr) {
    struct stat status {};
    const bool folder = ::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode);
    watch->flushes.push_back({folder, tevorin::testing::readFile(watch->target)});
    if (const int error = folder ? watch->folderError : watch->fileError; error != 0) {
      errno = error;
      return -1;
    }
  }
  return system(fd);
}

namespace tevorin {
namespace {

using testing::folderEntries;
using testing::readFile;
using testing::ScratchFolder;
using testing::writeFile;

TEST(FlushedFileTest, TheFileIsFlushedBeforeTheRenameAndItsFolderAfter) {
  ScratchFolder folder;
  Watch watching{folder.path() / "dates.txt", {}, 0, 0};
  writeFile(watching.target, "old");
  watch = &watching;
  {
    ReplacementFile file(watching.target);
    file.write("new");
    file.commit();
  }
  watch = nullptr;
  ASSERT_EQ(watching.flushes.size(), 2u);
  EXPECT_FALSE(watching.flushes[0].folder);
  EXPECT_EQ(watching.flushes[0].target, "old");
  EXPECT_TRUE(watching.flushes[1].folder);
  EXPECT_EQ(watching.flushes[1].target, "new");
}

// A flush that fails is a failed write, told with its reason.
TEST(FlushedFileTest, AFailedFlushIsReportedWithItsReason) {
  const struct {
    const char* what;
    int fileError;
    int folderError;
    const char* left;  // what the target holds after
  } cases[] = {
      {"the file", EIO, 0, "old"},
      {"the folder", 0, ENOSPC, "new"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    Watch watching{folder.path() / "dates.txt", {}, c.fileError, c.folderError};
    writeFile(watching.target, "old");
    watch = &watching;
    try {
      ReplacementFile file(watching.target);
      file.write("new");
      file.commit();
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()),
                "Cannot write file '" + watching.target.string() +
                    "': " + std::strerror(c.fileError != 0 ? c.fileError : c.folderError));
    }
    watch = nullptr;
    EXPECT_EQ(readFile(watching.target), c.left);
    EXPECT_EQ(folderEntries(folder.path()).size(), 1u) << "no temporary file is left";
  }
}

}  // namespace
}  // namespace tevorin
