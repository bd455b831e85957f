// The daily learning through the built program: the learning command's lines and refusals, and
// --learning on days, html and ics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/cli_run.h"
#include "tests/support/ics_reading.h"
#include "tests/support/scratch_folder.h"

namespace tevorin {
namespace {

using testing::CliRun;
using ::testing::HasSubstr;
using testing::lines;
using ::testing::Not;
using testing::readFile;
using testing::readIcs;
using testing::runCli;
using testing::ScratchFolder;

// Every cycle key in the order the program prints its lines, so the second row below checks the
// whole order at once.
constexpr char kAllKeys[] = "daf-yomi,yerushalmi,mishna-yomit,nach-yomi,rambam-1,rambam-3,tehillim";
// The tail of each unknown-cycle refusal, shared by learning's --schedule and by days' --learning.
constexpr char kKnownKeys[] =
    "the cycles are daf-yomi, yerushalmi, mishna-yomit, nach-yomi, rambam-1, rambam-3, tehillim";

// Each output line is date, cycle name and reading, split by tabs. An empty expected list means
// nothing at all on stdout, as for 1700, long before Daf Yomi's first day, 1923-09-11.
TEST(CliLearning, PrintsALineADayAndCycle) {
  struct Row {
    std::string arguments;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      // Daf Yomi without --schedule; nothing before the cycle began.
      {"learning 1923-09-10 1923-09-11", {"1923-09-11\tDaf Yomi\tBerachot 2"}},
      {"learning 2026-03-20 2026-03-20 --schedule " + std::string(kAllKeys),
       {"2026-03-20\tDaf Yomi\tMenachot 68", "2026-03-20\tYerushalmi\tKiddushin 5",
        "2026-03-20\tMishna Yomit\tMeilah 4:4-5", "2026-03-20\tNach Yomi\tJudges 13",
        "2026-03-20\tRambam\tForeign Worship and Customs of the Nations 10",
        "2026-03-20\tRambam (3 chapters)\tSabbath 27-29", "2026-03-20\tTehillim\tPsalms 10-17"}},
      // The cycles come in their own order, each once.
      {"learning 2026-03-20 2026-03-20 --schedule tehillim,daf-yomi,tehillim",
       {"2026-03-20\tDaf Yomi\tMenachot 68", "2026-03-20\tTehillim\tPsalms 10-17"}},
      // The Yerushalmi has no page on Tisha B'Av.
      {"learning 2024-08-12 2024-08-14 --schedule yerushalmi",
       {"2024-08-12\tYerushalmi\tBeitzah 15", "2024-08-14\tYerushalmi\tBeitzah 16"}},
      {"learning 2026-03-20 2026-03-20 --hebrew --schedule daf-yomi,tehillim",
       {"2026-03-20\tדף יומי\tמנחות ס״ח", "2026-03-20\tתהלים\tתהלים י׳-י״ז"}},
      {"learning 1700-01-01 1700-01-01 --schedule daf-yomi", {}},
  };
  // Every row must succeed quietly: exit 0 and an empty stderr.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(lines(run.out), row.expected);
  }
}

// A refusal exits 2, prints nothing on stdout and writes one line on stderr. An empty key is
// refused like a misspelt one. For the year range, the date quoted is the one outside 1600..2500,
// whether it is FROM or TO.
TEST(CliLearning, RefusesWhatItCannotFollow) {
  struct Row {
    std::string arguments;
    std::string fault;
  };
  const Row rows[] = {
      {"learning 2026-01-01 2026-01-02 --schedule daf-yomi,daf",
       std::string("--schedule: unknown cycle 'daf'; ") + kKnownKeys},
      {"learning 2026-01-01 2026-01-02 --schedule ''",
       std::string("--schedule: unknown cycle ''; ") + kKnownKeys},
      {"learning 1599-12-31 1600-01-01",
       "'1599-12-31': the cycles are given for the years 1600..2500"},
      {"learning 2500-12-31 2501-01-01",
       "'2501-01-01': the cycles are given for the years 1600..2500"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tevorin-cli learning: " + row.fault + "\n");
  }
  // Reversed dates and a single date go through expectRefused, which is given the command name as
  // well as the arguments.
  testing::expectRefused("learning", "learning 2026-01-02 2026-01-01",
                         "TO (2026-01-01) is before FROM (2026-01-02)");
  testing::expectRefused("learning", "learning 2026-01-02",
                         "needs two dates, FROM and TO (YYYY-MM-DD)");
}

// Each day's readings are joined with "; " in the cycles' own order and added after the times
// column.
TEST(CliLearning, DaysTakesTheReadingsAsALastColumn) {
  const CliRun run = runCli("days 2026-03-20 2026-03-21 --learning daf-yomi,nach-yomi");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(lines(run.out),
            (std::vector<std::string>{
                "2026-03-20\tFriday\t2 Nisan 5786\t\t\t\t5:44/17:48\tMenachot 68; Judges 13",
                "2026-03-21\tSaturday\t3 Nisan 5786\t\t\tVayikra\t5:43/17:49\tMenachot 69; Judges "
                "14"}));
  // A day without a reading keeps the column, empty.
  EXPECT_EQ(runCli("days 1923-09-10 1923-09-10 --learning daf-yomi").out,
            "1923-09-10\tMonday\t29 Elul 5683\tErev Rosh Hashanah\t\t\t5:21/17:51\t\n");
  // days refuses an unknown cycle with learning's wording, under its own prefix and option name.
  EXPECT_EQ(runCli("days 2026-03-20 2026-03-20 --learning x").err,
            std::string("tevorin-cli days: --learning: unknown cycle 'x'; ") + kKnownKeys + "\n");
}

// With holidays, portions and omer turned off, only readings are left: 31 March days times 2
// cycles gives 62 events. Each day takes two places in turn, daf-yomi first, so 20 March is at
// index (20-1)*2 = 38 and its rambam-3 event is at 39.
TEST(CliLearning, IcsMakesAnEventOfEachReading) {
  const CliRun run = runCli(
      "ics --month 3 --year 2026 --months 1 --out - --no-holidays --no-portions --no-omer "
      "--learning daf-yomi,rambam-3");
  ASSERT_EQ(run.exitCode, 0);
  const auto events = readIcs(run.out).events;
  ASSERT_EQ(events.size(), 62u);
  EXPECT_EQ(events[38].at("DTSTART;VALUE=DATE"), "20260320");
  EXPECT_EQ(events[38].at("SUMMARY"), "Daf Yomi: Menachot 68");
  EXPECT_EQ(events[38].at("CATEGORIES"), "Daf Yomi");
  // The UID holds the date, the word learning and the cycle key; only that prefix is checked.
  EXPECT_THAT(events[38].at("UID"), HasSubstr("20260320-learning-daf-yomi-"));
  EXPECT_EQ(events[39].at("SUMMARY"), "Rambam (3 chapters): Sabbath 27-29");
  EXPECT_EQ(events[39].at("CATEGORIES"), "Rambam (3 chapters)");
}

// Both runs write the same path. The second run, without --learning, must overwrite the file, and
// its html must lose every reading.
TEST(CliLearning, HtmlPutsTheReadingsInTheDayCell) {
  const ScratchFolder folder;
  const std::string path = (folder.path() / "march.html").string();
  const std::string months = "html --month 3 --year 2026 --months 1 --out '" + path + "'";
  ASSERT_EQ(runCli(months + " --learning daf-yomi,rambam-1").exitCode, 0);
  EXPECT_THAT(readFile(path),
              HasSubstr("<font size=\"2\" color=\"#5B3A8C\">Daf Yomi: Menachot 68</font><BR>"
                        "<font size=\"2\" color=\"#5B3A8C\">Rambam: Foreign Worship and Customs "
                        "of the Nations 10</font>"));
  ASSERT_EQ(runCli(months).exitCode, 0);
  EXPECT_THAT(readFile(path), Not(HasSubstr("Daf Yomi")));
}

}  // namespace
}  // namespace tevorin
