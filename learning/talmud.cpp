// The Daf Yomi and the daily Yerushalmi.
//
// Daf Yomi: one page a day from 11 September 1923 through the Babylonian Talmud in its order,
// each tractate from page 2 to its last; Kinnim, Tamid and Middot are read as the printed run
// that follows Meilah. Up to the seventh cycle Shekalim had 13 pages
// and a cycle 2,702 days; from the eighth, begun 24 June 1975, it has the 22 of the Vilna
// Yerushalmi and a cycle 2,711 days.
// Yerushalmi: one page a day of the Vilna edition from 2 February 1980 (1,554 pages), but none on
// Yom Kippur and on the day Tisha B'Av is kept (10 Av when 9 Av is a Saturday); those days do not
// count.
// Sources: the Vilna editions' pages (talmud_tables.h) and the rules of the two cycles as their
// calendars publish them; checked day by day against the npm package @hebcal/learning
// (tools/learning/compare.mjs).
#include "learning/talmud.h"

#include "calendar/hebrew_year.h"
#include "learning/learning_text.h"
#include "learning/talmud_tables.h"

namespace tevorin {

namespace {

constexpr std::size_t kShekalim = 4;
static_assert(kBavliTractates[kShekalim].english == "Shekalim");
constexpr int32_t kOldShekalimLastPage = 13;

constexpr int32_t pagesOf(const TalmudTractate& tractate) {
  return tractate.lastPage - tractate.firstPage + 1;
}

template <std::size_t N>
constexpr int32_t pagesOf(const TalmudTractate (&tractates)[N]) {
  int32_t pages = 0;
  for (const TalmudTractate& tractate : tractates) pages += pagesOf(tractate);
  return pages;
}

constexpr int32_t kNewCycleDays = pagesOf(kBavliTractates);
constexpr int32_t kOldCycleDays =
    kNewCycleDays - (kBavliTractates[kShekalim].lastPage - kOldShekalimLastPage);
static_assert(kNewCycleDays == 2711 && kOldCycleDays == 2702);

constexpr int32_t kYerushalmiPages = pagesOf(kYerushalmiTractates);
static_assert(kYerushalmiPages == 1554);

void appendPage(std::string& out, const TalmudTractate& tractate, int32_t page, bool hebrew) {
  out += hebrew ? tractate.hebrew : tractate.english;
  out += ' ';
  appendNumber(out, page, hebrew);
}

bool isTishaBavKept(const CalendarDay& day) {
  if (day.hebrewMonth() != Av) return false;
  return (day.hebrewDay() == 9 && day.dayOfWeek() != Saturday) ||
         (day.hebrewDay() == 10 && day.dayOfWeek() == Sunday);
}

bool isYerushalmiRestDay(const CalendarDay& day) {
  return (day.hebrewMonth() == Tishri && day.hebrewDay() == 10) || isTishaBavKept(day);
}

// The days without a page from the start of the Hebrew year to day, day excluded.
int32_t restDaysOfYearBefore(const CalendarDay& day) {
  const int32_t year = day.hebrewYear();
  int32_t count = 0;
  if (day.hebrewToAbsolute(Tishri, 10, year) < day.absoluteDay()) ++count;
  AbsoluteDay tishaBav = day.hebrewToAbsolute(Av, 9, year);
  if (weekdayOf(tishaBav) == Saturday) ++tishaBav;
  if (tishaBav < day.absoluteDay()) ++count;
  return count;
}

// 2 February 1980 is 16 Shevat 5740, after that year's Yom Kippur and before its Tisha B'Av.
constexpr int32_t kYerushalmiStartYear = 5740;
constexpr int32_t kRestDaysOfStartYearBefore = 1;

}  // namespace

bool appendDafYomi(std::string& out, AbsoluteDay day, bool hebrew) {
  if (day < kDafYomiStart) return false;
  const bool newCycles = day >= kDafYomiNewStart;
  int32_t offset =
      newCycles ? (day - kDafYomiNewStart) % kNewCycleDays : (day - kDafYomiStart) % kOldCycleDays;
  for (std::size_t index = 0;; ++index) {
    const TalmudTractate& tractate = kBavliTractates[index];
    const int32_t pages = index == kShekalim && !newCycles
                              ? kOldShekalimLastPage - tractate.firstPage + 1
                              : pagesOf(tractate);
    if (offset < pages) {
      appendPage(out, tractate, tractate.firstPage + offset, hebrew);
      return true;
    }
    offset -= pages;
  }
}

bool appendYerushalmi(std::string& out, const CalendarDay& day, bool hebrew) {
  if (day.absoluteDay() < kYerushalmiStart || isYerushalmiRestDay(day)) return false;
  const int32_t restDays = 2 * (day.hebrewYear() - kYerushalmiStartYear) +
                           restDaysOfYearBefore(day) - kRestDaysOfStartYearBefore;
  int32_t offset = (day.absoluteDay() - kYerushalmiStart - restDays) % kYerushalmiPages;
  for (const TalmudTractate& tractate : kYerushalmiTractates) {
    if (offset < pagesOf(tractate)) {
      appendPage(out, tractate, tractate.firstPage + offset, hebrew);
      return true;
    }
    offset -= pagesOf(tractate);
  }
  return false;
}

}  // namespace tevorin
