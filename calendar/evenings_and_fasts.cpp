// The festival days on which candles are lit as on Shabbat, the evening between two days, and the
// fasts by the names the calendar gives them. Source: Shulchan Aruch, Orach Chaim (candles 263,
// Havdalah 293 and 491, the second festival day 496 and 503, the fasts 549-562 and 470, Yom Kippur
// 604-624).
#include "calendar/evenings_and_fasts.h"

#include <string_view>
#include <utility>

#include "calendar/day_names.h"

namespace tevorin {

namespace {

// A run of festival days of one month; the diaspora keeps the second days of its own.
struct FestivalDays {
  int32_t month;
  int32_t firstDay;
  int32_t lastDay;
  bool diasporaOnly = false;
};

constexpr bool kDiasporaOnly = true;

// The first and last days of Pesach, Shavuot, Rosh Hashanah, Yom Kippur, Sukkot and Shmini
// Atzeret (Simchat Torah its second day).
constexpr FestivalDays kFestivalDays[] = {
    {Nisan, 15, 15},  {Nisan, 16, 16, kDiasporaOnly},
    {Nisan, 21, 21},  {Nisan, 22, 22, kDiasporaOnly},
    {Sivan, 6, 6},    {Sivan, 7, 7, kDiasporaOnly},
    {Tishri, 1, 2},   {Tishri, 10, 10},
    {Tishri, 15, 15}, {Tishri, 16, 16, kDiasporaOnly},
    {Tishri, 22, 22}, {Tishri, 23, 23, kDiasporaOnly},
};

// The evening between a day and the next, by [day is one of rest][next is one of rest]. A Friday,
// festival day or not, lights before sunset: Shabbat may not be lit into.
constexpr Evening kEveningBetween[2][2] = {
    {Evening::None, Evening::CandlesBeforeSunset},
    {Evening::Havdalah, Evening::CandlesAtNightfall},
};

// The fasts by the names the calendar gives their days, in either spelling.
struct FastName {
  std::string_view sephardi;
  std::string_view ashkenazi;
  Fast fast;
};

constexpr FastName kFastNames[] = {
    {"Tzom Gedalia", "Tzom Gedalia", Fast::DawnToNightfall},
    {"Tzom Tevet", "Tzom Teves", Fast::DawnToNightfall},
    {"Ta'anit Esther", "Ta'anis Esther", Fast::DawnToNightfall},
    {"Tzom Tammuz", "Tzom Tammuz", Fast::DawnToNightfall},
    {"Ta'anit Bechorot", "Ta'anis Bechoros", Fast::DawnToNightfall},
    {"Tisha B'av", "Tisha B'av", Fast::EveToNightfall},
    {"Yom Kippur", "Yom Kippur", Fast::WithItsCandlesAndHavdalah},
};

bool isFestivalDay(const CalendarDay& day) {
  const int32_t month = day.hebrewMonth();
  const int32_t date = day.hebrewDay();
  for (const FestivalDays& row : kFestivalDays) {
    if (row.month == month && date >= row.firstDay && date <= row.lastDay &&
        !(row.diasporaOnly && day.inIsrael()))
      return true;
  }
  return false;
}

// The day's fast and the name it was found by.
std::pair<Fast, std::string_view> dayFast(const CalendarDay& day) {
  for (const DayName& name : dayNames(day)) {
    if (name.kind != DayNameKind::Holiday && name.kind != DayNameKind::MinorObservance) continue;
    for (const FastName& row : kFastNames) {
      if (name.text == row.sephardi || name.text == row.ashkenazi) return {row.fast, name.text};
    }
  }
  return {Fast::None, {}};
}

}  // namespace

bool isDayOfRest(const CalendarDay& day) {
  return day.dayOfWeek() == Saturday || isFestivalDay(day);
}

Evening eveningOf(const CalendarDay& day) {
  if (day.dayOfWeek() == Friday) return Evening::CandlesBeforeSunset;
  CalendarDay next = day;
  next.nextDay();
  return kEveningBetween[isDayOfRest(day)][isDayOfRest(next)];
}

Fast fastOf(const CalendarDay& day) {
  return dayFast(day).first;
}

std::string_view fastNameOf(const CalendarDay& day) {
  return dayFast(day).second;
}

}  // namespace tevorin
