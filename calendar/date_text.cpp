// The Hebrew date of a day as text, in the two orders the program shows it, and the Gregorian date
// as YYYY-MM-DD.
#include "calendar/date_text.h"

#include <algorithm>
#include <charconv>

#include "calendar/hebrew_numerals.h"

namespace tevorin {

namespace {

// A month name is at most "Adar II", a number at most 11 characters.
constexpr std::size_t kLongestDate = 32;

char* put(char* out, std::string_view text) {
  return std::copy(text.begin(), text.end(), out);
}

char* putNumber(char* out, int32_t value) {
  return std::to_chars(out, out + 11, value).ptr;
}

}  // namespace

std::string hebrewDateText(const HebrewDate& date, NameForm form) {
  const std::string_view month = hebrewMonthNameOf(date.month, isHebrewLeapYear(date.year), form);
  if (form == NameForm::Hebrew) {
    return hebrewNumeral(date.day) + ' ' + std::string(month) + ' ' + hebrewYearNumeral(date.year);
  }
  char text[kLongestDate];
  char* end = putNumber(text, date.day);
  *end++ = ' ';
  end = put(end, month);
  *end++ = ' ';
  return std::string(text, putNumber(end, date.year));
}

std::string hebrewDateText(const CalendarDay& day) {
  return hebrewDateText(day.hebrewDate(), day.rules().names);
}

std::string hebrewMonthDayText(const CalendarDay& day) {
  const std::string_view month =
      hebrewMonthNameOf(day.hebrewMonth(), day.isHebrewLeapYear(0), day.rules().names);
  if (day.hebrewNames()) return hebrewNumeral(day.hebrewDay()) + ' ' + std::string(month);
  char text[kLongestDate];
  char* end = put(text, month);
  *end++ = ' ';
  return std::string(text, putNumber(end, day.hebrewDay()));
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
