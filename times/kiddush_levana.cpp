// The molad's instant and the bounds of Kiddush Levana, exact in parts until the minute is shown.
// Jerusalem's mean time is its longitude, 35.2354 degrees east, as time (the tradition's 2 h 20 min
// 56.5 s).
#include "times/kiddush_levana.h"

#include <cstdio>

namespace tevorin {

namespace {

using std::chrono::days;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr Sixths kPart{20};
constexpr Sixths kJerusalemMeanTime = hours(2) + minutes(20) + seconds(56) + Sixths(3);
// AbsoluteDay of 1 January 1970.
constexpr int64_t kUnixEpochDay = 719163;

}  // namespace

MoonInstant moladInstant(const Molad& molad) {
  const Sixths fromDayZero = molad.parts * kPart;
  return MoonInstant(fromDayZero - days(kUnixEpochDay) - kJerusalemMeanTime);
}

KiddushLevana kiddushLevanaOf(const Molad& molad) {
  const MoonInstant at = moladInstant(molad);
  return {at + days(3), at + days(7), at + kPartsPerMonth * kPart / 2, at + days(15)};
}

std::string moonClockText(MoonInstant instant, MinuteRounding rounding, const ZoneClock* zone,
                          seconds standardOffset) {
  const seconds offset =
      zone ? zone->offsetAt(std::chrono::floor<seconds>(instant)) : standardOffset;
  const auto local = instant + offset;
  const auto minute = rounding == MinuteRounding::Up ? std::chrono::ceil<minutes>(local)
                                                     : std::chrono::floor<minutes>(local);
  const auto day = std::chrono::floor<days>(minute);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss clock(minute - day);
  char text[32];
  const int length = std::snprintf(
      text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(date.year()),
      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
      static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
  return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace tevorin
