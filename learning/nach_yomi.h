#pragma once

// Nach Yomi: a chapter a day of the Prophets and the Writings.

#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

inline constexpr AbsoluteDay kNachYomiStart = 732981;  // 1 November 2007

// Appends the day's chapter ("Judges 8"); false, appending nothing, before the cycle began.
bool appendNachYomi(std::string& out, AbsoluteDay day, bool hebrew);

}  // namespace tevorin
