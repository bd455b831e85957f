// The pdf command through a copy of the built programs, its document read back with poppler's
// tools: the text of a known month, the pages and their size, the fonts, Hebrew letters, a cell
// too full for its box, and the failures that leave no document behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/cli_copy.h"
#include "tests/support/cli_run.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/shipped_places.h"

namespace tevorin {
namespace {

using testing::CliRun;
using ::testing::EndsWith;
using testing::folderEntries;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::readFile;
using testing::writeFile;

// Manhattan, New York, in the shipped place files.
constexpr char kNewYork[] = "--place 6653";

// What a command prints on stdout.
std::string outputOf(const std::string& command) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[1 << 16];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

// The document's text, without the direction marks pdftotext puts around runs of each direction.
std::string textOf(const std::filesystem::path& pdf) {
  const std::string text = outputOf("pdftotext -enc UTF-8 '" + pdf.string() + "' -");
  static const std::regex marks("\u202a|\u202b|\u202c|\u2066|\u2067|\u2068|\u2069");
  return std::regex_replace(text, marks, "");
}

std::string infoOf(const std::filesystem::path& pdf) {
  return outputOf("pdfinfo '" + pdf.string() + "'");
}

// The words of the text, each line split at blanks.
std::set<std::string> wordsOf(const std::string& text) {
  std::set<std::string> words;
  std::string word;
  for (const char c : text + "\n") {
    if (c == ' ' || c == '\n' || c == '\f') {
      if (!word.empty()) words.insert(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

class CliPdfTest : public testing::CliCopyTest {
 protected:
  void SetUp() override {
    CliCopyTest::SetUp();
    std::filesystem::copy_file(std::filesystem::path(TEVORIN_BIN_DIR) / "tevorin-cli-pdf",
                               programDir / "tevorin-cli-pdf");
  }

  CliRun run(const std::string& args, const std::string& shell = "") const {
    return runInOutputDir("pdf " + args, shell);
  }

  std::filesystem::path output = outputDir / "calendar.pdf";
};

TEST_F(CliPdfTest, AKnownMonthReadsBack) {
  const CliRun result =
      run("--month 12 --year 2026 --months 1 --out calendar.pdf --clock --more-days " +
          std::string(kNewYork));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err,
            "Starting to generate...\n1 of 1 months was generated\n"
            "Generating process done\n");
  const std::string text = textOf(output);
  EXPECT_THAT(text, HasSubstr("December 2026"));
  EXPECT_THAT(text, HasSubstr("Kislev-Tevet 5787"));
  EXPECT_THAT(text, HasSubstr("Manhattan, New York, United States - clock time; candles 18 "
                              "minutes before sunset, Havdalah at nightfall"));
  const std::set<std::string> words = wordsOf(text);
  for (const char* weekday :
       {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"})
    EXPECT_TRUE(words.contains(weekday)) << weekday;
  for (int day = 1; day <= 31; ++day) EXPECT_TRUE(words.contains(std::to_string(day))) << day;
  // 1 December is 21 Kislev, and Kislev has 30 days in 5787.
  for (int day = 21; day <= 30; ++day)
    EXPECT_THAT(text, HasSubstr("Kislev " + std::to_string(day) + "\n"));
  for (int day = 1; day <= 21; ++day)
    EXPECT_THAT(text, HasSubstr("Tevet " + std::to_string(day) + "\n"));
  EXPECT_THAT(text, HasSubstr("Erev Chanukah"));
  EXPECT_THAT(text, HasSubstr("Tzom Tevet"));
  EXPECT_THAT(text, HasSubstr("Vayeshev"));
  // The times candles gives.
  const CliRun candles = testing::runCli("candles 2026-12-04 2026-12-05 " + std::string(kNewYork));
  ASSERT_EQ(candles.exitCode, 0);
  const std::vector<std::string> lines = testing::lines(candles.out);
  ASSERT_EQ(lines.size(), 2u);
  const std::string candleTime = lines[0].substr(lines[0].rfind('\t') + 1);
  const std::string havdalahTime = lines[1].substr(lines[1].rfind('\t') + 1);
  EXPECT_THAT(text, HasSubstr("Candles " + candleTime + "\n"));
  EXPECT_THAT(text, HasSubstr("Havdalah " + havdalahTime + "\n"));

  const std::string info = infoOf(output);
  EXPECT_THAT(info, HasSubstr("\nPages:           1\n"));
  EXPECT_THAT(info, HasSubstr("\nPage size:       842 x 595 pts (A4)\n"));
}

TEST_F(CliPdfTest, APageAMonthOnThePaperChosen) {
  const struct {
    std::string options;
    std::string pages;
    std::string size;
  } cases[] = {
      {"--month 11 --year 2026 --months 14", "14", "842 x 595 pts (A4)"},
      {"--month 1 --year 2027 --months 2 --paper letter", "2", "792 x 612 pts (letter)"},
      {"--month 1 --year 2027 --months 1 --paper a4", "1", "842 x 595 pts (A4)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    ASSERT_EQ(run(c.options + " --out calendar.pdf").exitCode, 0);
    const std::string info = infoOf(output);
    EXPECT_THAT(info, HasSubstr("\nPages:           " + c.pages + "\n"));
    EXPECT_THAT(info, HasSubstr("\nPage size:       " + c.size + "\n"));
  }
  // Each page its own month, in order.
  const std::string text = textOf(output);
  EXPECT_THAT(text, HasSubstr("January 2027"));
  EXPECT_THAT(text, Not(HasSubstr("February 2027")));
}

TEST_F(CliPdfTest, AThousandMonthsAreAThousandPages) {
  const CliRun result = run("--month 1 --year 2000 --months 1000 --out calendar.pdf");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(result.err, EndsWith("1000 of 1000 months was generated\nGenerating process done\n"));
  EXPECT_THAT(infoOf(output), HasSubstr("\nPages:           1000\n"));
}

// Fonts embedded, and lines and text drawn as vectors: no picture of the page.
TEST_F(CliPdfTest, EveryFontIsEmbeddedAndThePageHoldsNoPicture) {
  ASSERT_EQ(run("--month 4 --year 2027 --months 1 --out calendar.pdf --hebrew").exitCode, 0);
  const std::vector<std::string> rows =
      testing::lines(outputOf("pdffonts '" + output.string() + "'"));
  // Two heading lines, then a font a line, its "emb" column yes.
  ASSERT_GT(rows.size(), 2u);
  for (std::size_t i = 2; i < rows.size(); ++i)
    EXPECT_TRUE(std::regex_search(rows[i], std::regex(" yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+$")))
        << rows[i];
  // pdfimages lists its two heading lines only.
  EXPECT_EQ(testing::lines(outputOf("pdfimages -list '" + output.string() + "'")).size(), 2u);
}

TEST_F(CliPdfTest, HebrewLettersAreTextInTheirOrder) {
  ASSERT_EQ(
      run("--month 12 --year 2026 --months 1 --out calendar.pdf --hebrew --more-days").exitCode, 0);
  const std::string text = textOf(output);
  EXPECT_THAT(text, HasSubstr("כסלו-טבת תשפ״ז"));
  EXPECT_THAT(text, HasSubstr("כ״ה כסלו\nחנוכה\nשבת מברכים חודש טבת"));
  EXPECT_THAT(text, HasSubstr("וישב"));
}

// The chosen daily learning is a line of every day's cell, as the month page's box has it.
TEST_F(CliPdfTest, TheDailyLearningIsInEveryCell) {
  ASSERT_EQ(
      run("--month 12 --year 2026 --months 1 --out calendar.pdf --learning daf-yomi").exitCode, 0);
  const std::string text = textOf(output);
  std::size_t lines = 0;
  for (std::size_t at = text.find("Daf: "); at != std::string::npos;
       at = text.find("Daf: ", at + 1))
    ++lines;
  EXPECT_EQ(lines, 31u);
}

// The year page: the Saturdays and festivals of twelve months in one table on one page, with the
// times candles gives.
TEST_F(CliPdfTest, AYearOnOnePage) {
  const CliRun result =
      run("--month 1 --year 2027 --months 12 --out calendar.pdf --year-page "
          "--clock " +
          std::string(kNewYork));
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.err,
            "Starting to generate...\n12 of 12 months was generated\n"
            "Generating process done\n");
  EXPECT_THAT(infoOf(output), HasSubstr("\nPages:           1\n"));
  const std::string text = textOf(output);
  EXPECT_THAT(text, HasSubstr("January 2027 - December 2027"));
  for (const char* name : {"Shemot", "Rosh Hashanah", "Yom Kippur", "Shavuot", "Vayeshev"})
    EXPECT_THAT(text, HasSubstr(name));
  // Yom Kippur's candles on its eve and its Havdalah, as candles gives them.
  const CliRun candles = testing::runCli("candles 2027-10-10 2027-10-11 " + std::string(kNewYork));
  const std::vector<std::string> lines = testing::lines(candles.out);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& line : lines)
    EXPECT_THAT(text, HasSubstr(line.substr(line.rfind('\t') + 1)));
  // Twenty-four months are two pages; without the place's clock there are no times to show.
  ASSERT_EQ(run("--month 1 --year 2027 --months 24 --out calendar.pdf --year-page --clock " +
                std::string(kNewYork))
                .exitCode,
            0);
  EXPECT_THAT(infoOf(output), HasSubstr("\nPages:           2\n"));
  const CliRun refused = run("--month 1 --year 2027 --months 12 --out other.pdf --year-page");
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(testing::beforeUsage(refused.err, "pdf"),
            "tevorin-cli pdf: --year-page needs --clock and the place's time zone: candle "
            "lighting and Havdalah are given in clock time\n");
  EXPECT_FALSE(std::filesystem::exists(outputDir / "other.pdf"));
}

// A day with more than its cell holds keeps all of it: the rest is numbered at the page's foot.
TEST_F(CliPdfTest, WhatACellCannotHoldGoesOnAtTheFoot) {
  std::string dates;
  for (int i = 1; i <= 30; ++i)
    dates += "Yahrzeit; Person number " + std::to_string(i) + "; 2000-03-07\n";
  writeFile(outputDir / "dates.txt", dates);
  const CliRun result =
      run("--month 3 --year 2027 --months 1 --out calendar.pdf --dates dates.txt");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The foot's lines break where the page's width ends.
  const std::string text = std::regex_replace(textOf(output), std::regex("\\s+"), " ");
  EXPECT_THAT(text, HasSubstr("(1) continued below"));
  EXPECT_THAT(text, HasSubstr("(1) March 9: Yahrzeit: Person number 11;"));
  for (int i = 1; i <= 30; ++i)
    EXPECT_TRUE(std::regex_search(
        text, std::regex("Yahrzeit: Person number " + std::to_string(i) + "[; ]")))
        << i;
}

TEST_F(CliPdfTest, FailuresLeaveNoDocument) {
  const std::string missingFolder = (outputDir / "missing" / "calendar.pdf").string();
  const struct {
    std::string args;
    int status;
    std::string err;
  } cases[] = {
      {"--month 13 --year 2026 --months 1 --out calendar.pdf", 2,
       "tevorin-cli pdf: --month: '13' is outside 1..12\n"},
      {"--month 1 --year 20x6 --months 1 --out calendar.pdf", 2,
       "tevorin-cli pdf: --year: '20x6' is not a valid integer value\n"},
      {"--month 1 --year 10000 --months 1 --out calendar.pdf", 2,
       "tevorin-cli pdf: Year out of range: the months must lie within the years 1..9999\n"},
      {"--month 1 --year 2026 --months 0 --out calendar.pdf", 2,
       "tevorin-cli pdf: --months: '0' is outside 1..1000\n"},
      {"--month 1 --year 2026 --months 1001 --out calendar.pdf", 2,
       "tevorin-cli pdf: --months: '1001' is outside 1..1000\n"},
      {"--month 1 --year 2026 --months 1 --out -", 2,
       "tevorin-cli pdf: --out: '-' is stdout, but a PDF document is written to a file, whole "
       "or not at all\n"},
      {"--month 1 --year 2026 --months 1 --out calendar.pdf --candle-minutes 20", 2,
       "tevorin-cli pdf: --candle-minutes and --havdalah-minutes need --clock: candle lighting "
       "and Havdalah are given in clock time\n"},
      {"--month 1 --year 2026 --months 1 --out '" + (programDir / "locco.dat").string() + "'", 2,
       "tevorin-cli pdf: --out: Bad filename or path '" + (programDir / "locco.dat").string() +
           "'\n"},
      {"--month 1 --year 2026 --months 1 --out " + missingFolder, 1,
       "tevorin-cli pdf: Cannot create file '" + missingFolder + "': No such file or directory\n"},
      {"--month 1 --year 2026 --months 1 --out '" + outputDir.string() + "'", 1,
       "tevorin-cli pdf: Cannot create file '" + outputDir.string() + "': Is a directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const CliRun result = run(c.args);
    EXPECT_EQ(result.exitCode, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(c.status == 2 ? testing::beforeUsage(result.err, "pdf") : result.err, c.err);
    EXPECT_TRUE(folderEntries(outputDir).empty());
  }
}

// A disk that fills up half-way (here a limit on file size) must not cost the earlier document.
TEST_F(CliPdfTest, WriteFailureHalfWayKeepsTheEarlierDocument) {
  writeFile(output, "an earlier calendar");
  const CliRun result =
      run("--month 1 --year 2007 --months 60 --out calendar.pdf", "trap '' XFSZ; ulimit -f 40; ");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_THAT(result.err, EndsWith("tevorin-cli pdf: Cannot write file '" + output.string() +
                                   "': File too large\n"));
  EXPECT_THAT(result.err, Not(HasSubstr("Generating process done")));
  EXPECT_EQ(readFile(output), "an earlier calendar");
  EXPECT_EQ(folderEntries(outputDir), std::set<std::string>{"calendar.pdf"});
}

// Installed, the writer lies in a folder of its own and the place files in ../share/tevorin/: it
// reads them where tevorin-cli found them.
TEST(CliPdf, TheInstalledWriterReadsThePlaceFilesTevorinCliFound) {
  const testing::ScratchFolder scratch;
  const std::filesystem::path bin = scratch.path() / "usr" / "bin";
  const std::filesystem::path writerDir = (bin / TEVORIN_PDF_WRITER_DIR).lexically_normal();
  const std::filesystem::path data = scratch.path() / "usr" / "share" / "tevorin";
  for (const auto& folder : {bin, writerDir, data}) std::filesystem::create_directories(folder);
  testing::copyBuiltCli(bin);
  std::filesystem::copy_file(std::filesystem::path(TEVORIN_BIN_DIR) / "tevorin-cli-pdf",
                             writerDir / "tevorin-cli-pdf");
  testing::copyShippedPlaces(data);
  const std::filesystem::path output = scratch.path() / "calendar.pdf";
  const CliRun result = testing::runCli(
      "pdf --month 12 --year 2026 --months 1 --out '" + output.string() + "' " + kNewYork, bin);
  EXPECT_EQ(result.exitCode, 0) << result.err;
  EXPECT_THAT(textOf(output), HasSubstr("Manhattan, New York, United States - standard time"));
}

// No display: the writer draws on Qt's offscreen platform, and Qt's notes stay off the log.
TEST_F(CliPdfTest, NeedsNoDisplay) {
  const CliRun result = run("--month 1 --year 2027 --months 1 --out calendar.pdf",
                            "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "
                            "-u XDG_RUNTIME_DIR ");
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(result.err,
            "Starting to generate...\n1 of 1 months was generated\n"
            "Generating process done\n");
  EXPECT_THAT(infoOf(output), HasSubstr("\nPages:           1\n"));
}

}  // namespace
}  // namespace tevorin
