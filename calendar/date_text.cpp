// The Hebrew date of a day as text, in the two orders the program shows it, and the Gregorian date
// as YYYY-MM-DD.
#include "calendar/date_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>

#include "calendar/hebrew_numerals.h"

namespace tevorin {

namespace {

// A month name is at most "Adar II", a number at most 11 characters.
constexpr std::size_t kLongestDate = 32;

char* put(char* out, std::string_view text) {
  return std::copy(text.begin(), text.end(), out);
}

// "00" to "99".
constexpr std::array<char, 200> kTwoDigits = [] {
  std::array<char, 200> digits{};
  for (std::size_t i = 0; i < 100; ++i) {
    digits[2 * i] = static_cast<char>('0' + i / 10);
    digits[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return digits;
}();

// A number of 0 to 99 in two digits.
char* putTwoDigits(char* out, int32_t value) {
  const auto at = static_cast<std::size_t>(2 * value);
  *out++ = kTwoDigits[at];
  *out++ = kTwoDigits[at + 1];
  return out;
}

char* putNumber(char* out, int32_t value) {
  return std::to_chars(out, out + 11, value).ptr;
}

void assignHebrewDateText(std::string& text, const HebrewDate& date, NameForm form) {
  const std::string_view month = hebrewMonthNameOf(date.month, isHebrewLeapYear(date.year), form);
  if (form == NameForm::Hebrew) {
    text = hebrewNumeral(date.day) + ' ' + std::string(month) + ' ' + hebrewYearNumeral(date.year);
    return;
  }
  text.resize(kLongestDate);
  char* const start = text.data();
  char* end = putNumber(start, date.day);
  *end++ = ' ';
  end = put(end, month);
  *end++ = ' ';
  text.resize(static_cast<std::size_t>(putNumber(end, date.year) - start));
}

}  // namespace

std::string hebrewDateText(const HebrewDate& date, NameForm form) {
  std::string text;
  assignHebrewDateText(text, date, form);
  return text;
}

std::string hebrewDateText(const CalendarDay& day) {
  return hebrewDateText(day.hebrewDate(), day.rules().names);
}

void assignHebrewDateText(std::string& text, const CalendarDay& day) {
  assignHebrewDateText(text, day.hebrewDate(), day.rules().names);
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
  if (year >= 1000 && year <= 9999) {
    // Every year the calendar shows; a dump of centuries writes one a line.
    out = putTwoDigits(out, year / 100);
    out = putTwoDigits(out, year % 100);
  } else {
    for (int32_t width = 1000; width > 1 && year < width; width /= 10) *out++ = '0';
    out = std::to_chars(out, out + 11, year).ptr;
  }
  *out++ = '-';
  out = putTwoDigits(out, month);
  *out++ = '-';
  return putTwoDigits(out, day);
}

std::string isoDateText(const GregorianDate& date) {
  char text[24];
  return std::string(text, writeIsoDate(text, date.year, date.month, date.day));
}

}  // namespace tevorin
