// The year's table: each Saturday and festival day with the times of its evening and its end, the
// times found by the day whose evening they belong to.
#include "views/printed_year.h"

#include <chrono>
#include <map>

#include "calendar/hebrew_numerals.h"
#include "common/number_text.h"
#include "times/holy_times.h"
#include "views/bidi_text.h"

namespace tevorin {

namespace {

constexpr std::string_view kShortWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string dateText(const CalendarDay& day) {
  return std::string(kShortWeekdays[day.dayOfWeek() - 1]) + ", " +
         day.gregorianMonthName().substr(0, 3) + " " + integerText(day.gregorianDay());
}

std::string yearText(const CalendarDay& day) {
  return day.hebrewNames() ? hebrewYearNumeral(day.hebrewYear()) : integerText(day.hebrewYear());
}

void append(std::string& text, std::string_view more) {
  if (more.empty()) return;
  if (!text.empty()) text += "; ";
  text += more;
}

struct Candidate {
  std::chrono::sys_days date;
  PrintedYearRow row;
};

}  // namespace

PrintedYear printedYear(CalendarDay& cursor, int32_t monthCount, DayItems& items,
                        std::string_view basisLine) {
  PrintedYear year;
  year.basisLine = basisLine;
  const CalendarDay first = cursor;
  const int32_t months = cursor.gregorianMonth() - 1 + monthCount;
  const CalendarDay end(months % 12 + 1, 1, cursor.gregorianYear() + months / 12, cursor.rules());
  CalendarDay last = end;
  last.previousDay();

  // From the evening before the first day, whose candles are the first day's, to the day after
  // the last, which may hold the last day's Havdalah after midnight.
  std::map<std::chrono::sys_days, std::string> candles;
  std::map<std::chrono::sys_days, std::string> havdalah;
  std::vector<Candidate> candidates;
  CalendarDay day = first;
  day.previousDay();
  const auto firstDate = civilDate(first);
  const auto endDate = civilDate(end);
  for (auto date = civilDate(day); date <= endDate; day.nextDay(), date = civilDate(day)) {
    Candidate candidate{date, {}};
    bool named = false;
    for (const DayItem& item : items.on(day)) {
      if (item.kind == DayItemKind::CandleLighting)
        append(candles[item.date + std::chrono::days(1)], item.text);
      else if (item.kind == DayItemKind::Havdalah)
        append(havdalah[item.date], item.text);
      else if (item.kind == DayItemKind::HebrewDate)
        candidate.row.hebrewDate = item.text;
      else if (item.kind == DayItemKind::Holiday)
        named = true;
      if (item.kind == DayItemKind::Holiday || item.kind == DayItemKind::Portion)
        append(candidate.row.name, item.text);
    }
    if (date < firstDate || date >= endDate || (!named && day.dayOfWeek() != Saturday)) continue;
    candidate.row.festival = named;
    candidate.row.date = dateText(day);
    candidate.row.rightToLeft = isRightToLeft(candidate.row.hebrewDate);
    candidates.push_back(std::move(candidate));
  }
  for (Candidate& candidate : candidates) {
    PrintedYearRow& row = candidate.row;
    if (const auto found = candles.find(candidate.date); found != candles.end())
      row.candles = found->second;
    if (const auto found = havdalah.find(candidate.date); found != havdalah.end())
      row.havdalah = found->second;
    // A weekday named without a festival's times (a fast, Chanukah, Purim) is no row.
    const bool saturday = row.date.starts_with(kShortWeekdays[Saturday - 1]);
    if (!saturday && row.candles.empty() && row.havdalah.empty()) continue;
    year.rows.push_back(std::move(row));
  }

  year.title = first.gregorianMonthName() + " " + integerText(first.gregorianYear()) + " - " +
               last.gregorianMonthName() + " " + integerText(last.gregorianYear());
  year.hebrewTitle = yearText(first);
  if (last.hebrewYear() != first.hebrewYear()) year.hebrewTitle += "-" + yearText(last);
  year.hebrewTitleRightToLeft = isRightToLeft(year.hebrewTitle);
  cursor = end;
  return year;
}

}  // namespace tevorin
