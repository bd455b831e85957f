// The window's language from the user's choice and the locale variables, after gettext's rules
// for LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
#include "common/interface_language.h"

namespace tevorin {

namespace {

// "he_IL.UTF-8", "he", "iw_IL": the language code before the territory, codeset and modifier.
std::string_view languageCode(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@"));
}

std::optional<Language> languageOf(std::string_view locale) {
  const std::string_view code = languageCode(locale);
  if (code == "he" || code == "iw") return Language::Hebrew;
  if (code == "en") return Language::English;
  return std::nullopt;
}

bool isPlainLocale(std::string_view locale) {
  return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.");
}

}  // namespace

Language desktopLanguage(const LocaleVariables& variables) {
  std::string_view locale = variables.lcAll;
  if (locale.empty()) locale = variables.lcMessages;
  if (locale.empty()) locale = variables.lang;
  if (isPlainLocale(locale)) return Language::English;
  // LANGUAGE lists the user's languages by preference: the first the window speaks wins, and one
  // that lists none of them leaves the texts untranslated, as gettext does.
  if (variables.language.empty()) return languageOf(locale).value_or(Language::English);
  std::string_view list = variables.language;
  while (!list.empty()) {
    const size_t colon = list.find(':');
    if (const auto language = languageOf(list.substr(0, colon))) return *language;
    list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
  }
  return Language::English;
}

Language chosenLanguage(LanguageChoice choice, Language desktop) {
  switch (choice) {
    case LanguageChoice::English:
      return Language::English;
    case LanguageChoice::Hebrew:
      return Language::Hebrew;
    case LanguageChoice::System:
      break;
  }
  return desktop;
}

std::string_view languageChoiceKey(LanguageChoice choice) {
  switch (choice) {
    case LanguageChoice::English:
      return "en";
    case LanguageChoice::Hebrew:
      return "he";
    case LanguageChoice::System:
      break;
  }
  return "system";
}

std::optional<LanguageChoice> languageChoiceOfKey(std::string_view key) {
  for (const LanguageChoice choice :
       {LanguageChoice::System, LanguageChoice::English, LanguageChoice::Hebrew}) {
    if (key == languageChoiceKey(choice)) return choice;
  }
  return std::nullopt;
}

}  // namespace tevorin
