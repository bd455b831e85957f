#include "views/month_text.h"

#include "calendar/date_text.h"
#include "calendar/day_names.h"
#include "calendar/omer.h"
#include "common/number_text.h"

namespace tevorin {

std::string monthHeaderText(const CalendarDay& day) {
  return day.gregorianMonthName() + " " + integerText(day.gregorianYear());
}

std::string hebrewHeaderText(const CalendarDay& firstDay, const CalendarDay& lastDay) {
  std::string text = firstDay.hebrewMonthName();
  if (lastDay.hebrewMonthName() != text) text += "-" + lastDay.hebrewMonthName();
  text += " " + integerText(firstDay.hebrewYear());
  if (lastDay.hebrewYear() != firstDay.hebrewYear())
    text += "-" + integerText(lastDay.hebrewYear());
  return text;
}

std::string boxHebrewDateText(const CalendarDay& day) {
  return hebrewMonthDayText(day);
}

namespace {

// "Saturday, March 3, 2007 - 13 Adar 5767".
std::string datesText(const CalendarDay& day) {
  return day.weekdayName() + ", " + day.gregorianMonthName() + " " +
         integerText(day.gregorianDay()) + ", " + integerText(day.gregorianYear()) + " - " +
         hebrewDateText(day);
}

std::string sunAndPlaceText(std::string_view sunTimes, std::string_view placeName) {
  std::string text = " - Sunrise/Sunset: ";
  text += sunTimes;
  text += " - Location: ";
  text += placeName;
  return text;
}

}  // namespace

std::string dayDetailText(const CalendarDay& day, std::string_view sunTimes,
                          std::string_view placeName) {
  return " " + datesText(day) + sunAndPlaceText(sunTimes, placeName);
}

std::string daySpokenText(const CalendarDay& day, std::string_view sunTimes,
                          std::string_view placeName) {
  std::string text = datesText(day);
  const DayNames names = dayNames(day);
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += i == 0 ? " - " : "; ";
    text += names[i].text;
  }
  if (omerDay(day) != 0) text += " - " + omerText(day);
  return text + sunAndPlaceText(sunTimes, placeName);
}

std::string monthSpokenText(const CalendarDay& firstDay, const CalendarDay& lastDay) {
  return monthHeaderText(firstDay) + ", " + hebrewHeaderText(firstDay, lastDay);
}

}  // namespace tevorin
