// The window's language from the locale variables and the user's choice.
#include "common/interface_language.h"

#include <gtest/gtest.h>

namespace tevorin {
namespace {

// Each case sets only some of the four locale variables and leaves the rest empty; for example,
// {.language = "fr:he:en", .lang = "en_US.UTF-8"} skips "fr" because the window does not speak it,
// and stops at "he", giving Hebrew. Only a "he" or "iw" code gives Hebrew: "hr_HR.UTF-8" and
// "hebrew" stay English.
TEST(InterfaceLanguage, TheDesktopsLanguageFollowsTheLocaleVariables) {
  const struct {
    LocaleVariables variables;
    Language expected;
  } cases[] = {
      {{}, Language::English},
      {{.lang = "he_IL.UTF-8"}, Language::Hebrew},
      {{.lang = "he"}, Language::Hebrew},
      {{.lang = "iw_IL"}, Language::Hebrew},
      {{.lang = "hr_HR.UTF-8"}, Language::English},
      {{.lang = "hebrew"}, Language::English},
      {{.lang = "en_US.UTF-8"}, Language::English},
      {{.lang = "C"}, Language::English},
      {{.lang = "C.UTF-8"}, Language::English},
      {{.lang = "POSIX"}, Language::English},
      // The first set of LC_ALL, LC_MESSAGES and LANG is the locale.
      {{.lcMessages = "he_IL.UTF-8", .lang = "en_US.UTF-8"}, Language::Hebrew},
      {{.lcMessages = "en_US.UTF-8", .lang = "he_IL.UTF-8"}, Language::English},
      {{.lcAll = "C", .lcMessages = "he_IL.UTF-8"}, Language::English},
      {{.lcAll = "he_IL.UTF-8", .lcMessages = "C"}, Language::Hebrew},
      // LANGUAGE's first entry the window speaks wins; one with none of them leaves English.
      {{.language = "he", .lang = "en_US.UTF-8"}, Language::Hebrew},
      {{.language = "fr:he:en", .lang = "en_US.UTF-8"}, Language::Hebrew},
      {{.language = "en:he", .lang = "he_IL.UTF-8"}, Language::English},
      {{.language = "fr_FR:de", .lang = "he_IL.UTF-8"}, Language::English},
      {{.language = "::he_IL", .lang = "en_US.UTF-8"}, Language::Hebrew},
      // Under the C locale gettext ignores LANGUAGE.
      {{.language = "he", .lang = "C"}, Language::English},
      {{.language = "he"}, Language::English},
  };
  // The four variables are joined with "|" in the order language, LC_ALL, LC_MESSAGES, LANG, so a
  // failing case shows which one decided it.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.variables.language) + "|" + std::string(c.variables.lcAll) + "|" +
                 std::string(c.variables.lcMessages) + "|" + std::string(c.variables.lang));
    // desktopLanguage takes the variables as values rather than reading the environment, so each
    // case runs without touching the process's own locale.
    EXPECT_EQ(desktopLanguage(c.variables), c.expected);
  }
}

// Both desktop languages are tried, so an explicit choice is shown to win whether it agrees with
// the desktop or not, while System always passes the desktop's language through.
TEST(InterfaceLanguage, AChoiceOtherThanTheDesktopsOverridesIt) {
  for (const Language desktop : {Language::English, Language::Hebrew}) {
    EXPECT_EQ(chosenLanguage(LanguageChoice::System, desktop), desktop);
    EXPECT_EQ(chosenLanguage(LanguageChoice::English, desktop), Language::English);
    EXPECT_EQ(chosenLanguage(LanguageChoice::Hebrew, desktop), Language::Hebrew);
  }
}

// Every choice must survive a trip through its key and back. An unknown key such as "He", or an
// empty one, gives nullopt rather than a default choice.
TEST(InterfaceLanguage, TheChoicesKeysReadBack) {
  for (const LanguageChoice choice :
       {LanguageChoice::System, LanguageChoice::English, LanguageChoice::Hebrew})
    EXPECT_EQ(languageChoiceOfKey(languageChoiceKey(choice)), choice);
  EXPECT_EQ(languageChoiceOfKey("He"), std::nullopt);
  EXPECT_EQ(languageChoiceOfKey(""), std::nullopt);
}

}  // namespace
}  // namespace tevorin
