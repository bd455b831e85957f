// --dates FILE on days, html and ics: the user's dates beside the days' names, the lines that
// cannot be read told once and passed over, a file that cannot be read a failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/cli_copy.h"
#include "tests/support/cli_run.h"
#include "tests/support/ics_reading.h"

namespace tevorin {
namespace {

using testing::CliRun;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::lines;
using testing::readFile;
using testing::unescapedText;
using testing::writeFile;

// 17 Adar (a yahrzeit after sunset and a birthday), 14 Adar (a birthday on Purim) and a line
// that cannot be read, between comments.
constexpr char kDates[] =
    "# the family\r\n"
    "Yahrzeit; Miriam Cohen; 1998-03-14 after sunset\r\n"
    "Birthday; Dina; 17 Adar 5770\r\n"
    "\r\n"
    "Birthday; Nobody; 2001-02-30\r\n"
    "Birthday; David; 14 Adar 5761\n";

class CliDatesTest : public testing::CliCopyTest {
 protected:
  void SetUp() override {
    CliCopyTest::SetUp();
    writeFile(programDir / "Parsh.htm", "<HTML>portions</HTML>\r\n");
    writeFile(outputDir / "dates.txt", kDates);
  }
  void TearDown() override { icalendar.check(); }

  CliRun run(const std::string& args) const {
    return runInOutputDir(args, "SOURCE_DATE_EPOCH=1700000000 ");
  }

  static std::string fault(const std::string& command) {
    return "tevorin-cli " + command +
           ": dates.txt: line 5: '2001-02-30' is not a date of the calendar\n";
  }

  testing::IcalendarReading icalendar;
};

// A name cannot ring the terminal, move its cursor, or turn the columns after it: its control
// characters and directional overrides are left out, a tab is a blank, a Hebrew name is isolated.
TEST_F(CliDatesTest, ANameKeepsToItsOwnColumn) {
  writeFile(outputDir / "dates.txt",
            "Yahrzeit; \u202Eabc\x1B[31m\x0B\x0C; 1 Nisan 5780\n"
            "Birthday; tab\there; 1 Nisan 5780\n"
            "Birthday; דן; 1 Nisan 5780\n");
  const CliRun days = run("days 2026-03-19 2026-03-19 --dates dates.txt");
  EXPECT_EQ(days.err, "");
  EXPECT_EQ(days.out,
            "2026-03-19\tThursday\t1 Nisan 5786\tYahrzeit: abc[31m; Birthday: tab here; "
            "\u2066Birthday: דן\u2069\t\t\t5:45/17:47\n");
  const CliRun html = run("html --month 3 --year 2026 --months 1 --out c.html --dates dates.txt");
  EXPECT_THAT(readFile(outputDir / "c.html"),
              ::testing::HasSubstr("<font color=\"#006400\"><bdi>Yahrzeit: abc[31m</bdi></font>"));
}

TEST_F(CliDatesTest, DaysPutTheDatesAfterTheDaysNames) {
  struct Row {
    const char* arguments;
    std::vector<std::string> expected;
  };
  const Row rows[] = {
      {"days 2026-03-03 2026-03-06 --dates dates.txt",
       {"2026-03-03\tTuesday\t14 Adar 5786\tPurim; Birthday: David\t\t\t6:05/17:36",
        "2026-03-04\tWednesday\t15 Adar 5786\tShushan Purim\t\t\t6:04/17:37",
        "2026-03-05\tThursday\t16 Adar 5786\t\t\t\t6:03/17:37",
        "2026-03-06\tFriday\t17 Adar 5786\tYahrzeit: Miriam Cohen; Birthday: "
        "Dina\t\t\t6:02/17:38"}},
      // In a leap year the yahrzeit of Adar is kept in Adar I, the birthday in Adar II.
      {"days 2027-02-24 2027-02-24 --dates dates.txt --hebrew",
       {"2027-02-24\tWednesday\tי״ז אדר א׳ תשפ״ז\t\u2067יארצייט: Miriam "
        "Cohen\u2069\t\t\t6:13/17:30"}},
      {"days 2027-03-26 2027-03-26 --more-days --dates dates.txt",
       {"2027-03-26\tFriday\t17 Adar II 5787\tBirthday: Dina\t\t\t5:37/17:52"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun result = run(row.arguments);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(lines(result.out), row.expected);
    EXPECT_EQ(result.err, fault("days"));
  }
}

// A tab would open a column of its own, and a name longer than the output's block must still be
// written whole.
TEST_F(CliDatesTest, DaysKeepTheirColumnsWhateverTheName) {
  const std::string longName(100000, 'x');
  writeFile(outputDir / "dates.txt",
            "Birthday; Tab\tbed; 2026-03-06\r\nBirthday; " + longName + "; 2026-03-06\r\n");
  const CliRun result = run("days 2026-01-01 2026-03-07 --dates dates.txt");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const auto all = lines(result.out);
  ASSERT_EQ(all.size(), 66u);
  EXPECT_EQ(all[64], "2026-03-06\tFriday\t17 Adar 5786\tBirthday: Tab bed; Birthday: " + longName +
                         "\t\t\t6:02/17:38");
  EXPECT_EQ(all[65], "2026-03-07\tSaturday\t18 Adar 5786\t\t\tKi Tisa\t6:00/17:39");
}

// A faulty line is echoed on one line of stderr whatever it holds: control characters as escapes,
// a byte-order mark of a joined file named. The Hebrew forms of web pages are read.
TEST_F(CliDatesTest, FaultyLinesAreToldOneLineEach) {
  writeFile(outputDir / "dates.txt",
            "Birthday\x1b[2J; Ann; 2001-01-01\r\n"
            "Birthday; Bell; 2001-02-3\v0\r\n"
            "\xEF\xBB\xBF"
            "Birthday; Joined; 2001-01-01\r\n"
            "Birthday; Dan; \u200Fט״ו בשבט תשפ״ז\r\n");
  const CliRun result = run("days 2027-01-23 2027-01-23 --dates dates.txt");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.out,
            "2027-01-23\tSaturday\t15 Shevat 5787\tTu B'Shvat; Birthday: Dan\t\tBeshalach\t"
            "6:39/17:02\n");
  EXPECT_EQ(result.err,
            "tevorin-cli days: dates.txt: line 1: 'Birthday\\x1b[2J' is not a kind of date: "
            "Yahrzeit, Birthday or Anniversary\n"
            "tevorin-cli days: dates.txt: line 2: '2001-02-3\\x0b0' is not a date of the form "
            "YYYY-MM-DD\n"
            "tevorin-cli days: dates.txt: line 3: the line starts with a byte-order mark (U+FEFF), "
            "which belongs at the start of a file: were two files joined? Remove the mark\n");
}

TEST_F(CliDatesTest, HtmlGivesEachDateALineInItsCell) {
  const CliRun result = run("html --month 3 --year 2026 --months 1 --out c.html --dates dates.txt");
  ASSERT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err, fault("html") +
                            "Starting to generate...\n1 of 1 months was generated\n"
                            "Generating process done\n");
  const std::string document = readFile(outputDir / "c.html");
  EXPECT_THAT(document, HasSubstr("<META charset=\"utf-8\">"));
  EXPECT_THAT(document, HasSubstr("<font color=\"#FF0000\">Purim</font><BR>"
                                  "<font color=\"#006400\"><bdi>Birthday: David</bdi></font>"));
  EXPECT_THAT(document,
              HasSubstr("<font color=\"#006400\"><bdi>Yahrzeit: Miriam Cohen</bdi></font><BR>"
                        "<font color=\"#006400\"><bdi>Birthday: Dina</bdi></font>"));
}

// The dates are events even when nothing else is chosen, and keep their UIDs in other rules.
TEST_F(CliDatesTest, IcsMakesAnEventOfEachDay) {
  const std::string onlyDates =
      "ics --month 3 --year 2026 --months 1 --out - --no-holidays --no-portions --no-omer "
      "--dates dates.txt";
  const CliRun result = run(onlyDates);
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.err, ::testing::StartsWith(fault("ics")));
  icalendar.add(result.out);
  std::vector<std::string> events;
  for (const auto& event : testing::readIcs(result.out).events) {
    events.push_back(event.at("UID").substr(0, event.at("UID").find('-', 9)) + " " +
                     unescapedText(event.at("CATEGORIES")) + ": " +
                     unescapedText(event.at("SUMMARY")));
  }
  EXPECT_THAT(events, ElementsAre("20260303-birthday Birthday: Birthday: David",
                                  "20260306-yahrzeit Yahrzeit: Yahrzeit: Miriam Cohen",
                                  "20260306-birthday Birthday: Birthday: Dina"));

  const CliRun israel =
      run("ics --month 3 --year 2026 --months 1 --out - --israel --ashkenazi "
          "--place 0 --dates dates.txt");
  ASSERT_EQ(israel.exitCode, 0) << israel.err;
  icalendar.add(israel.out);
  for (const auto& event : testing::readIcs(result.out).events)
    EXPECT_THAT(israel.out, HasSubstr("\r\nUID:" + event.at("UID") + "\r\n"));
}

TEST_F(CliDatesTest, RefusesWhatItCannotFollow) {
  writeFile(outputDir / "comments.txt", "# nothing yet\r\n");
  struct Row {
    const char* command;
    const char* arguments;
    int exitCode;
    std::string err;
  };
  const Row rows[] = {
      {"days", "days 2026-03-01 2026-03-02 --dates", 2,
       "tevorin-cli days: --dates needs a value after it\n"},
      {"days", "days 2026-03-01 2026-03-02 --dates dates.txt --dates dates.txt", 2,
       "tevorin-cli days: --dates is given twice\n"},
      {"today", "today --dates dates.txt", 2, "tevorin-cli today: unknown option --dates\n"},
      {"ics",
       "ics --month 3 --year 2026 --months 1 --out - --no-holidays --no-portions --no-omer "
       "--dates comments.txt",
       2, "tevorin-cli ics: --no-holidays, --no-portions and --no-omer leave no events to write\n"},
      {"days", "days 2026-03-01 2026-03-02 --dates missing.txt", 1,
       "tevorin-cli days: --dates: 'missing.txt' cannot be read: there is no such file\n"},
      {"html", "html --month 3 --year 2026 --months 1 --out c.html --dates .", 1,
       "tevorin-cli html: --dates: '.' cannot be read: it is a folder\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    const CliRun result = run(row.arguments);
    EXPECT_EQ(result.exitCode, row.exitCode);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(testing::beforeUsage(result.err, row.command), row.err);
  }
  EXPECT_FALSE(std::filesystem::exists(outputDir / "c.html"));
}

}  // namespace
}  // namespace tevorin
