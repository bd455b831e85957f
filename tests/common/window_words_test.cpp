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

// The engine's messages reach a Hebrew window's box in Hebrew, form by form and line by line, with
// what they quote kept; what no form matches stays as the engine said it.
TEST(WindowWords, EngineMessagesAreTranslatedByTheirForms) {
  const struct {
    std::string_view english;
    std::string expected;
  } cases[] = {
      {"'x' is not a valid integer value", "\u200f'\u2068x\u2069' אינו מספר שלם"},
      {"Cannot write file '/home/a/tvrn.ini': Permission denied",
       "לא ניתן לכתוב את הקובץ '\u2068/home/a/tvrn.ini\u2069': אין הרשאה"},
      // A message inside a message, and a reason the catalogue lacks.
      {"The choices of this run were not saved. Cannot create folder '/x': Bad luck",
       "הבחירות של הפעלה זו לא נשמרו. לא ניתן ליצור את התיקייה '\u2068/x\u2069': Bad luck"},
      // Two settings faults, one a line each.
      {"/a/tvrn.ini: [CHMonth] Year=abc is not a year from 1600 to 2500; 2007 is used instead\n"
       "/a/tvrn.ini: [Times] CandleMinutes=x is not a whole number from 0 to 90; the place's "
       "custom is used instead",
       "\u2068/a/tvrn.ini\u2069: [CHMonth] Year=\u2068abc\u2069 הוא אינו שנה מ-1600 עד 2500; "
       "במקומו נלקח 2007\n"
       "\u2068/a/tvrn.ini\u2069: [Times] CandleMinutes=\u2068x\u2069 הוא אינו מספר שלם מ-0 עד "
       "90; במקומו נלקח מנהג המקום"},
      {"12 of 24 months was generated", "נוצרו 12 מתוך 24 חודשים"},
      {"Something new went wrong", "Something new went wrong"},
      {"", ""},
  };
  // A line of many separators the settings fault's form looks for ends the search unmatched.
  std::string crowded;
  for (int i = 0; i < 2000; ++i) crowded += ": [] = is ; ";
  EXPECT_EQ(messageIn(crowded, Language::Hebrew), crowded);
  for (const auto& c : cases) {
    EXPECT_EQ(messageIn(c.english, Language::Hebrew), c.expected) << c.english;
    EXPECT_EQ(messageIn(c.english, Language::English), c.english);
  }
}

}  // namespace
}  // namespace tevorin
