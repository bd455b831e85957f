// The holidays, festival days, eves and fasts of the Jewish year by their Hebrew date, with the
// rules that move the fasts off the Sabbath and give Israel one festival day where the diaspora
// keeps two. Source: the laws of the festivals and fasts (Shulchan Aruch, Orach Chaim 417-697).
#include "calendar/holidays.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace tevorin {

namespace {

using Name = std::optional<std::string_view>;

enum class Kept { Everywhere, DiasporaOnly, IsraelOnly };

// Adar I of a leap year is a month of its own in the tables; Adar II then holds what Adar holds
// in a common year.
constexpr int32_t kAdarI = 0;

// A day or run of days with a fixed Hebrew date. An empty Ashkenazi name is the Sephardi one.
struct FixedDay {
  int32_t month;
  int32_t firstDay;
  int32_t lastDay;
  std::string_view sephardi;
  std::string_view ashkenazi = {};
  Kept kept = Kept::Everywhere;
};

// No two rows kept in the same place share a day.
constexpr FixedDay kFixedDays[] = {
    {Nisan, 14, 14, "Erev Pesach"},
    {Nisan, 15, 15, "Pesach"},
    {Nisan, 16, 16, "Pesach", {}, Kept::DiasporaOnly},
    {Nisan, 16, 16, "Chol Hamoed Pesach", {}, Kept::IsraelOnly},
    {Nisan, 17, 20, "Chol Hamoed Pesach"},
    {Nisan, 21, 21, "Pesach"},
    {Nisan, 22, 22, "Pesach", {}, Kept::DiasporaOnly},
    // The second Pesach is kept a month after the first.
    {Iyar, 14, 14, "Pesach Sheni"},
    {Sivan, 6, 6, "Shavuot", "Shavuos"},
    {Sivan, 7, 7, "Shavuot", "Shavuos", Kept::DiasporaOnly},
    {Av, 15, 15, "Tu B'Av"},
    {Elul, 29, 29, "Erev Rosh Hashanah"},
    {Tishri, 1, 2, "Rosh Hashanah"},
    {Tishri, 9, 9, "Erev Yom Kippur"},
    {Tishri, 10, 10, "Yom Kippur"},
    {Tishri, 14, 14, "Erev Sukkot", "Erev Sukkos"},
    {Tishri, 15, 15, "Sukkot", "Sukkos"},
    {Tishri, 16, 16, "Sukkot", "Sukkos", Kept::DiasporaOnly},
    {Tishri, 16, 16, "Chol Hamoed Sukkot", "Chol Hamoed Sukkos", Kept::IsraelOnly},
    {Tishri, 17, 20, "Chol Hamoed Sukkot", "Chol Hamoed Sukkos"},
    {Tishri, 21, 21, "Hoshana Rabah"},
    {Tishri, 22, 22, "Shmini Atzeret", "Shmini Atzeres"},
    {Tishri, 23, 23, "Simchat Torah", "Simchas Torah", Kept::DiasporaOnly},
    {Kislev, 24, 24, "Erev Chanukah"},
    {Kislev, 25, 30, "Chanukah"},
    {Tevet, 1, 2, "Chanukah"},
    {Tevet, 10, 10, "Tzom Tevet", "Tzom Teves"},
    {Shevat, 15, 15, "Tu B'Shvat"},
    {kAdarI, 14, 14, "Purim Katan"},
    {Adar, 14, 14, "Purim"},
    {Adar, 15, 15, "Shushan Purim"},
};

// The row of kFixedDays kept on each day of each month (indexed as tableMonth gives it), where the
// diaspora or Israel keeps it: its index plus one, 0 for none. A walk over centuries asks every
// day; a look-up beats reading the rows.
using FixedDayTable = std::array<std::array<uint8_t, 31>, AdarII + 1>;

constexpr FixedDayTable fixedDayTable(bool israel) {
  FixedDayTable table{};
  for (std::size_t i = 0; i < std::size(kFixedDays); ++i) {
    const FixedDay& row = kFixedDays[i];
    if (row.kept == (israel ? Kept::DiasporaOnly : Kept::IsraelOnly)) continue;
    for (int32_t d = row.firstDay; d <= row.lastDay; ++d) {
      uint8_t& cell = table[static_cast<std::size_t>(row.month)][static_cast<std::size_t>(d)];
      if (cell == 0) cell = static_cast<uint8_t>(i + 1);
    }
  }
  return table;
}

constexpr FixedDayTable kFixedDayTables[] = {fixedDayTable(false), fixedDayTable(true)};

// Fasts that fall on a Saturday are kept on the Sunday after it (10 Tevet never falls on one).
struct SundayMovingFast {
  int32_t month;
  int32_t day;
  std::string_view name;
};

constexpr SundayMovingFast kSundayMovingFasts[] = {
    {Tammuz, 17, "Tzom Tammuz"},
    {Av, 9, "Tisha B'av"},
    {Tishri, 3, "Tzom Gedalia"},
};

// The month the tables know the day by.
int32_t tableMonth(const CalendarDay& day) {
  if (!day.isHebrewLeapYear(0)) return day.hebrewMonth();
  if (day.hebrewMonth() == Adar) return kAdarI;
  return day.hebrewMonth() == AdarII ? Adar : day.hebrewMonth();
}

Name fixedDay(const CalendarDay& day, int32_t month) {
  const int32_t d = day.hebrewDay();
  if (month < 0 || month > AdarII || d < 1 || d > 30) return std::nullopt;
  const uint8_t found = kFixedDayTables[day.inIsrael() ? 1 : 0][static_cast<std::size_t>(month)]
                                       [static_cast<std::size_t>(d)];
  if (found == 0) return std::nullopt;
  const FixedDay& row = kFixedDays[found - 1];
  return day.ashkenaziNames() && !row.ashkenazi.empty() ? row.ashkenazi : row.sephardi;
}

Name sundayMovingFast(const CalendarDay& day, int32_t month) {
  const int32_t d = day.hebrewDay();
  for (const SundayMovingFast& fast : kSundayMovingFasts) {
    if (fast.month != month) continue;
    if ((d == fast.day && day.dayOfWeek() != Saturday) ||
        (d == fast.day + 1 && day.dayOfWeek() == Sunday))
      return fast.name;
  }
  return std::nullopt;
}

// Ta'anit Esther falls on 13 Adar, or on Thursday the 11th when the 13th is a Saturday.
Name taanitEsther(const CalendarDay& day, int32_t month) {
  const int32_t d = day.hebrewDay();
  const int32_t weekday = day.dayOfWeek();
  if (month != Adar) return std::nullopt;
  if (((d == 11 || d == 12) && weekday == Thursday) ||
      (d == 13 && weekday != Friday && weekday != Saturday))
    return day.ashkenaziNames() ? "Ta'anis Esther" : "Ta'anit Esther";
  return std::nullopt;
}

// Chanukah lasts eight days, so it reaches 3 Tevet when Kislev has only 29.
Name chanukahEnd(const CalendarDay& day, int32_t month) {
  if (month == Tevet && day.hebrewDay() == 3 && day.isShortKislev()) return "Chanukah";
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> holidayName(const CalendarDay& day) {
  const int32_t month = tableMonth(day);
  if (const Name name = fixedDay(day, month)) return name;
  if (const Name name = sundayMovingFast(day, month)) return name;
  if (const Name name = taanitEsther(day, month)) return name;
  return chanukahEnd(day, month);
}

}  // namespace tevorin
