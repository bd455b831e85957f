#pragma once

// The names of a day as its rules' name form shows them: the engine's lookups give the Sephardi or
// Ashkenazi text, and the Hebrew form shows the Hebrew one of the Sephardi text.

#include <optional>
#include <string_view>

#include "calendar/calendar_day.h"
#include "calendar/rules.h"

namespace tevorin {

// A name the engine gave for a day of that form: with NameForm::Hebrew its Hebrew text (the name
// itself where none is known), else the name as it is.
std::string_view nameInForm(std::string_view name, NameForm form);

// holidayName and weeklyPortion of the day, in the day's name form.
std::optional<std::string_view> shownHolidayName(const CalendarDay& day);
std::optional<std::string_view> shownWeeklyPortion(const CalendarDay& day);

}  // namespace tevorin
