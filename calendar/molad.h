#pragma once

// The molad, the mean conjunction of the moon that the fixed Hebrew calendar reckons each month
// from: 29 days, 12 hours and 793 parts (chalakim, 1080 to an hour) after the one before, from the
// molad of creation on Sunday night at 23:00 and 204 parts (Rambam, Hilchot Kiddush HaChodesh 6).
// Its time is Jerusalem's mean time, counted as the tradition announces it, from midnight.

#include <cstdint>
#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

inline constexpr int64_t kPartsPerHour = 1080;
inline constexpr int64_t kPartsPerDay = 24 * kPartsPerHour;
// 29 days 12 hours 793 parts.
inline constexpr int64_t kPartsPerMonth = 29 * kPartsPerDay + 12 * kPartsPerHour + 793;

struct Molad {
  // Parts from midnight at the start of AbsoluteDay 0, Jerusalem mean time.
  int64_t parts = 0;

  AbsoluteDay day() const;
  Weekday weekday() const;
  int32_t hour() const;      // 0..23
  int32_t minute() const;    // 0..59
  int32_t chalakim() const;  // 0..17, the parts after the minute

  bool operator==(const Molad&) const = default;
};

// The month's place in its year, counted from Tishri (0): Tishri .. Adar I, Adar II, Nisan ..
// Elul. month is numbered as CalendarDay numbers it.
int32_t monthFromTishri(int32_t hebrewYear, int32_t month);

// The month of that place from Tishri; the inverse of monthFromTishri.
int32_t monthAtPlace(int32_t hebrewYear, int32_t fromTishri);

// The molad of the month (1..13, as CalendarDay numbers it) of the Hebrew year; the month must be
// in the year.
Molad moladOf(int32_t hebrewYear, int32_t month);

// "11:11 and 4 chalakim", the hour without a leading zero.
std::string moladTimeText(const Molad& molad);

}  // namespace tevorin
