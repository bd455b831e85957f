// The Hebrew date of the evening, for the texts that show today.
#include "views/evening_date.h"

#include "calendar/date_text.h"

namespace tevorin {

std::string eveningHebrewDateText(const CalendarDay& day,
                                  const std::optional<std::chrono::sys_seconds>& sunset,
                                  std::chrono::sys_seconds now) {
  std::string text = hebrewDateText(day);
  if (!sunset || now < *sunset) return text;
  CalendarDay next = day;
  next.nextDay();
  text += ", from sunset ";
  // "4 Tevet": the day before its month, as the Hebrew date is written.
  text += next.hebrewNames() ? hebrewMonthDayText(next)
                             : std::to_string(next.hebrewDay()) + " " + next.hebrewMonthName();
  return text;
}

}  // namespace tevorin
