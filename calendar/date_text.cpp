// The Hebrew date of a day as text, in the two orders the program shows it.
#include "calendar/date_text.h"

#include <charconv>

namespace tevorin {

namespace {

void appendNumber(std::string& out, int32_t value) {
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

std::string hebrewDateText(const CalendarDay& day) {
  std::string text;
  appendNumber(text, day.hebrewDay());
  text += ' ';
  text += day.hebrewMonthName();
  text += ' ';
  appendNumber(text, day.hebrewYear());
  return text;
}

std::string hebrewMonthDayText(const CalendarDay& day) {
  std::string text = day.hebrewMonthName();
  text += ' ';
  appendNumber(text, day.hebrewDay());
  return text;
}

}  // namespace tevorin
