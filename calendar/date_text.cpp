// The Hebrew date of a day as text, in the two orders the program shows it, and the Gregorian date
// as YYYY-MM-DD.
#include "calendar/date_text.h"

#include <charconv>

#include "calendar/hebrew_numerals.h"

namespace tevorin {

namespace {

void appendNumber(std::string& out, int32_t value) {
  char digits[12];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

}  // namespace

std::string hebrewDateText(const HebrewDate& date, NameForm form) {
  const std::string_view month = hebrewMonthNameOf(date.month, isHebrewLeapYear(date.year), form);
  if (form == NameForm::Hebrew) {
    return hebrewNumeral(date.day) + ' ' + std::string(month) + ' ' + hebrewYearNumeral(date.year);
  }
  std::string text;
  appendNumber(text, date.day);
  text += ' ';
  text += month;
  text += ' ';
  appendNumber(text, date.year);
  return text;
}

std::string hebrewDateText(const CalendarDay& day) {
  return hebrewDateText(day.hebrewDate(), day.rules().names);
}

std::string hebrewMonthDayText(const CalendarDay& day) {
  std::string text = day.hebrewMonthName();
  if (day.hebrewNames()) return hebrewNumeral(day.hebrewDay()) + ' ' + text;
  text += ' ';
  appendNumber(text, day.hebrewDay());
  return text;
}

char* writeIsoDate(char* out, int32_t year, int32_t month, int32_t day) {
  for (int32_t width = 1000; width > 1 && year < width; width /= 10) *out++ = '0';
  out = std::to_chars(out, out + 11, year).ptr;
  *out++ = '-';
  *out++ = static_cast<char>('0' + month / 10);
  *out++ = static_cast<char>('0' + month % 10);
  *out++ = '-';
  *out++ = static_cast<char>('0' + day / 10);
  *out++ = static_cast<char>('0' + day % 10);
  return out;
}

std::string isoDateText(const GregorianDate& date) {
  char text[24];
  return std::string(text, writeIsoDate(text, date.year, date.month, date.day));
}

}  // namespace tevorin
