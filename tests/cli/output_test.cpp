// Output that cannot be written is a failure of every command, and an end signal during a write
// leaves no temporary file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "tests/support/cli_run.h"
#include "tests/support/scratch_folder.h"

namespace {

using tevorin::testing::CliRun;
using tevorin::testing::folderEntries;
using tevorin::testing::runCli;
using tevorin::testing::ScratchFolder;

// A full disk, or no output at all: a closed stdout stays a failure although the program puts a
// descriptor in its place.
TEST(CliOutput, OutputThatCannotBeWrittenIsAFailureOfEveryCommand) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const struct {
    const char* command;
    const char* err;
  } cases[] = {
      {"days 2007-01-01 2007-12-31", "tevorin-cli days: the output could not be written\n"},
      {"today", "tevorin-cli today: the output could not be written\n"},
      {"places york", "tevorin-cli places: the output could not be written\n"},
      {"ics --month 1 --year 2007 --months 2 --out -",
       "Starting to generate...\ntevorin-cli ics: the output could not be written\n"},
  };
  for (const auto& c : cases) {
    for (const char* redirection : {">/dev/full", ">&-"}) {
      SCOPED_TRACE(std::string(c.command) + " " + redirection);
      const CliRun run = runCli(std::string(c.command) + " " + redirection);
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_EQ(run.err, c.err);
    }
  }
}

// Whether a temporary file of a write lies in folder.
bool holdsATemporaryFile(const std::filesystem::path& folder) {
  for (const std::string& name : folderEntries(folder))
    if (name.ends_with(".tmp")) return true;
  return false;
}

// Ctrl+C, a closed terminal or the session's end while html or ics writes, or a reader of the log
// that went away, must not leave the temporary file (up to 15 MB) beside the output; the program
// still ends by the signal, as a shell expects. The log goes into a pipe that is full already, so
// the program stops at its first line, which comes once the temporary file is made.
TEST(CliOutput, EndSignalsDuringAWriteLeaveNoTemporaryFile) {
  const std::string program = std::string(TEVORIN_BIN_DIR) + "/tevorin-cli";
  for (const char* command : {"html", "ics"}) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
      SCOPED_TRACE(std::string(command) + " " + ::strsignal(signal));
      const ScratchFolder folder;
      int log[2];
      ASSERT_EQ(::pipe2(log, O_CLOEXEC), 0);
      ::fcntl(log[1], F_SETPIPE_SZ, 4096);
      ::fcntl(log[1], F_SETFL, O_NONBLOCK);
      const char filler[512] = {};
      while (::write(log[1], filler, sizeof filler) > 0) {
      }
      ::fcntl(log[1], F_SETFL, 0);
      const pid_t child = ::fork();
      if (child == 0) {
        if (::chdir(folder.path().c_str()) != 0 || ::dup2(log[1], 2) < 0) ::_exit(120);
        ::execl(program.c_str(), "tevorin-cli", command, "--month", "1", "--year", "1600",
                "--months", "1000", "--out", "calendar", nullptr);
        ::_exit(127);
      }
      ::close(log[1]);
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      while (!holdsATemporaryFile(folder.path()) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      EXPECT_TRUE(holdsATemporaryFile(folder.path()));
      // The log's reader goes away: the blocked write fails with SIGPIPE.
      if (signal == SIGPIPE)
        ::close(log[0]);
      else
        ::kill(child, signal);
      int status = 0;
      ::waitpid(child, &status, 0);
      if (signal != SIGPIPE) ::close(log[0]);
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
      EXPECT_EQ(folderEntries(folder.path()), std::set<std::string>{});
    }
  }
}

}  // namespace
