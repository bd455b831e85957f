// The window's catalogue of the engine's words: English stays as it is, Hebrew is looked up, and
// a sentence's arguments take their places in either language.
#include "common/window_words.h"

#include <gtest/gtest.h>

namespace tevorin {
namespace {

TEST(WindowWords, HebrewIsLookedUpAndEnglishStays) {
  EXPECT_EQ(wordsIn("Candle lighting", Language::Hebrew), "הדלקת נרות");
  EXPECT_EQ(wordsIn("Candle lighting", Language::English), "Candle lighting");
  // What the catalogue lacks stays English, as the engine gave it.
  EXPECT_EQ(wordsIn("Shavuot", Language::Hebrew), "Shavuot");
}

TEST(WindowWords, ArgumentsTakeTheirPlacesInTheSentence) {
  const struct {
    std::string_view english;
    Language language;
    std::initializer_list<std::string_view> arguments;
    std::string expected;
  } cases[] = {
      {"%1 in %2 minutes", Language::English, {"Havdalah", "5"}, "Havdalah in 5 minutes"},
      {"%1 in %2 minutes", Language::Hebrew, {"הבדלה", "5"}, "הבדלה בעוד 5 דקות"},
      {"At %1 in %2", Language::Hebrew, {"9:05", "Paris"}, "בשעה 9:05, Paris"},
      // An argument's own "%2" is not filled in again.
      {"At %1 in %2", Language::English, {"%2", "x"}, "At %2 in x"},
      // A number without its argument stays as written.
      {"At %1 in %2", Language::English, {"9:05"}, "At 9:05 in %2"},
      {"100%", Language::English, {}, "100%"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sentenceIn(c.english, c.language, c.arguments), c.expected) << c.english;
}

}  // namespace
}  // namespace tevorin
