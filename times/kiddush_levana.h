#pragma once

// The molad as an instant, and the nights of Kiddush Levana, the blessing of the new moon, that it
// bounds: from 3 days after the molad (Rabbeinu Yonah's custom) or 7 (the Shulchan Aruch's, Orach
// Chaim 426:4), until half-way to the next molad (Rema there, 426:3) or until 15 days after it
// (the Shulchan Aruch's own, following the Beit Yosef).

#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>

#include "calendar/molad.h"
#include "sun/zone_clock.h"

namespace tevorin {

// A sixth of a second is the unit in which both a part (20 sixths) and Jerusalem's mean time
// (2 h 20 min 56.5 s ahead of UTC) are whole.
using Sixths = std::chrono::duration<int64_t, std::ratio<1, 6>>;
using MoonInstant = std::chrono::time_point<std::chrono::system_clock, Sixths>;

// The molad's instant.
MoonInstant moladInstant(const Molad& molad);

struct KiddushLevana {
  MoonInstant earliestThreeDays;
  MoonInstant earliestSevenDays;
  MoonInstant latestHalfway;  // 14 days 18 hours 396.5 parts after the molad
  MoonInstant latestFifteenDays;
};

KiddushLevana kiddushLevanaOf(const Molad& molad);

// How a moon time is shown to the minute: an earliest time at the minute after it, a latest at
// the minute before, so that the shown minute is always inside the time allowed.
enum class MinuteRounding : uint8_t { Up, Down };

// "YYYY-MM-DD HH:MM" on the clock of zone, or, without one, of standardOffset ahead of UTC.
std::string moonClockText(MoonInstant instant, MinuteRounding rounding, const ZoneClock* zone,
                          std::chrono::seconds standardOffset);

}  // namespace tevorin
