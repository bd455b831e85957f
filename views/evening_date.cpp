// The Hebrew date of the evening, for the texts that show today.
#include "views/evening_date.h"

#include "calendar/date_text.h"

namespace tevorin {

std::string eveningNextDayText(const CalendarDay& day) {
  CalendarDay next = day;
  next.nextDay();
  // The day before its month, as the Hebrew date is written.
  return next.hebrewNames() ? hebrewMonthDayText(next)
                            : std::to_string(next.hebrewDay()) + " " + next.hebrewMonthName();
}

std::string eveningHebrewDateText(const CalendarDay& day,
                                  const std::optional<std::chrono::sys_seconds>& sunset,
                                  std::chrono::sys_seconds now) {
  std::string text = hebrewDateText(day);
  if (!sunset || now < *sunset) return text;
  return text + ", from sunset " + eveningNextDayText(day);
}

}  // namespace tevorin
