// The conventions of the command line: help and version on stdout, refusals on stderr.
#include <gtest/gtest.h>

#include <string>

#include "common/product.h"
#include "tests/support/cli_run.h"

namespace {

using tevorin::testing::beforeUsage;
using tevorin::testing::CliRun;
using tevorin::testing::runCli;

// help among them: the usage lists it as a command.
constexpr const char* kCommands[] = {"days",    "html",        "pdf",     "ics",
                                     "today",   "zmanim",      "candles", "places",
                                     "convert", "anniversary", "help"};

// The three spellings must give the same kind of overview. It starts with the program name and
// version, has a usage section, and lists each command on its own indented line.
TEST(CliHelp, OverviewGoesToStdoutWithEveryCommand) {
  for (const char* arguments : {"--help", "-h", "help"}) {
    SCOPED_TRACE(arguments);
    const CliRun run = runCli(arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // rfind(prefix, 0) == 0 tests that the output starts with the prefix.
    EXPECT_EQ(run.out.rfind("tevorin-cli " + std::string(tevorin::kVersion) + ": ", 0), 0U)
        << run.out;
    EXPECT_NE(run.out.find("\nusage:\n"), std::string::npos) << run.out;
    // The trailing space in the pattern requires each command to be followed by its arguments on
    // that line.
    for (const char* command : kCommands)
      EXPECT_NE(run.out.find("\n  tevorin-cli " + std::string(command) + " "), std::string::npos)
          << command;
    EXPECT_NE(run.out.find("tevorin-cli help [COMMAND]"), std::string::npos);
  }
}

// Each command's help is reached three ways: help COMMAND, COMMAND --help and COMMAND -h.
TEST(CliHelp, CommandHelpStartsWithItsUsage) {
  for (const char* command : kCommands) {
    for (const std::string& arguments :
         {std::string("help ") + command, std::string(command) + " --help",
          std::string(command) + " -h"}) {
      SCOPED_TRACE(arguments);
      const CliRun run = runCli(arguments);
      EXPECT_EQ(run.exitCode, 0);
      EXPECT_EQ(run.err, "");
      // The output must start with that command's own usage line.
      EXPECT_EQ(run.out.rfind("usage: tevorin-cli " + std::string(command) + " ", 0), 0U)
          << run.out;
      // More than the usage line: what the command prints.
      EXPECT_GT(run.out.find('\n'), 0U);
      // The first newline is not the last character, so text follows the usage line.
      EXPECT_NE(run.out.find('\n'), run.out.size() - 1) << run.out;
    }
  }
}

// The name form changes the spelling of holiday and portion names; the months are the same in both.
TEST(CliHelp, TheNameFormIsSaidToChangeHolidayAndPortionNames) {
  // The text of the --ashkenazi option is cut out for each of these commands and checked. It must
  // speak of holiday and portion names and must not mention months.
  for (const char* command : {"days", "html", "pdf", "ics"}) {
    SCOPED_TRACE(command);
    const CliRun run = runCli(std::string("help ") + command);
    const std::size_t option = run.out.find("\n  --ashkenazi ");
    ASSERT_NE(option, std::string::npos) << run.out;
    // The slice runs to the next option line. If --ashkenazi is the last option, find gives npos,
    // the length is past the end, and substr takes the rest of the text.
    const std::string said = run.out.substr(option, run.out.find("\n  --", option + 1) - option);
    EXPECT_NE(said.find("holiday and portion"), std::string::npos) << said;
    EXPECT_EQ(said.find("month"), std::string::npos) << said;
  }
}

TEST(CliHelp, VersionIsOneLine) {
  // --version prints exactly the name, the version and one newline.
  const CliRun run = runCli("--version");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "tevorin-cli " + std::string(tevorin::kVersion) + "\n");
  EXPECT_EQ(run.err, "");
}

// A refused command exits 2, writes nothing to stdout, and writes the fault and then its usage to
// stderr.
TEST(CliHelp, ACommandsRefusalIsFollowedByItsUsage) {
  struct Row {
    const char* command;
    const char* arguments;
    const char* fault;
  };
  const Row rows[] = {
      {"days", "days 2007-01-01", "tevorin-cli days: needs two dates, FROM and TO (YYYY-MM-DD)\n"},
      {"html", "html --month 1", "tevorin-cli html: --year is required\n"},
      {"pdf", "pdf --month 1 --year 2027 --months 1 --out x.pdf --paper a5",
       "tevorin-cli pdf: --paper: 'a5' is neither a4 nor letter\n"},
      {"ics", "ics --month 1 --year 2007 --months 1 --out - --sun --sun",
       "tevorin-cli ics: --sun is given twice\n"},
      {"today", "today soon", "tevorin-cli today: unexpected argument 'soon'\n"},
      {"places", "places --near 3", "tevorin-cli places: unknown option --near\n"},
      // Help for a command is asked for alone; with other arguments it is an unknown option.
      {"days", "days 2007-01-01 2007-01-02 --help", "tevorin-cli days: unknown option --help\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    // beforeUsage cuts stderr where the command's usage begins, leaving the fault line alone.
    EXPECT_EQ(beforeUsage(run.err, row.command), row.fault) << run.err;
    // If nothing was cut, no usage followed the fault.
    EXPECT_NE(beforeUsage(run.err, row.command), run.err) << "no usage line after the fault";
  }
}

}  // namespace
