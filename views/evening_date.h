#pragma once

// The Hebrew date as it stands at an instant of the evening: the Hebrew day turns at sunset, the
// civil day at midnight, and between the two both are meant.

#include <chrono>
#include <optional>
#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

// "3 Tevet 5787, from sunset 4 Tevet" from the day's sunset on; "3 Tevet 5787" before it, and on a
// day without a sunset. day is the civil day that holds now.
// "4 Tevet": the Hebrew day that begins at the sunset of day, without its year, as the evening's
// date names it.
std::string eveningNextDayText(const CalendarDay& day);

std::string eveningHebrewDateText(const CalendarDay& day,
                                  const std::optional<std::chrono::sys_seconds>& sunset,
                                  std::chrono::sys_seconds now);

}  // namespace tevorin
