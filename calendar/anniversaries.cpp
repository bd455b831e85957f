// The yearly day of a date of death, of birth or of a wedding, by the Hebrew calendar.
#include "calendar/anniversaries.h"

namespace tevorin {

namespace {

// A 30th the month lacks is the 1st of the month after it (Adar of a common year and Adar II are
// followed by Nisan of the same year).
HebrewDate keptDay(int32_t year, int32_t month, int32_t day) {
  if (day <= hebrewMonthLength(month, year)) return {year, month, day};
  return {year, month == monthsInHebrewYear(year) ? Nisan : month + 1, 1};
}

bool lacksThirtieth(int32_t month, int32_t year) {
  return hebrewMonthLength(month, year) < 30;
}

}  // namespace

HebrewDate hebrewDateOfEvent(const GregorianDate& date, bool afterSunset) {
  CalendarDay day(date.month, date.day, date.year);
  if (afterSunset) day.nextDay();
  return day.hebrewDate();
}

std::optional<HebrewDate> yahrzeitIn(int32_t year, const HebrewDate& death) {
  if (year <= death.year) return std::nullopt;
  int32_t month = death.month;
  int32_t day = death.day;
  // The first anniversary decides for the whole life of a 30th of Heshvan or Kislev.
  if ((month == Heshvan || month == Kislev) && day == 30 && lacksThirtieth(month, death.year + 1))
    return HebrewDate{year, month, hebrewMonthLength(month, year)};
  if (month == AdarII) {
    month = monthsInHebrewYear(year);
  } else if (month == Adar && day == 30 && !isHebrewLeapYear(year)) {
    month = Shevat;
  }
  return keptDay(year, month, day);
}

std::optional<HebrewDate> birthdayIn(int32_t year, const HebrewDate& original) {
  if (year < original.year) return std::nullopt;
  if (year == original.year) return original;
  const bool lastMonth = original.month == monthsInHebrewYear(original.year);
  return keptDay(year, lastMonth ? monthsInHebrewYear(year) : original.month, original.day);
}

std::optional<HebrewDate> anniversaryIn(AnniversaryRule rule, int32_t year,
                                        const HebrewDate& original) {
  return rule == AnniversaryRule::Yahrzeit ? yahrzeitIn(year, original)
                                           : birthdayIn(year, original);
}

std::vector<CalendarDay> anniversariesIn(AnniversaryRule rule, const HebrewDate& original,
                                         int32_t firstYear, int32_t lastYear, Rules rules) {
  std::vector<CalendarDay> days;
  // A Gregorian year holds the end of one Hebrew year and the start of the next.
  for (int32_t year = firstYear + 3760; year <= lastYear + 3761; ++year) {
    const std::optional<HebrewDate> date = anniversaryIn(rule, year, original);
    if (!date) continue;
    const std::optional<CalendarDay> day = dayOfHebrewDate(*date, rules);
    if (day && day->gregorianYear() >= firstYear && day->gregorianYear() <= lastYear)
      days.push_back(*day);
  }
  return days;
}

}  // namespace tevorin
