#pragma once

// The printed page of one month, without Qt: its headers and the lines of each day's cell with
// their colours, as the month page shows them, for the printer to draw.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "day/day_items.h"
#include "sun/place_sun_times.h"
#include "times/holy_times.h"

namespace tevorin {

// Colours as 0xRRGGBB, those of the month page's boxes.
inline constexpr uint32_t kPrintedBlack = 0x000000;
inline constexpr uint32_t kPrintedHebrewDate = 0x0000ff;
inline constexpr uint32_t kPrintedHoliday = 0xff0000;
inline constexpr uint32_t kPrintedQuietName = 0x336699;
inline constexpr uint32_t kPrintedMyDate = 0x6a1b9a;
inline constexpr uint32_t kPrintedLearning = 0x005f5f;
inline constexpr uint32_t kPrintedHolyTime = 0x000080;
inline constexpr uint32_t kPrintedQuietText = 0x555555;
// The tooltip yellow of Saturdays and named days.
inline constexpr uint32_t kPrintedShade = 0xffffdc;

struct PrintedLine {
  std::string text;
  uint32_t colour = kPrintedBlack;
  bool bold = false;
  bool italic = false;
  bool rightToLeft = false;  // set from the cell's right edge

  bool operator==(const PrintedLine&) const = default;
};

struct PrintedCell {
  int32_t day = 0;     // the Gregorian day
  int32_t column = 0;  // 0 Sunday .. 6 Saturday
  int32_t row = 0;
  bool shaded = false;  // a Saturday or a named day
  // The Hebrew date first, then the day's names, the molad, the portion, the holy times, the
  // user's dates, the Omer, the daily learning and the sun times.
  std::vector<PrintedLine> lines;
};

struct PrintedMonth {
  std::string title;        // "December 2026"
  std::string monthName;    // "December", which names the days of the notes at the foot
  std::string hebrewTitle;  // "Kislev-Tevet 5787", as the month page's header
  bool hebrewTitleRightToLeft = false;
  std::string basisLine;  // the place and the basis of its times
  int32_t rows = 5;       // as the month needs: 4 to 6
  std::vector<PrintedCell> cells;
};

// "Sunday" .. "Saturday", the weekday row; Saturday in the festivals' red.
inline constexpr std::string_view kPrintedWeekdays[7] = {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// "New York, NY, USA - clock time; candles 18 minutes before sunset, Havdalah at nightfall", or
// "... - standard time" where the run's times are not on the place's clock (holy is then
// ignored).
std::string printedBasisText(std::string_view placeName, SunClock clock, const HolyTimeRules& holy);

// The page of the cursor's month from its items, which should carry the sun's text and no Hebrew
// date; leaves the cursor on day 1 of the next month.
PrintedMonth printedMonth(CalendarDay& cursor, DayItems& items, std::string_view basisLine);

}  // namespace tevorin
