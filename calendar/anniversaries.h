#pragma once

// Yahrzeits, Hebrew birthdays and anniversaries: the day on which a date of death, of birth or of a
// wedding is kept in later Hebrew years, where a year may lack the month or its 30th day. The rules
// are the customary ones (Shulchan Aruch, Orach Chaim 568:7 and Rema there; Magen Avraham 568:20
// on the 30th of Heshvan and Kislev), as the established Hebrew calendar programs compute them.

#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/calendar_day.h"

namespace tevorin {

enum class AnniversaryRule : uint8_t {
  // The day of death: no yahrzeit in or before the year of death.
  Yahrzeit,
  // A birthday or any other anniversary: the date itself in its own year, none before.
  Birthday,
};

// The Hebrew date of something that happened on a valid Gregorian date of the safe years: after
// sunset it belongs to the next Hebrew day.
HebrewDate hebrewDateOfEvent(const GregorianDate& date, bool afterSunset);

// The yahrzeit in a Hebrew year of a death on a date of the Hebrew calendar:
// - 30 Heshvan or 30 Kislev: when the year after the death lacks that 30th, the last day of the
//   month in every year; else the 30th, or the 1st of the next month in a year without it.
// - Adar II: the last month of the year, Adar in a common year.
// - 30 Adar I: 30 Shevat in a common year.
// - Any other date: the same month and day (Adar of a common year is Adar I in a leap year).
std::optional<HebrewDate> yahrzeitIn(int32_t year, const HebrewDate& death);

// The birthday or anniversary in a Hebrew year of a date of the Hebrew calendar: Adar of a common
// year and Adar II of a leap year fall in the last month of the year; a 30th the month lacks falls
// on the 1st of the next month (30 Adar I in a common year on 1 Nisan).
std::optional<HebrewDate> birthdayIn(int32_t year, const HebrewDate& original);

std::optional<HebrewDate> anniversaryIn(AnniversaryRule rule, int32_t year,
                                        const HebrewDate& original);

// The days on which the date is kept whose Gregorian year lies within firstYear..lastYear (years of
// kMinSafeYear..kMaxSafeYear), in order: none, one or two in each Gregorian year.
std::vector<CalendarDay> anniversariesIn(AnniversaryRule rule, const HebrewDate& original,
                                         int32_t firstYear, int32_t lastYear, Rules rules = {});

}  // namespace tevorin
