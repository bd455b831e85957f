#pragma once

// Mishna Yomit: two mishnayot a day through the Mishnah.

#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

inline constexpr AbsoluteDay kMishnaYomitStart = 710901;  // 20 May 1947

// Appends the day's two mishnayot ("Meilah 3:2-3", "Meilah 6:6-Kinnim 1:1"); false, appending
// nothing, before the cycle began.
bool appendMishnaYomit(std::string& out, AbsoluteDay day, bool hebrew);

}  // namespace tevorin
