#pragma once

// The notification-area icon's text: today's dates and sun times within the area's length.

#include <chrono>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "common/interface_language.h"
#include "day/day_items.h"
#include "sun/zone_clock.h"
#include "times/holy_times.h"

namespace tevorin {

// The notification area refuses a tooltip of 64 characters or more; staying at 61 keeps clear of
// it.
inline constexpr std::size_t kMaxTrayTextLength = 61;

// "September 17, 2007 - 5 Tishri 5768": never longer than 36 characters, 38 in Hebrew letters.
std::string trayDateLine(const CalendarDay& day);
// The same with the Hebrew date given as text, its own words in the language given (the window's).
std::string trayDateLine(const CalendarDay& day, std::string_view hebrewDate,
                         Language language = Language::English);

// The date line, one carriage return, the sun times, " @ " and the place's own name (the display
// text before its first comma); the date line alone when that would exceed kMaxTrayTextLength.
std::string trayText(const CalendarDay& day, std::string_view sunTimes,
                     std::string_view placeDisplayText);
// The same with the Hebrew date given as text: the evening's, which names the next day too ("3
// Tevet 5787, from sunset 4 Tevet").
std::string trayText(const CalendarDay& day, std::string_view hebrewDate, std::string_view sunTimes,
                     std::string_view placeDisplayText, Language language = Language::English);

// With a holy time ("Candles 16:15", trayHolyTimeText) before the sun times: the date line, one
// carriage return and the first of "HOLY, SUN @ PLACE", "HOLY @ PLACE" and "HOLY" that keeps the
// text within kMaxTrayTextLength; else the same with the plain date line (hebrewDateText) in
// place of the evening's; else as without a holy time. An empty holyTime is none.
// A learning line (trayLearningLine) comes last, on a line of its own, while the text keeps within
// kMaxTrayTextLength: the times' line gives way as far as it must (without a holy time: the
// place's name, then the sun times); a learning line that fits nowhere is left out.
std::string trayText(const CalendarDay& day, std::string_view hebrewDate, std::string_view sunTimes,
                     std::string_view placeDisplayText, std::string_view holyTime,
                     std::string_view learningLine = {}, Language language = Language::English);

// The day's sun times among its items; kNoSunTimes without them.
std::string_view traySunText(std::span<const DayItem> items);
// "Daf: Menachot 63": the first Learning item of the day's items, by its cycle's short name;
// empty for none.
std::string trayLearningLine(const CalendarDay& day, std::span<const DayItem> items);

// The holy time the tooltip gives on a day whose evening lights candles before sunset (a Friday,
// a festival's eve): its candle lighting until the candles are lit ("Candles 16:15"), then the
// Havdalah that ends the day of rest ("Havdalah 17:23"; "Havdalah Saturday 19:24" where it falls
// after the next day). Empty on any other day and where the sun gives the day no candle lighting.
// times are those of today's civil date on the place's clock and of the three days after it.
std::string trayHolyTimeText(std::chrono::sys_seconds now, std::chrono::sys_days today,
                             std::span<const HolyTime> times, const ZoneClock& zone,
                             Language language = Language::English);

// The days after today whose times trayHolyTimeText needs: two festival days and Shabbat.
inline constexpr int kTrayHolyDaysAfter = 3;

// Characters, not bytes, of UTF-8 text: what the notification area counts.
std::size_t characterCount(std::string_view utf8);

}  // namespace tevorin
