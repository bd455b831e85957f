// The window's language of this run, set once at the start.
#include "ui/shown_language.h"

#include "common/window_words.h"

namespace tevorin {

namespace {

Language& current() {
  static Language language = Language::English;
  return language;
}

}  // namespace

Language shownLanguage() {
  return current();
}

void setShownLanguage(Language language) {
  current() = language;
}

NameForm shownNameForm(NameForm chosen) {
  return shownLanguage() == Language::Hebrew ? NameForm::Hebrew : chosen;
}

QString shownText(std::string_view english) {
  const std::string_view text = wordsIn(english, shownLanguage());
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tevorin
