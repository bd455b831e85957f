// The day's names in its name form, Hebrew letters included.
#include "calendar/shown_names.h"

#include "calendar/hebrew_names.h"
#include "calendar/holidays.h"
#include "calendar/portions.h"

namespace tevorin {

namespace {

// An absent name stays absent, so the callers can hand the lookup's result straight on; a present
// one goes through nameInForm.
std::optional<std::string_view> inForm(std::optional<std::string_view> name, NameForm form) {
  if (!name) return std::nullopt;
  return nameInForm(*name, form);
}

}  // namespace

std::string_view nameInForm(std::string_view name, NameForm form) {
  // The Sephardi and Ashkenazi forms return the name exactly as given.
  if (form != NameForm::Hebrew) return name;
  // A name hebrewNameOf does not know is shown as it is, never as none.
  return hebrewNameOf(name).value_or(name);
}

std::optional<std::string_view> shownHolidayName(const CalendarDay& day) {
  return inForm(holidayName(day), day.rules().names);
}

std::optional<std::string_view> shownWeeklyPortion(const CalendarDay& day) {
  return inForm(weeklyPortion(day), day.rules().names);
}

}  // namespace tevorin
