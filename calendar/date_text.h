#pragma once

// The Hebrew date of a day as the program writes it in every view and output.

#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

// "11 Tevet 5767": day, month, year, as the detail line, the tray, the command line and the
// calendar file give it ("Adar I" and "Adar II" in a leap year).
std::string hebrewDateText(const CalendarDay& day);

// "Tevet 11": month first, as a day box and a document's cell give it.
std::string hebrewMonthDayText(const CalendarDay& day);

}  // namespace tevorin
