#pragma once

// Whether Shabbat or a festival day is being kept at a moment: from the candle lighting that
// begins it to the Havdalah that ends it (Shulchan Aruch, Orach Chaim 261-263, 293). No reminder
// and no calendar alarm rings then.

#include <chrono>
#include <span>

#include "calendar/rules.h"
#include "sun/zone_clock.h"
#include "times/holy_times.h"

namespace tevorin {

// Kept when the last candle lighting or Havdalah before moment is a candle lighting: the moment
// the candles are lit still belongs to the weekday (an alarm "now" rings then), the moment of
// Havdalah to the day of rest.
// times are those of moment's civil date on the place's clock and of the three days before it
// (the longest stretch of days of rest, two festival days and Shabbat, is lit on the evening
// before the first), in any order. A candle lighting or Havdalah the sun does not reach that day
// counts from the midnight that ends its day.
bool isKeptAt(std::chrono::sys_seconds moment, std::span<const HolyTime> times,
              const ZoneClock& zone);

// The same, with the times found at the place under the day's rules.
bool isKeptAt(std::chrono::sys_seconds moment, HolyTimes& holy, const Rules& rules);

// The civil dates whose times isKeptAt needs: moment's date on the clock and the days before it.
inline constexpr int kKeptDaysBefore = 3;

}  // namespace tevorin
