#pragma once

// One day of the proleptic Gregorian calendar and of the fixed Hebrew calendar at once, with the
// day of the week and a running day count. The Gregorian rules are those of the 1582 reform
// applied to every year; the Hebrew rules are in calendar/hebrew_year.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/hebrew_year.h"
#include "calendar/rules.h"

namespace tevorin {

// A signed day count; day 1 is Monday, 1 January of year 1 (proleptic Gregorian).
using AbsoluteDay = int32_t;

enum Weekday : int32_t { Sunday = 1, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// The weekday of an AbsoluteDay: day 1 is a Monday.
constexpr int32_t weekdayOf(AbsoluteDay day) {
  return day % 7 + 1;
}

// Gregorian years for which every operation stays exact and inside int32_t; callers refuse others.
inline constexpr int32_t kMinSafeYear = 1;
inline constexpr int32_t kMaxSafeYear = 9999;
// The Hebrew years that hold every day of those years, 18 Tevet 3761 to 28 Heshvan 13760.
inline constexpr int32_t kMinSafeHebrewYear = 3761;
inline constexpr int32_t kMaxSafeHebrewYear = 13760;

// True for a Gregorian leap year (proleptic rules).
constexpr bool isGregorianLeapYear(int32_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days in a Gregorian month; any month above 12 gives 31, like CalendarDay::gregorianMonthLength.
constexpr int32_t daysInGregorianMonth(int32_t month, int32_t year) {
  if (month == 2) return isGregorianLeapYear(year) ? 29 : 28;
  if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
  return 31;
}

// The years the program shows and publishes.
inline constexpr int32_t kFirstShownYear = 1600;
inline constexpr int32_t kLastShownYear = 2500;

// "January" .. "December" for months 1..12.
std::string_view gregorianMonthNameOf(int32_t month);

// "Sunday" .. "Saturday" for days 1..7.
std::string_view weekdayNameOf(int32_t weekday);

// "Nisan" .. "Adar II" for months 1..13, "Adar I" for month 12 of a leap year; the same in the
// Sephardi and the Ashkenazi form, in Hebrew letters in the Hebrew one.
std::string_view hebrewMonthNameOf(int32_t month, bool leapYear, NameForm form);

// A date of the proleptic Gregorian calendar.
struct GregorianDate {
  int32_t year;
  int32_t month;
  int32_t day;

  bool operator==(const GregorianDate&) const = default;
};
// Today's local date, as the constructor and setGregorian use it for 0 arguments.
GregorianDate todayLocalDate();

// One day at once as a Gregorian date, a Hebrew date, a weekday and an AbsoluteDay, plus the rules
// read by the holiday and portion lookups. A plain value: copy it freely.
class CalendarDay {
 public:
  // Starts from today's local date, then applies setGregorian(month, day, year).
  CalendarDay(int32_t gregorianMonth, int32_t gregorianDay, int32_t gregorianYear,
              Rules rules = {});

  // A 0 argument takes that part of today's date; a month above 12 and a day past the month's end
  // clamp, and so do a month or day below 1 and a year outside kMinSafeYear..kMaxSafeYear.
  void setGregorian(int32_t month, int32_t day, int32_t year);
  // A 0 argument keeps the record's own Hebrew field; month and day clamp into the year, and a date
  // outside the Gregorian years kMinSafeYear..kMaxSafeYear clamps to the first or last day of them.
  void setHebrew(int32_t month, int32_t day, int32_t year);

  CalendarDay& nextDay();
  CalendarDay& previousDay();

  int32_t hebrewMonth() const { return hebrewMonth_; }
  int32_t hebrewDay() const { return hebrewDay_; }
  int32_t hebrewYear() const { return hebrewYear_; }
  int32_t gregorianMonth() const { return gregorianMonth_; }
  int32_t gregorianDay() const { return gregorianDay_; }
  int32_t gregorianYear() const { return gregorianYear_; }
  int32_t dayOfWeek() const { return dayOfWeek_; }
  AbsoluteDay absoluteDay() const { return absoluteDay_; }
  const Rules& rules() const { return rules_; }
  bool inIsrael() const { return rules_.inIsrael; }
  bool ashkenaziNames() const { return rules_.names == NameForm::Ashkenazi; }
  bool hebrewNames() const { return rules_.names == NameForm::Hebrew; }
  GregorianDate gregorianDate() const { return {gregorianYear_, gregorianMonth_, gregorianDay_}; }
  HebrewDate hebrewDate() const { return {hebrewYear_, hebrewMonth_, hebrewDay_}; }

  std::string gregorianMonthName() const;
  // "Adar I" for month 12 of a leap year; in Hebrew letters with NameForm::Hebrew.
  std::string hebrewMonthName() const;
  std::string weekdayName() const;

  // Calendar functions: a 0 month or year argument means the record's own field. Years are those
  // of the safe range (Hebrew years 3761 to 13760); hebrewToAbsolute takes the month lengths of
  // its own year argument. The Hebrew ones wrap the free functions of calendar/hebrew_year.h.
  int32_t gregorianMonthLength(int32_t month) const;
  AbsoluteDay gregorianToAbsolute(int32_t month, int32_t day, int32_t year) const;
  void absoluteToGregorian();
  bool isHebrewLeapYear(int32_t year) const;
  int32_t monthsInHebrewYear() const;
  // Days from the Hebrew epoch to 1 Tishri of year; 1 Tishri of year 1 gives 1.
  int32_t hebrewElapsedDays(int32_t year) const;
  // 353, 354, 355, 383, 384 or 385.
  int32_t daysInHebrewYear() const;
  bool isLongHeshvan() const;
  bool isShortKislev() const;
  int32_t hebrewMonthLength(int32_t month) const;
  AbsoluteDay hebrewToAbsolute(int32_t month, int32_t day, int32_t year) const;
  void absoluteToHebrew();

 private:
  int32_t hebrewMonth_ = 0;
  int32_t hebrewDay_ = 0;
  int32_t hebrewYear_ = 0;
  int32_t gregorianMonth_ = 0;
  int32_t gregorianDay_ = 0;
  int32_t gregorianYear_ = 0;
  int32_t dayOfWeek_ = 0;
  AbsoluteDay absoluteDay_ = 0;
  Rules rules_;
};

// The day of a Gregorian date; none for a date the calendar lacks (30 February) or one outside the
// years kMinSafeYear..kMaxSafeYear.
std::optional<CalendarDay> dayOfGregorianDate(const GregorianDate& date, Rules rules = {});
// The day of a Hebrew date; none for a date the calendar lacks (30 Tevet) or one outside the
// Gregorian years kMinSafeYear..kMaxSafeYear (18 Tevet 3761 to 28 Heshvan 13760).
std::optional<CalendarDay> dayOfHebrewDate(const HebrewDate& date, Rules rules = {});

}  // namespace tevorin
