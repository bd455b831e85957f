// The title of a day's Torah reading, from the day's names and portion.
#include "day/reading_title.h"

#include "day/day_items.h"

namespace tevorin {

namespace {

// Of the day's names, those that change a weekly portion's reading.
bool changesTheReading(const DayItem& item) {
  return (item.kind == DayItemKind::Holiday && item.key == "Chanukah") ||
         item.kind == DayItemKind::SpecialShabbat || item.kind == DayItemKind::RoshChodesh;
}

}  // namespace

std::string readingTitle(const CalendarDay& day) {
  // The special Shabbatot and Rosh Chodesh are named only with more days.
  Rules named = day.rules();
  named.moreDays = true;
  const CalendarDay withNames(day.gregorianMonth(), day.gregorianDay(), day.gregorianYear(), named);
  DayItems items({.hebrewDate = false, .omer = false}, {});
  const std::span<const DayItem> shown = items.on(withNames);
  std::string title;
  for (const DayItem& item : shown)
    if (item.kind == DayItemKind::Portion) title = item.text;
  if (title.empty()) {
    for (const DayItem& item : shown)
      if (item.kind == DayItemKind::Holiday) return item.text;
    return title;
  }
  for (const DayItem& item : shown) {
    if (!changesTheReading(item)) continue;
    title += ", ";
    title += item.text;
  }
  return title;
}

}  // namespace tevorin
