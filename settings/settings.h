#pragma once

// The choices the program keeps from one run to the next, as one typed value, and how it is read
// from and written to the settings file: each section and key is named once, in settings.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/rules.h"
#include "settings/settings_file.h"

namespace tevorin {

// The Generate page's fields, as their texts: the page corrects them as it does the user's typing.
struct GenerateChoices {
  std::string month = "1";  // 1..12
  std::string year = "2007";
  std::string monthCount = "1";
  std::string path = "calendar.html";
};

struct Settings {
  // The chosen place's line in the place files; none leaves the stored choice as it is (no place
  // could be loaded this run).
  std::optional<int32_t> placeIndex;
  GenerateChoices generate;
  // The month page's month (1..12 once the page has corrected it) and year (1600..2500).
  int32_t month = 2;
  int32_t year = 2007;
  Rules rules;
};

// What a settings file gave: the values to use, and one line for each stored value that could not
// be used, naming its section and key; its default stands in for it.
struct SettingsRead {
  Settings values;
  std::vector<std::string> faults;
};

// The defaults for what the file lacks; a value that is not what its key holds is a fault.
SettingsRead readSettings(const SettingsFile& file);

// Puts every value into the file in the order of its keys, keeping what else the file holds.
void storeSettings(const Settings& settings, SettingsFile& file);

}  // namespace tevorin
