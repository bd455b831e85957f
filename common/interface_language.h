#pragma once

// The language of the window's texts: the user's choice, and the desktop's language that the
// choice "system" follows, found from the locale variables as gettext reads them.

#include <optional>
#include <string_view>

namespace tevorin {

// The languages the window speaks.
enum class Language { English, Hebrew };

// What the user chose: the desktop's language, or one of the window's own.
enum class LanguageChoice { System, English, Hebrew };

// The locale variables that name the desktop's language; an unset one is empty.
struct LocaleVariables {
  std::string_view language;  // LANGUAGE, a list such as "he:en"
  std::string_view lcAll;
  std::string_view lcMessages;
  std::string_view lang;
};

// The locale (the first set of LC_ALL, LC_MESSAGES and LANG) and LANGUAGE's list decide: Hebrew
// when LANGUAGE's first entry the window speaks, or without LANGUAGE the locale, names Hebrew
// ("he", "he_IL.UTF-8", or the older code "iw"); English otherwise, and always with the "C" or
// "POSIX" locale, where gettext ignores LANGUAGE.
Language desktopLanguage(const LocaleVariables& variables);

// The language the choice gives on a desktop of that language.
Language chosenLanguage(LanguageChoice choice, Language desktop);

// "system", "en", "he" as the settings file keeps them, and back; none for another text.
std::string_view languageChoiceKey(LanguageChoice choice);
std::optional<LanguageChoice> languageChoiceOfKey(std::string_view key);

}  // namespace tevorin
