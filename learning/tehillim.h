#pragma once

// The Psalms divided over the days of the Hebrew month.

#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

// Appends the day's psalms ("Psalms 55-59", "Psalms 119:97-176"); every day has some.
void appendTehillim(std::string& out, const CalendarDay& day, bool hebrew);

}  // namespace tevorin
