// The dates file: reading entries and naming the lines it cannot read, writing back every line, and
// the faults of the file on disk.
#include "settings/dates_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/file_error.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/without_root.h"

namespace tevorin {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view kFile =
    "\xEF\xBB\xBF# Family\r\n"
    "Yahrzeit; Miriam Cohen; 1998-03-14 after sunset\r\n"
    "\r\n"
    "birthday ;  David ;12 Cheshvan 5750\n"
    "Yahrzit; Sarah; 2001-01-01\r\n"
    "Anniversary; Rachel; Leah; 2001-06-10 After-Sunset\r\n"
    "Birthday; Noa; 30 Tevet 5787\r\n"
    "Yahrzeit; Yosef\r\n"
    "Birthday;; 2001-01-01\r\n"
    "Birthday; Dan; 12 Kislev 5750 after sunset\r\n";

TEST(DatesFile, ReadsEntriesAndNamesTheLinesItCannotRead) {
  const DatesFile file = parseDatesFile(kFile);
  const std::vector<DateEntry> entries = entriesOf(file);
  // Only three of the ten lines are entries, because the comment, the blank line and the five
  // broken lines give none.
  ASSERT_EQ(entries.size(), 3U);
  // "after sunset" after a Gregorian date sets the last field to true.
  EXPECT_EQ(entries[0],
            (DateEntry{DateKind::Yahrzeit, "Miriam Cohen", GregorianDate{1998, 3, 14}, true}));
  EXPECT_EQ(entries[1],
            (DateEntry{DateKind::Birthday, "David", HebrewDate{5750, Heshvan, 12}, false}));
  // The name is all between the first and the last semicolon.
  EXPECT_EQ(entries[2],
            (DateEntry{DateKind::Anniversary, "Rachel; Leah", GregorianDate{2001, 6, 10}, true}));
  EXPECT_EQ(faultsOf(file),
            (Lines{"line 5: 'Yahrzit' is not a kind of date: Yahrzeit, Birthday or Anniversary",
                   "line 7: '30 Tevet 5787': Tevet 5787 has 29 days",
                   "line 8: 'Yahrzeit; Yosef' is not an entry of the form KIND; NAME; DATE",
                   "line 9: the entry has no name",
                   "line 10: '12 Kislev 5750': after sunset belongs to a Gregorian date"}));
}

// What a person wrote stays as written, broken lines included, until an entry is changed.
TEST(DatesFile, WritesBackEveryLineItRead) {
  DatesFile file = parseDatesFile(kFile);
  // The three-byte byte-order mark is not written back.
  std::string expected(kFile.substr(3));
  std::erase(expected, '\r');
  const std::string text = datesFileText(file);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 10);
  std::string written = text;
  std::erase(written, '\r');
  EXPECT_EQ(written, expected);

  // Index 1 is the Miriam line because file.lines holds every line, comments and blanks included,
  // and only some of them carry an entry.
  file.lines[1].entry->name = "Miriam Levi";
  file.lines[3].entry->date = HebrewDate{5750, AdarII, 1};
  addEntry(file, {DateKind::Birthday, "Line\nbreak", GregorianDate{2024, 2, 29}, false});
  const Lines lines = [&] {
    Lines all;
    // Reading the text again splits it into lines, so the test can check that the new entry holds
    // exactly one of them.
    const DatesFile again = parseDatesFile(datesFileText(file));
    for (const DatesFileLine& line : again.lines) all.push_back(line.text);
    return all;
  }();
  EXPECT_EQ(lines[1], "Yahrzeit; Miriam Levi; 1998-03-14 after sunset");
  // A changed entry is rewritten in its own form, with the kind capitalised, blanks normalised and
  // AdarII spelled "Adar II"; the broken line after it is kept as written.
  EXPECT_EQ(lines[3], "Birthday; David; 1 Adar II 5750");
  EXPECT_EQ(lines[4], "Yahrzit; Sarah; 2001-01-01");
  // The newline typed into the name is written as a blank, so the entry stays on one line.
  EXPECT_EQ(lines.back(), "Birthday; Line break; 2024-02-29");
}

// Lines as other programs and the web leave them: a comment after blanks, a file joined to
// another one (its byte-order mark inside), Hebrew forms with marks copied from a web page. Each
// is kept as it is, and a line break typed into a name never splits the line.
TEST(DatesFile, ReadsAndKeepsTheLinesOtherProgramsWrite) {
  // The lines include a comment after leading blanks, a byte-order mark inside the text, Hebrew
  // numerals, a Gregorian-style date wrapped in right-to-left marks with no-break spaces, and a
  // year given in thousands.
  constexpr std::string_view kJoined =
      "Birthday; Noa; 1 Tevet 5787\r\n"
      "  \t# a comment after blanks; 2001-01-01\r\n"
      "\xEF\xBB\xBFYahrzeit; Miriam; 1998-03-14\r\n"
      "Birthday; Dan; ט״ו בשבט תשפ״ז\r\n"
      "Yahrzeit; Sarah; \u200F9\u00A0Menachem Av\u00A05787\u200F\r\n"
      "Anniversary; Ruth; כ״ה כִּסְלֵו ו׳ אלפים\r\n";
  DatesFile file = parseDatesFile(kJoined);
  // The line with the inner byte-order mark gives no entry; it is reported as a fault below.
  EXPECT_EQ(entriesOf(file),
            (std::vector<DateEntry>{
                {DateKind::Birthday, "Noa", HebrewDate{5787, Tevet, 1}, false},
                {DateKind::Birthday, "Dan", HebrewDate{5787, Shevat, 15}, false},
                {DateKind::Yahrzeit, "Sarah", HebrewDate{5787, Av, 9}, false},
                {DateKind::Anniversary, "Ruth", HebrewDate{6000, Kislev, 25}, false}}));
  EXPECT_EQ(faultsOf(file),
            Lines{"line 3: the line starts with a byte-order mark (U+FEFF), which belongs at the "
                  "start of a file: were two files joined? Remove the mark"});
  // The text is written back byte for byte, mark and line ends included.
  EXPECT_EQ(datesFileText(file), kJoined);

  addEntry(file, {DateKind::Birthday, "Carriage\rreturn", GregorianDate{2024, 2, 29}, false});
  const std::string text = datesFileText(file);
  // The added line follows the joined text, with its carriage return changed to a blank and the
  // carriage-return-and-newline end used by the rest of the file.
  EXPECT_EQ(text.substr(kJoined.size()), "Birthday; Carriage return; 2024-02-29\r\n");
  // The number of lines is unchanged on reading again, so the carriage return in the name did not
  // split the entry.
  EXPECT_EQ(parseDatesFile(text).lines.size(), file.lines.size());
}

TEST(DatesFile, EntryLinesReadBack) {
  const DateEntry entries[] = {
      {DateKind::Yahrzeit, "Miriam", GregorianDate{1998, 3, 14}, true},
      {DateKind::Birthday, "דוד", HebrewDate{5784, Adar, 30}, false},
      {DateKind::Anniversary, "A; B", GregorianDate{1, 1, 1}, false},
  };
  // Each entry read back from its own line equals the entry.
  for (const DateEntry& entry : entries)
    EXPECT_EQ(parseDateEntry(dateEntryLine(entry)), entry) << dateEntryLine(entry);
  // Adar of 5784 is written as "Adar I", and the line reads back as the same entry.
  EXPECT_EQ(dateEntryLine(entries[1]), "Birthday; דוד; 30 Adar I 5784");
  // Year 1 is written with four digits; the name's semicolon is written as is and reads back
  // because the name runs to the last semicolon.
  EXPECT_EQ(dateEntryLine(entries[2]), "Anniversary; A; B; 0001-01-01");
}

class DatesFileOnDisk : public ::testing::Test {
 protected:
  testing::ScratchFolder scratch_;
  // file_ is declared after scratch_ so that scratch_ is built before its path is used; the file
  // itself is not created.
  const std::filesystem::path file_ = scratch_.path() / "dates.txt";
};

TEST_F(DatesFileOnDisk, ANewFileExplainsItsForm) {
  // Reading a file that does not exist gives no entries and no faults, only an explaining comment
  // line.
  DatesFile file = readDatesFile(file_);
  EXPECT_TRUE(entriesOf(file).empty());
  EXPECT_TRUE(faultsOf(file).empty());
  ASSERT_FALSE(file.lines.empty());
  EXPECT_EQ(file.lines.front().text, "# Tevorin's dates, one a line: KIND; NAME; DATE");
  addEntry(file, {DateKind::Yahrzeit, "Miriam", GregorianDate{1998, 3, 14}, true});
  writeDatesFile(file, file_);
  const DatesFile read = readDatesFile(file_);
  EXPECT_EQ(entriesOf(read), entriesOf(file));
  EXPECT_EQ(testing::readFile(file_), datesFileText(file));
  // Only dates.txt is left in the folder, so the write leaves no other file behind.
  EXPECT_EQ(testing::folderEntries(scratch_.path()), std::set<std::string>{"dates.txt"});
}

TEST_F(DatesFileOnDisk, AFileThatCannotBeReadIsAnError) {
  // A folder at the file's path cannot be read as text, and reading throws rather than returning
  // an empty file.
  std::filesystem::create_directory(file_);
  EXPECT_THROW(readDatesFile(file_), FileOpenError);
}

TEST_F(DatesFileOnDisk, AFailedWriteIsReportedWithItsReason) {
  // The folder "gone" does not exist and is not created, so the system's reason appears in the
  // message.
  const std::filesystem::path gone = scratch_.path() / "gone" / "dates.txt";
  EXPECT_EQ(testing::fileErrorOf([&] { writeDatesFile(parseDatesFile(kFile), gone); }),
            "Cannot create file '" + gone.string() + "': No such file or directory");
}

}  // namespace
}  // namespace tevorin
