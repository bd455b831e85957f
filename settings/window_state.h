#pragma once

// What the window shows, as one value: the pages draw from it and report the user's choices, and
// the window alone changes it.

#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/my_dates.h"
#include "calendar/rules.h"
#include "settings/places.h"
#include "settings/settings.h"

namespace tevorin {

struct WindowState {
  // The chosen place; the place of no line when none could be loaded.
  Place place = noPlace();
  Rules rules;
  // The daily learning cycles the month page and the notification area show; none unless chosen.
  LearningCycles learning;
  TimesChoice times;
  // The window's language as the user chose it; none until then.
  std::optional<LanguageChoice> language;
  // The entries of the user's dates file, as the dates page keeps them.
  std::vector<DateEntry> myDates;
  // The month the month page shows: 1..12, and its year.
  int32_t month = 2;
  int32_t year = 2007;
};

}  // namespace tevorin
