#pragma once

// The daily page of the Talmud: the Daf Yomi of the Babylonian Talmud and the daily page of the
// Jerusalem Talmud in the Vilna edition.

#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

// The first day of each cycle.
inline constexpr AbsoluteDay kDafYomiStart = 702249;     // 11 September 1923
inline constexpr AbsoluteDay kDafYomiNewStart = 721163;  // 24 June 1975, Shekalim of 22 pages
inline constexpr AbsoluteDay kYerushalmiStart = 722847;  // 2 February 1980

// Appends the day's page ("Menachot 63", "מנחות ס״ג"); false, appending nothing, before the
// cycle began.
bool appendDafYomi(std::string& out, AbsoluteDay day, bool hebrew);

// As appendDafYomi; false too on Yom Kippur and on the day Tisha B'Av is kept, which have no page.
bool appendYerushalmi(std::string& out, const CalendarDay& day, bool hebrew);

}  // namespace tevorin
