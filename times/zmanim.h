#pragma once

// The halachic times of a day (zmanim) at a place, from the precise sun on the place's clock.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "sun/precise_sun.h"
#include "sun/zone_clock.h"

namespace tevorin {

// In the order of the day.
enum class Zman : uint8_t {
  AlotHashachar,  // dawn, the sun 16.1 degrees below the horizon
  Misheyakir,     // 11.5 degrees
  Sunrise,
  SofZmanShmaMga,    // 3 of the 12 hours from 72 minutes before sunrise to 72 after sunset
  SofZmanShmaGra,    // 3 of the 12 hours from sunrise to sunset
  SofZmanTfillaGra,  // 4 of them
  Chatzot,           // midway between sunrise and sunset
  MinchaGedola,      // 6.5 of them
  MinchaKetana,      // 9.5
  PlagHamincha,      // 10.75
  Sunset,
  TzeitHakochavim,  // nightfall, 8.5 degrees
};

inline constexpr std::size_t kZmanCount = 12;

// "Alot Hashachar", "Misheyakir", "Sunrise", "Sof Zman Shma (MGA)", "Sof Zman Shma (GRA)",
// "Sof Zman Tfilla (GRA)", "Chatzot", "Mincha Gedola", "Mincha Ketana", "Plag Hamincha", "Sunset",
// "Tzeit Hakochavim".
std::string_view zmanName(Zman zman);

// The times of one day, to the second (clockText shows each at its nearest minute); none for a
// time the sun does not reach that day (no dawn at 16.1 degrees in a northern summer, no sunrise
// in a polar night), and for the hours of a day that lacks its sunrise or its sunset.
struct DayZmanim {
  std::array<std::optional<std::chrono::sys_seconds>, kZmanCount> times;

  const std::optional<std::chrono::sys_seconds>& operator[](Zman zman) const {
    return times[static_cast<std::size_t>(zman)];
  }
};

// The times of the civil date on the zone's clock, each counted from the sun's passages around
// that day's own transit.
DayZmanim zmanimOn(PreciseSun& sun, std::chrono::sys_days date, const ZoneClock& zone);

}  // namespace tevorin
