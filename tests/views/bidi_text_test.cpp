// The direction of a text by its first letter, and its Hebrew runs isolated.
#include "views/bidi_text.h"

#include <gtest/gtest.h>

namespace tevorin {
namespace {

constexpr const char* kRli = "\u2067";
constexpr const char* kLri = "\u2066";
constexpr const char* kPdi = "\u2069";

TEST(BidiText, TheFirstLetterGivesTheDirectionAndHebrewRunsAreIsolated) {
  struct Row {
    const char* text;
    bool rightToLeft;
    std::string isolated;
  };
  const Row rows[] = {
      {"14 Adar 5767", false, "14 Adar 5767"},
      {"", false, ""},
      {"5:56/17:41", false, "5:56/17:41"},
      {"Zürich", false, "Zürich"},
      {"כ״ה כסלו תשפ״ז", true, std::string(kRli) + "כ״ה כסלו תשפ״ז" + kPdi},
      // Digits and punctuation before the first letter do not count.
      {"15 - ל״ג בעומר", true, std::string(kRli) + "15 - ל״ג בעומר" + kPdi},
      {"יארצייט: Miriam", true, std::string(kRli) + "יארצייט: Miriam" + kPdi},
      // English that holds a Hebrew name keeps its own direction inside the isolate.
      {"Yahrzeit: משה", false, std::string(kLri) + "Yahrzeit: משה" + kPdi},
      {"ليلى", true, std::string(kRli) + "ليلى" + kPdi},
      // A right-to-left mark turns the neutrals beside it as a Hebrew letter does.
      {"Yahrzeit: Dan\u200F", false, std::string(kLri) + "Yahrzeit: Dan\u200F" + kPdi},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(isRightToLeft(row.text), row.rightToLeft);
    EXPECT_EQ(isolatedText(row.text), row.isolated);
  }
}

}  // namespace
}  // namespace tevorin
