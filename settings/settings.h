#pragma once

// The choices the program keeps from one run to the next, as one typed value, and how it is read
// from and written to the settings file: each section and key is named once, in settings.cpp.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calendar/rules.h"
#include "common/interface_language.h"
#include "learning/learning_cycles.h"
#include "settings/settings_file.h"
#include "settings/window_placement.h"
#include "times/reminders.h"

namespace tevorin {

// The Generate page's fields, as their texts: the page corrects them as it does the user's typing.
struct GenerateChoices {
  std::string month = "1";  // 1..12
  std::string year = "2007";
  std::string monthCount = "1";
  std::string path = "calendar.html";
};

// How the times are shown: the sun times' clock, and the minutes of candle lighting, Havdalah and
// the notification area's reminder.
struct TimesChoice {
  // Standard (winter) time all year unless the user chose the place's clock time.
  bool clockTime = false;
  // Before sunset, 0..kMostCandleMinutes; none follows the custom of the chosen place.
  std::optional<int32_t> candleMinutes;
  int32_t havdalahMinutes = 0;  // one of kHavdalahMinuteChoices; 0 is nightfall
  int32_t reminderMinutes = kDefaultReminderMinutes;  // 0 for no reminder
  // The key of the last reminder given, so that none is given twice, also after a restart.
  std::string lastReminder;

  bool operator==(const TimesChoice&) const = default;
};

// The longest lead of a reminder: a day.
inline constexpr int32_t kMostReminderMinutes = 24 * 60;

struct Settings {
  // The chosen place's line in the place files; none leaves the stored choice as it is (no place
  // could be loaded this run).
  std::optional<int32_t> placeIndex;
  GenerateChoices generate;
  // The month page's month (1..12 once the page has corrected it) and year (1600..2500).
  int32_t month = 2;
  int32_t year = 2007;
  Rules rules;
  // The daily learning cycles the month page, the notification area and the documents carry.
  LearningCycles learning;
  TimesChoice times;
  // None until the user moves, sizes or maximises the window: it then opens at its least size,
  // centred.
  std::optional<WindowPlacement> window;
  // The window's language as the user chose it on the about page; none until then, which follows
  // the desktop's.
  std::optional<LanguageChoice> language;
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
