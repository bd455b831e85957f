// Installing the program's and Qt's translations for the window's language.
#include "app/interface_translation.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <cstdlib>
#include <exception>

#include "settings/settings.h"
#include "settings/settings_file.h"
#include "ui/shown_language.h"

namespace tevorin {

namespace {

// An unset variable comes back as an empty view, so desktopLanguage cannot tell it from one set to
// nothing.
std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

// The variables are handed over as LANGUAGE, LC_ALL, LC_MESSAGES, LANG; desktopLanguage decides
// how that order is weighed.
Language desktopLanguageOfEnvironment() {
  return desktopLanguage(
      {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")});
}

Language startLanguage(const SettingsLocation& settings) {
  LanguageChoice choice = LanguageChoice::System;
  // Any std::exception from reading or parsing keeps System, so the desktop decides; nothing is
  // reported here, as the window reads the file again.
  try {
    choice = readSettings(SettingsFile::read(settings.readFrom))
                 .values.language.value_or(LanguageChoice::System);
  } catch (const std::exception&) {
  }
  return chosenLanguage(choice, desktopLanguageOfEnvironment());
}

InterfaceTranslation::InterfaceTranslation(Language language) {
  // program_ stays null, which tells the destructor there is nothing to undo.
  if (language == Language::English) return;
  program_ = std::make_unique<QTranslator>();
  // A failed load only skips installing; the direction still turns right to left below.
  if (program_->load(QStringLiteral(":/i18n/tevorin_he.qm")))
    QCoreApplication::installTranslator(program_.get());
  // Qt's own dialogs and buttons; without Debian's translations package they stay English.
  qt_ = std::make_unique<QTranslator>();
  if (qt_->load(QStringLiteral("qtbase_he"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt_.get());
  QGuiApplication::setLayoutDirection(Qt::RightToLeft);
  setShownLanguage(language);
}

InterfaceTranslation::~InterfaceTranslation() {
  if (!program_) return;
  QCoreApplication::removeTranslator(program_.get());
  QCoreApplication::removeTranslator(qt_.get());
  // The direction goes back to left to right, not to whatever it was before.
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
  setShownLanguage(Language::English);
}

}  // namespace tevorin
