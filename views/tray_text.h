#pragma once

// The notification-area icon's text: today's dates and sun times within the area's length.

#include <cstddef>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "learning/learning_cycles.h"

namespace tevorin {

// The notification area refuses a tooltip of 64 characters or more; staying at 61 keeps clear of
// it.
inline constexpr std::size_t kMaxTrayTextLength = 61;

// "September 17, 2007 - 5 Tishri 5768": never longer than 36 characters, 38 in Hebrew letters.
std::string trayDateLine(const CalendarDay& day);
// The same with the Hebrew date given as text.
std::string trayDateLine(const CalendarDay& day, std::string_view hebrewDate);

// The date line, one carriage return, the sun times, " @ " and the place's own name (the display
// text before its first comma); the date line alone when that would exceed kMaxTrayTextLength.
std::string trayText(const CalendarDay& day, std::string_view sunTimes,
                     std::string_view placeDisplayText);
// The same with the Hebrew date given as text: the evening's, which names the next day too ("3
// Tevet 5787, from sunset 4 Tevet").
std::string trayText(const CalendarDay& day, std::string_view hebrewDate, std::string_view sunTimes,
                     std::string_view placeDisplayText);

// "Daf: Menachot 63": the day's reading of the first of the cycles that has one, by the cycle's
// short name; empty for none.
std::string trayLearningLine(const CalendarDay& day, const LearningCycles& cycles);

// trayText with the learning line after the sun times, all within kMaxTrayTextLength: as far as
// it must, the place's name is left out, then the sun times; a learning line that does not fit
// even beside the date line alone is left out. An empty learning line gives trayText.
std::string trayText(const CalendarDay& day, std::string_view hebrewDate, std::string_view sunTimes,
                     std::string_view placeDisplayText, std::string_view learningLine);

// Characters, not bytes, of UTF-8 text: what the notification area counts.
std::size_t characterCount(std::string_view utf8);

}  // namespace tevorin
