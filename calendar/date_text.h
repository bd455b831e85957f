#pragma once

// The dates of a day as the program writes them in every view and output.

#include <cstdint>
#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

// "11 Tevet 5767": day, month, year, as the detail line, the tray, the command line and the
// calendar file give it ("Adar I" and "Adar II" in a leap year); with NameForm::Hebrew in Hebrew
// letters, "י״א טבת תשס״ז".
std::string hebrewDateText(const CalendarDay& day);
std::string hebrewDateText(const HebrewDate& date, NameForm form);
// hebrewDateText(day) into text, keeping its room: a walk over many days writes every date into
// the same string.
void assignHebrewDateText(std::string& text, const CalendarDay& day);

// "Tevet 11": month first, as a day box and a document's cell give it; with NameForm::Hebrew the
// day first, as Hebrew writes it: "י״א טבת".
std::string hebrewMonthDayText(const CalendarDay& day);

// Writes YYYY-MM-DD, the year in at least four digits, at out; returns the end of the text.
char* writeIsoDate(char* out, int32_t year, int32_t month, int32_t day);
std::string isoDateText(const GregorianDate& date);

}  // namespace tevorin
