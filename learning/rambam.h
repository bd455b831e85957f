#pragma once

// The daily Rambam: the Mishneh Torah a chapter a day or three chapters a day.

#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

inline constexpr AbsoluteDay kRambamStart = 724395;  // 29 April 1984

// Appends the day's chapter ("Sabbath 12"); false, appending nothing, before the cycle began.
bool appendRambamOneChapter(std::string& out, AbsoluteDay day, bool hebrew);

// Appends the day's three chapters, those of one section of laws as a range ("Sabbath 12-14"),
// several sections joined with ", "; false, appending nothing, before the cycle began.
bool appendRambamThreeChapters(std::string& out, AbsoluteDay day, bool hebrew);

}  // namespace tevorin
