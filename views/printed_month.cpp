// The printed month's texts: a rendering of the day items, as the month page's boxes have them,
// with the portion and the sun times a page has room for.
#include "views/printed_month.h"

#include <algorithm>

#include "common/number_text.h"
#include "views/bidi_text.h"
#include "views/month_text.h"

namespace tevorin {

namespace {

// Omer lines, and any kind the switch does not name, print in black.
constexpr uint32_t colourOf(BoxLineKind kind) {
  switch (kind) {
    case BoxLineKind::Holiday:
      return kPrintedHoliday;
    case BoxLineKind::QuietName:
      return kPrintedQuietName;
    case BoxLineKind::HolyTime:
      return kPrintedHolyTime;
    case BoxLineKind::MyDate:
      return kPrintedMyDate;
    case BoxLineKind::Learning:
      return kPrintedLearning;
    case BoxLineKind::Omer:
      break;
  }
  return kPrintedBlack;
}

// The direction is judged from each line's own text, so one cell can mix left-to-right and
// right-to-left lines.
PrintedLine line(std::string text, uint32_t colour) {
  PrintedLine printed{.text = std::move(text), .colour = colour};
  printed.rightToLeft = isRightToLeft(printed.text);
  return printed;
}

// The box lines are read in two passes around the raw items: name lines right after the Hebrew
// date, then molad and portion in the items' order, then the other box lines, and the sun times
// last.
std::vector<PrintedLine> cellLines(const CalendarDay& day, std::span<const DayItem> items) {
  std::vector<PrintedLine> lines;
  lines.push_back(line(boxHebrewDateText(day), kPrintedHebrewDate));
  const std::vector<BoxLine> boxLines = dayBoxLines(day, items);
  for (const BoxLine& box : boxLines)
    if (isNameLine(box.kind)) lines.push_back(line(box.text, colourOf(box.kind)));
  for (const DayItem& item : items) {
    if (item.kind == DayItemKind::Molad) lines.push_back(line(item.text, kPrintedQuietName));
    if (item.kind == DayItemKind::Portion) {
      PrintedLine portion = line(item.text, kPrintedBlack);
      portion.italic = true;
      lines.push_back(std::move(portion));
    }
  }
  for (const BoxLine& box : boxLines) {
    if (isNameLine(box.kind)) continue;
    PrintedLine printed = line(box.text, colourOf(box.kind));
    // Of the box lines only the holy times are bold.
    printed.bold = box.kind == BoxLineKind::HolyTime;
    lines.push_back(std::move(printed));
  }
  for (const DayItem& item : items)
    if (item.kind == DayItemKind::SunTimes) lines.push_back(line(item.text, kPrintedQuietText));
  return lines;
}

}  // namespace

// A zero number of minutes reads as at sunset or at nightfall: with candleMinutes 18 and
// havdalahMinutes 0 the tail is "candles 18 minutes before sunset, Havdalah at nightfall".
std::string printedBasisText(std::string_view placeName, SunClock clock,
                             const HolyTimeRules& holy) {
  std::string text(placeName);
  if (clock == SunClock::Standard) return text + " - standard time";
  text += " - clock time; candles ";
  text += holy.candleMinutes == 0 ? std::string("at sunset")
                                  : integerText(holy.candleMinutes) + " minutes before sunset";
  text += ", Havdalah ";
  text += holy.havdalahMinutes == 0 ? std::string("at nightfall")
                                    : integerText(holy.havdalahMinutes) + " minutes after sunset";
  return text;
}

// The cursor must stand on day 1 of its month: the first column comes from its weekday, and d
// counts from 1 while the cursor steps with it.
PrintedMonth printedMonth(CalendarDay& cursor, DayItems& items, std::string_view basisLine) {
  PrintedMonth month;
  const int32_t days = cursor.gregorianMonthLength(cursor.gregorianMonth());
  const CalendarDay lastDay(cursor.gregorianMonth(), days, cursor.gregorianYear(), cursor.rules());
  month.title = monthHeaderText(cursor);
  month.monthName = cursor.gregorianMonthName();
  month.hebrewTitle = hebrewHeaderText(cursor, lastDay);
  month.hebrewTitleRightToLeft = isRightToLeft(month.hebrewTitle);
  month.basisLine = basisLine;
  const int32_t firstColumn = cursor.dayOfWeek() - 1;
  // Leading blanks plus days are rounded up to whole weeks: a 31-day month starting on Tuesday
  // gives (2 + 31 + 6) / 7 = 5 rows, one starting on Saturday gives 6.
  month.rows = (firstColumn + days + 6) / 7;
  for (int32_t d = 1; d <= days; ++d) {
    const std::span<const DayItem> dayItems = items.on(cursor);
    PrintedCell cell;
    cell.day = d;
    // With firstColumn 2, day 1 sits at column 2, row 0, and day 6 at column 0, row 1.
    cell.column = (firstColumn + d - 1) % 7;
    cell.row = (firstColumn + d - 1) / 7;
    cell.shaded =
        cursor.dayOfWeek() == Saturday ||
        std::ranges::any_of(dayItems, [](const DayItem& item) { return isNameItem(item.kind); });
    cell.lines = cellLines(cursor, dayItems);
    month.cells.push_back(std::move(cell));
    // The items are read before this step, so cursor and d name the same day throughout the loop.
    cursor.nextDay();
  }
  return month;
}

}  // namespace tevorin
