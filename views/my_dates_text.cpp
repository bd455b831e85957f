// The user's dates as the dates page lists them.
#include "views/my_dates_text.h"

#include <algorithm>
#include <tuple>
#include <variant>

#include "calendar/date_text.h"
#include "common/window_words.h"

namespace tevorin {

namespace {

bool isBefore(const GregorianDate& a, const GregorianDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

// The Gregorian year of the entry's own day: none is kept before it.
int32_t entryYear(const DateEntry& entry) {
  if (const auto* gregorian = std::get_if<GregorianDate>(&entry.date)) return gregorian->year;
  const auto day = dayOfHebrewDate(std::get<HebrewDate>(entry.date));
  return day ? day->gregorianYear() : kMinSafeYear;
}

}  // namespace

std::string entryDateText(const DateEntry& entry, NameForm form, Language language) {
  if (const auto* gregorian = std::get_if<GregorianDate>(&entry.date)) {
    return entry.afterSunset ? sentenceIn("%1 after sunset", language, {isoDateText(*gregorian)})
                             : isoDateText(*gregorian);
  }
  return hebrewDateText(std::get<HebrewDate>(entry.date), form);
}

std::vector<CalendarDay> nextEntryDays(const DateEntry& entry, const GregorianDate& from,
                                       std::size_t count, Rules rules) {
  std::vector<CalendarDay> days;
  // A few Gregorian years at a time hold the next days of any entry but one still to come.
  constexpr int32_t kYearsAtATime = 4;
  for (int32_t first = std::max({from.year, entryYear(entry), kMinSafeYear});
       days.size() < count && first <= kMaxSafeYear; first += kYearsAtATime) {
    const int32_t last = std::min(first + kYearsAtATime - 1, kMaxSafeYear);
    for (const CalendarDay& day : entryDaysIn(entry, first, last, rules)) {
      if (days.size() < count && !isBefore(day.gregorianDate(), from)) days.push_back(day);
    }
  }
  return days;
}

std::string entryDayText(const CalendarDay& day) {
  return isoDateText(day.gregorianDate()) + " - " + hebrewDateText(day);
}

}  // namespace tevorin
