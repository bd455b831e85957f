// The packaging texts against the program: its version, its web address and its licence, which a
// release changes in one place and these files must follow.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>

#include "common/product.h"
#include "tests/support/scratch_folder.h"

namespace tevorin {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::filesystem::path kSourceDir = TEVORIN_SOURCE_DIR;

std::string sourceFile(const char* path) {
  return testing::readFile(kSourceDir / path);
}

// The upstream tarball leaves debian/ out; a git checkout and a Debian source package have it.
class DebianPackageTexts : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(kSourceDir / "debian" / "control"))
      GTEST_SKIP() << "no debian/ beside the sources";
  }
};

TEST(PackageTexts, TheChangeLogBeginsWithTheProgramsVersion) {
  EXPECT_THAT(sourceFile("data/desktop/changelog"),
              StartsWith("tevorin (" + std::string(kVersion) + ") "));
}

// The copyright file's Expat paragraph is LICENSE's permission notice, indented, with "." for the
// blank lines.
TEST(PackageTexts, TheCopyrightFileCarriesTheLicenceAndTheWebAddress) {
  const std::string licence = sourceFile("LICENSE");
  const std::size_t start = licence.find("Permission is hereby granted");
  ASSERT_NE(start, std::string::npos);
  std::string paragraph = "License: Expat\n";
  std::size_t line = start;
  while (line < licence.size()) {
    const std::size_t end = licence.find('\n', line);
    const std::string text = licence.substr(line, end - line);
    paragraph += text.empty() ? " .\n" : " " + text + "\n";
    line = end == std::string::npos ? end : end + 1;
  }
  while (paragraph.ends_with(" .\n")) paragraph.resize(paragraph.size() - 3);
  const std::string copyright = sourceFile("data/desktop/copyright");
  EXPECT_THAT(copyright, HasSubstr("\n" + paragraph + "\n"));
  EXPECT_THAT(copyright, HasSubstr("\nSource: " + std::string(kProductWebPage) + "\n"));
}

TEST_F(DebianPackageTexts, FollowTheProgramAndTheUpstreamFiles) {
  EXPECT_THAT(sourceFile("debian/changelog"),
              StartsWith("tevorin (" + std::string(kVersion) + "-"));
  EXPECT_THAT(sourceFile("debian/control"),
              HasSubstr("\nHomepage: " + std::string(kProductWebPage) + "\n"));
  EXPECT_EQ(sourceFile("debian/copyright"), sourceFile("data/desktop/copyright"));
}

}  // namespace
}  // namespace tevorin
