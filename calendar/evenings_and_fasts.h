#pragma once

// What the sun's times of a day are needed for: the evening that lights the candles of Shabbat or
// a festival, or ends one with Havdalah, and the fast the day holds (Shulchan Aruch, Orach Chaim
// 263, 293, 495-503, 549-562, 604-624).

#include <cstdint>
#include <string_view>

#include "calendar/calendar_day.h"

namespace tevorin {

// What the evening at the end of a day needs.
enum class Evening : uint8_t {
  None,
  CandlesBeforeSunset,  // Shabbat or a festival begins after a weekday, and on every Friday
  CandlesAtNightfall,   // a festival day begins as Shabbat or another festival day ends
  Havdalah,             // Shabbat, a festival or Yom Kippur ends and a weekday follows
};

// How the day's fast begins and ends.
enum class Fast : uint8_t {
  None,
  DawnToNightfall,  // the minor fasts: from dawn to nightfall
  EveToNightfall,   // Tisha B'av: from sunset on the eve
  // Yom Kippur: with the eve's candle lighting and the day's Havdalah, which are its times
  WithItsCandlesAndHavdalah,
};

// Shabbat, or a festival day kept where the day's rules are kept (Yom Kippur among them).
bool isDayOfRest(const CalendarDay& day);

// The evening at the end of day, by whether day and the day after it are days of rest.
Evening eveningOf(const CalendarDay& day);

// The fast of day as the calendar names it, moved where the holiday rules move it; the firstborn's
// fast only where Rules::moreDays names it.
Fast fastOf(const CalendarDay& day);

// The name fastOf found the day's fast by, as the day's rules spell it ("Tzom Tevet", "Tzom
// Teves"); empty on a day without a fast.
std::string_view fastNameOf(const CalendarDay& day);

}  // namespace tevorin
