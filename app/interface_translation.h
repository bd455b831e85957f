#pragma once

// The window's language for the run: chosen in the settings or the desktop's, installed before the
// window is built.

#include <QTranslator>
#include <memory>

#include "common/interface_language.h"
#include "settings/settings_location.h"

namespace tevorin {

// The desktop's language, from this process's locale variables.
Language desktopLanguageOfEnvironment();

// The language the settings file chooses, or the desktop's; a file that cannot be read or a choice
// that cannot be used follows the desktop (the window reports those faults when it reads it).
Language startLanguage(const SettingsLocation& settings);

// While it exists, the application speaks the language: the program's translation and Qt's own
// are installed and the layout runs right to left for Hebrew. English installs nothing and leaves
// the direction as it is. Made before the window, as texts are translated when controls are made.
class InterfaceTranslation {
 public:
  explicit InterfaceTranslation(Language language);
  ~InterfaceTranslation();
  InterfaceTranslation(const InterfaceTranslation&) = delete;
  InterfaceTranslation& operator=(const InterfaceTranslation&) = delete;

 private:
  std::unique_ptr<QTranslator> program_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace tevorin
