// The texts of the month page: headers, day box lines, the detail line and what a screen reader
// says.
#include "views/month_text.h"

#include "calendar/date_text.h"
#include "calendar/day_names.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/omer.h"
#include "calendar/shown_names.h"
#include "common/number_text.h"
#include "views/bidi_text.h"

namespace tevorin {

namespace {

std::string yearText(const CalendarDay& day) {
  return day.hebrewNames() ? hebrewYearNumeral(day.hebrewYear()) : integerText(day.hebrewYear());
}

// The day's names and the user's dates, in the day's name form, in the order a box shows them.
std::vector<std::string> namesAndEntries(const CalendarDay& day, DayEntries entries) {
  std::vector<std::string> texts;
  for (const DayName& name : dayNames(day))
    texts.emplace_back(nameInForm(name.text, day.rules().names));
  for (const DateEntry* entry : entries) texts.push_back(entryText(*entry, day.rules().names));
  return texts;
}

// "Saturday, March 3, 2007 - 13 Adar 5767".
std::string datesText(const CalendarDay& day, bool isolated) {
  const std::string hebrew = hebrewDateText(day);
  return day.weekdayName() + ", " + day.gregorianMonthName() + " " +
         integerText(day.gregorianDay()) + ", " + integerText(day.gregorianYear()) + " - " +
         (isolated ? isolatedText(hebrew) : hebrew);
}

// " - Purim; Yahrzeit: Miriam", empty for none.
std::string listText(const std::vector<std::string>& texts, bool isolated) {
  std::string text;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    text += i == 0 ? " - " : "; ";
    text += isolated ? isolatedText(texts[i]) : texts[i];
  }
  return text;
}

std::string sunAndPlaceText(std::string_view sunTimes, std::string_view placeName,
                            std::string_view holyTimes) {
  std::string text;
  if (!holyTimes.empty()) text = " - " + std::string(holyTimes);
  text += " - Sunrise/Sunset: ";
  text += sunTimes;
  text += " - Location: ";
  text += placeName;
  return text;
}

}  // namespace

std::string monthHeaderText(const CalendarDay& day) {
  return day.gregorianMonthName() + " " + integerText(day.gregorianYear());
}

std::string hebrewHeaderText(const CalendarDay& firstDay, const CalendarDay& lastDay) {
  std::string text = firstDay.hebrewMonthName();
  if (lastDay.hebrewMonthName() != text) text += "-" + lastDay.hebrewMonthName();
  text += " " + yearText(firstDay);
  if (lastDay.hebrewYear() != firstDay.hebrewYear()) text += "-" + yearText(lastDay);
  return text;
}

std::string boxHebrewDateText(const CalendarDay& day) {
  return hebrewMonthDayText(day);
}

std::string dayDatesText(const CalendarDay& day) {
  return datesText(day, true);
}

std::vector<BoxLine> dayBoxLines(const CalendarDay& day, DayEntries entries) {
  std::vector<BoxLine> lines;
  const std::string omer = omerDay(day) != 0 ? omerText(day) : std::string();
  bool omerNamed = false;
  for (const DayName& name : dayNames(day)) {
    lines.push_back({std::string(nameInForm(name.text, day.rules().names)),
                     isQuietName(name.kind) ? BoxLineKind::QuietName : BoxLineKind::Holiday});
    omerNamed = omerNamed || lines.back().text == omer;
  }
  for (const DateEntry* entry : entries)
    lines.push_back({entryText(*entry, day.rules().names), BoxLineKind::MyDate});
  if (!omer.empty() && !omerNamed) lines.push_back({omer, BoxLineKind::Omer});
  return lines;
}

// By HolyTimeKind.
constexpr std::string_view kHolyTimeBoxNames[] = {"Candles", "Havdalah", "Fast", "Ends"};

std::string holyTimeBoxText(const HolyTime& time, const ZoneClock& zone) {
  return std::string(kHolyTimeBoxNames[static_cast<std::size_t>(time.kind)]) + " " +
         holyTimeText(time, zone, kHavdalahMinutesChoice);
}

std::string holyTimesText(const DayHolyTimes& times, const ZoneClock& zone) {
  std::string text;
  for (const HolyTime& time : times) {
    if (!text.empty()) text += "; ";
    text += std::string(holyTimeName(time.kind)) + " " +
            holyTimeText(time, zone, kHavdalahMinutesChoice);
  }
  return text;
}

std::string dayDetailText(const CalendarDay& day, std::string_view sunTimes,
                          std::string_view placeName, DayEntries entries,
                          std::string_view holyTimes) {
  std::string text = " " + datesText(day, true);
  if (day.rules().moreDays || !entries.empty())
    text += listText(namesAndEntries(day, entries), true);
  return text + sunAndPlaceText(sunTimes, placeName, holyTimes);
}

std::string daySpokenText(const CalendarDay& day, std::string_view sunTimes,
                          std::string_view placeName, DayEntries entries,
                          std::string_view holyTimes) {
  std::string text = datesText(day, false) + listText(namesAndEntries(day, entries), false);
  if (omerDay(day) != 0) text += " - " + omerText(day);
  return text + sunAndPlaceText(sunTimes, placeName, holyTimes);
}

std::string monthSpokenText(const CalendarDay& firstDay, const CalendarDay& lastDay) {
  return monthHeaderText(firstDay) + ", " + hebrewHeaderText(firstDay, lastDay);
}

}  // namespace tevorin
