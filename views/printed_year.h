#pragma once

// The year on one page, without Qt: a table of the Saturdays and festivals of up to twelve months,
// each with its Hebrew date, its portion or name, its candle lighting and its Havdalah.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "day/day_items.h"

namespace tevorin {

struct PrintedYearRow {
  std::string date;        // "Sat, Jan 2"
  std::string hebrewDate;  // "23 Tevet 5787"
  // The portion of a Saturday, the festival's names; "; " between them.
  std::string name;
  bool festival = false;  // a day of a festival, whose name leads
  // Of the evening before (candles lit after nightfall, on a festival's second evening, too), and
  // at the day's end; empty where there is none.
  std::string candles;
  std::string havdalah;
  bool rightToLeft = false;  // the Hebrew date and the name in Hebrew letters
};

struct PrintedYear {
  std::string title;        // "January 2027 - December 2027"
  std::string hebrewTitle;  // "5787-5788", in Hebrew letters with NameForm::Hebrew
  bool hebrewTitleRightToLeft = false;
  std::string basisLine;
  std::vector<PrintedYearRow> rows;
};

// The Saturdays and the days of festivals (each day with candle lighting before it or Havdalah
// after it) of monthCount months from the cursor's day 1, from items that carry the Hebrew date,
// the names, the portion and the holy times; leaves the cursor on day 1 of the month after them.
PrintedYear printedYear(CalendarDay& cursor, int32_t monthCount, DayItems& items,
                        std::string_view basisLine);

}  // namespace tevorin
