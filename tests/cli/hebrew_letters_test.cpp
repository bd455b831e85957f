// --hebrew through the commands: the dates and the names of the Jewish year in Hebrew letters, the
// Gregorian parts in English.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/cli_copy.h"
#include "tests/support/cli_run.h"
#include "tests/support/ics_reading.h"
#include "views/tray_text.h"

namespace tevorin {
namespace {

using testing::CliRun;
using testing::expectRefused;
using ::testing::HasSubstr;
using testing::lines;
using testing::readFile;
using testing::runCli;
using ::testing::StartsWith;

// Each row runs days over one or two dates and compares every printed line whole. A line holds
// tab-separated fields: the Gregorian date, the English weekday, the Hebrew date in letters, the
// holiday names, the Omer count, the portion, and the sun times. An empty field leaves two tabs
// side by side. In the "Israel's modern day" row, for example, the holiday and the Omer count are
// filled and the portion field is empty before the sun times.
TEST(CliHebrew, DaysWriteTheDatesAndNamesInHebrewLetters) {
  // what labels the row in failure messages. expected holds the whole output, one element per
  // line.
  struct Row {
    const char* what;
    const char* arguments;
    std::vector<std::string> expected;
  };
  // The last two rows take the first and the last Gregorian day the commands accept. The refusals
  // elsewhere give that range as the years 1..9999. So the Hebrew year is written with its
  // thousands there.
  const Row rows[] = {
      {"a festival",
       "days 2007-09-22 2007-09-22 --hebrew",
       {"2007-09-22\tSaturday\tי׳ תשרי תשס״ח\tיום כיפור\t\t\t5:29/17:34"}},
      {"a fast",
       "days 2007-07-24 2007-07-24 --hebrew",
       {"2007-07-24\tTuesday\tט׳ אב תשס״ז\tתשעה באב\t\t\t4:51/18:39"}},
      {"a pair of portions joined by a hyphen",
       "days 2007-03-17 2007-03-17 --hebrew",
       {"2007-03-17\tSaturday\tכ״ז אדר תשס״ז\t\t\tויקהל-פקודי\t5:48/17:46"}},
      {"the Omer and a pair",
       "days 2007-04-21 2007-04-21 --hebrew",
       {"2007-04-21\tSaturday\tג׳ אייר תשס״ז\t\tי״ח בעומר\tתזריע-מצורע\t5:05/18:09"}},
      {"Lag B'Omer",
       "days 2008-05-23 2008-05-23 --hebrew",
       {"2008-05-23\tFriday\tי״ח אייר תשס״ח\t\tל״ג בעומר\t\t4:39/18:32"}},
      {"Adar I and Adar II",
       "days 2008-03-07 2008-03-08 --hebrew",
       {"2008-03-07\tFriday\tל׳ אדר א׳ תשס״ח\t\t\t\t6:00/17:39",
        "2008-03-08\tSaturday\tא׳ אדר ב׳ תשס״ח\t\t\tפקודי\t5:59/17:40"}},
      {"Israel's portion",
       "days 2012-04-14 2012-04-14 --israel --hebrew",
       {"2012-04-14\tSaturday\tכ״ב ניסן תשע״ב\t\tז׳ בעומר\tשמיני\t5:12/18:05"}},
      {"Hebrew letters outweigh --ashkenazi",
       "days 2006-10-21 2006-10-21 --ashkenazi --hebrew",
       {"2006-10-21\tSaturday\tכ״ט תשרי תשס״ז\t\t\tבראשית\t5:48/16:58"}},
      {"more days, each in Hebrew",
       "days 2001-02-24 2001-02-24 --hebrew --more-days",
       {"2001-02-24\tSaturday\tא׳ אדר תשס״א\tשבת שקלים; ראש חודש אדר\t\tמשפטים\t6:13/17:31"}},
      {"Israel's modern day",
       "days 2026-04-22 2026-04-22 --more-days --israel --hebrew",
       {"2026-04-22\tWednesday\tה׳ אייר תשפ״ו\tיום העצמאות\tכ׳ בעומר\t\t5:04/18:10"}},
      {"the thousands before 5000 and after 5999",
       "days 0001-01-01 0001-01-01 --hebrew",
       {"0001-01-01\tMonday\tי״ח טבת ג׳תשס״א\t\t\t\t6:40/16:39"}},
      {"the last day",
       "days 9999-12-31 9999-12-31 --hebrew",
       {"9999-12-31\tFriday\tכ״ח חשון יג׳תש״ס\t\t\t\t5:54/17:20"}},
  };
  for (const Row& row : rows) {
    // All rows share the same checks, so the trace is what tells a failing row apart.
    SCOPED_TRACE(row.what);
    // No row gives a place, so the sun times in the last field come from the place the command
    // uses by default.
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0);
    // Comparing whole vectors also fails on a missing or an extra line, not only on a wrong one.
    EXPECT_EQ(lines(run.out), row.expected);
    // A run that succeeds writes nothing to stderr, with or without --hebrew.
    EXPECT_EQ(run.err, "");
  }
}

// A Hebrew date read as a Gregorian one is printed as before.
TEST(CliHebrew, ConvertAndAnniversaryWriteTheHebrewDatesInLetters) {
  // Each row maps one argument string to the exact lines expected.
  struct Row {
    const char* arguments;
    std::vector<std::string> expected;
  };
  // Rows with --after-sunset move the Gregorian evening to the next Hebrew day. The yahrzeit row
  // for 30 Heshvan lands on 1 Kislev in 2020, a year whose Heshvan the expected output shows
  // without a 30th day.
  const Row rows[] = {
      {"convert 2026-12-05 --hebrew", {"כ״ה כסלו תשפ״ז"}},
      {"convert --hebrew 2024-03-10 --after-sunset", {"א׳ אדר ב׳ תשפ״ד"}},
      {"convert 2240-09-17 --hebrew", {"א׳ תשרי ו׳א׳"}},
      {"convert 'כ״ה כסלו תשפ״ז' --hebrew", {"2026-12-05"}},
      {"convert 25 Kislev 5787 --hebrew", {"2026-12-05"}},
      {"anniversary --yahrzeit 1998-03-14 --after-sunset --from 2024 --to 2026 --hebrew",
       {"2024-02-26\tי״ז אדר א׳ תשפ״ד", "2025-03-17\tי״ז אדר תשפ״ה", "2026-03-06\tי״ז אדר תשפ״ו"}},
      {"anniversary --hebrew --yahrzeit 30 Heshvan 5779 --from 2019 --to 2020",
       {"2019-11-28\tל׳ חשון תש״פ", "2020-11-17\tא׳ כסלו תשפ״א"}},
  };
  for (const Row& row : rows) {
    // The arguments are unique per row, so they serve as the trace label.
    SCOPED_TRACE(row.arguments);
    const CliRun run = runCli(row.arguments);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(lines(run.out), row.expected);
    EXPECT_EQ(run.err, "");
  }
}

// faketime fixes the clock, so today prints a known date. Each row is compared byte for byte and
// then checked to stay under 64 characters, as counted by the tray view's characterCount.
TEST(CliHebrew, TheTooltipTextStaysShortInHebrewLetters) {
  // command -v fails when faketime is not found on PATH, and the test is skipped rather than
  // failed.
  if (std::system("command -v faketime >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "faketime is not installed (make test installs it)";
  // now is the date the clock is set to. printed is the exact text expected on stdout.
  struct Row {
    const char* now;
    const char* arguments;
    const char* printed;
  };
  const Row rows[] = {
      {"2007-09-17", "today --hebrew",
       "September 17, 2007 - ה׳ תשרי תשס״ח\n5:25/17:41 @ Jerusalem\n"},
      // The longest date line of the years the program shows, 37 characters.
      {"2152-02-17", "today --hebrew --place 12427",
       "February 17, 2152 - י״א אדר א׳ תתקי״ב\n6:29/16:44 @ Zyryanovsk\n"},
      // A place whose own name does not fit leaves the date line alone.
      {"2152-02-17", "today --hebrew --place 57", "February 17, 2152 - י״א אדר א׳ תתקי״ב\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments);
    // The prefix runs the program under faketime at noon of the row's date. ASAN_OPTIONS keeps an
    // AddressSanitizer build from stopping over the library faketime preloads ahead of its
    // runtime.
    const CliRun run = runCli(
        row.arguments, TEVORIN_BIN_DIR,
        std::string("ASAN_OPTIONS=verify_asan_link_order=0 faketime '") + row.now + " 12:00:00' ");
    // On failure the message also shows what the program wrote to stderr.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, row.printed);
    // The longest row must still fit, whether the place line is printed or dropped.
    EXPECT_LT(characterCount(run.out), 64u);
  }
}

// Each row names the command, so expectRefused can match the fault against that command's own
// prefix and usage. Repeating --hebrew is refused. So is --ashkenazi for today, which does not
// take it.
TEST(CliHebrew, RefusesWhatItCannotFollow) {
  struct Row {
    const char* command;
    const char* arguments;
    const char* fault;
  };
  const Row rows[] = {
      {"days", "days 2007-01-01 2007-01-02 --hebrew --hebrew", "--hebrew is given twice"},
      {"today", "today --hebrew --ashkenazi", "unknown option --ashkenazi"},
      {"convert", "convert 2026-12-05 --hebrew --hebrew", "--hebrew is given twice"},
      {"html", "html --month 1 --year 2007 --months 1 --out c.html --hebrew --hebrew",
       "--hebrew is given twice"},
  };
  for (const Row& row : rows) expectRefused(row.command, row.arguments, row.fault);
}

// Documents added to icalendar during a test are all checked in TearDown, after the test body
// ends.
class CliHebrewDocuments : public testing::CliCopyTest {
 protected:
  void TearDown() override { icalendar.check(); }

  testing::IcalendarReading icalendar;
};

TEST_F(CliHebrewDocuments, HtmlAndIcsCarryTheHebrewLetters) {
  // html copies a portions page from beside the program. Without Parsh.htm the run would exit 1.
  testing::writeFile(programDir / "Parsh.htm", "<HTML>portions</HTML>\r\n");
  ASSERT_EQ(
      runInOutputDir("html --month 3 --year 2007 --months 1 --out c.html --hebrew", "").exitCode,
      0);
  const std::string document = readFile(outputDir / "c.html");
  // The document declares UTF-8 before any Hebrew letters appear.
  EXPECT_THAT(document, StartsWith("<HTML>\r\n<HEAD>\r\n<META charset=\"utf-8\">\r\n"));
  // Only the Hebrew year is in a right-to-left span. The Gregorian month and the place stay
  // English outside it.
  EXPECT_THAT(document, HasSubstr("<CAPTION><BIG>March 2007 (<span dir=\"rtl\" lang=\"he\">תשס״ז"
                                  "</span>) - Jerusalem, Israel</BIG>"));
  EXPECT_THAT(document, HasSubstr("<font size=\"2\" dir=\"rtl\" lang=\"he\">ויקהל-פקודי</font>"));

  // SOURCE_DATE_EPOCH=0 fixes the timestamps. With "--out -" the calendar arrives on stdout.
  // --ashkenazi comes with --hebrew here, yet the calendar name below says Hebrew names.
  const CliRun ics = runInOutputDir(
      "ics --month 3 --year 2007 --months 1 --out - --hebrew --ashkenazi", "SOURCE_DATE_EPOCH=0 ");
  ASSERT_EQ(ics.exitCode, 0) << ics.err;
  // Queued for the check in TearDown.
  icalendar.add(ics.out);
  const auto calendar = testing::readIcs(ics.out);
  EXPECT_EQ(testing::unescapedText(calendar.properties.at("X-WR-CALNAME")),
            "Tevorin: Jerusalem, Israel - diaspora rules, Hebrew names");
  EXPECT_THAT(ics.out, HasSubstr("\r\nSUMMARY:פרשת ויקהל-פקודי\r\n"));
  // The name form appears in the UID after the date, the event kind and the rules.
  EXPECT_THAT(ics.out, HasSubstr("\r\nUID:20070304-holiday-diaspora-hebrew-"));
}

}  // namespace
}  // namespace tevorin
