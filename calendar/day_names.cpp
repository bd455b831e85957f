// The days named beside the holidays and fasts: Israel's modern days with the rules that keep them
// away from the Sabbath (the laws of the State of Israel that fix them, as amended in 5764), the
// minor observances, Birkat HaChamah, the special Shabbatot, Shabbat Mevarchim and Rosh Chodesh.
// Source: Shulchan Aruch, Orach Chaim (Birkat HaChamah 229:2, Rosh Chodesh 417-428, the firstborn's
// fast 470, Lag B'Omer 493, the eve of Tisha B'av 552, selichot 581, the four portions 685; the
// blessing of the month as the prayer books place it, on the Sabbath before Rosh Chodesh); Yom
// HaAliyah's law of 5776 and Sigd's of 5768.
#include "calendar/day_names.h"

#include <limits>

#include "calendar/holidays.h"

namespace tevorin {

namespace {

// The weekdays a row holds on, one bit each from Sunday.
using Weekdays = uint8_t;

constexpr Weekdays only(Weekday day) {
  return static_cast<Weekdays>(1u << (day - 1));
}
constexpr Weekdays kEveryDay = 0x7F;
constexpr Weekdays except(Weekdays days) {
  return kEveryDay & static_cast<Weekdays>(~days);
}

// The months around Purim are named by their place in the year: in a leap year Adar II holds Purim
// and Adar I comes before it.
constexpr int32_t kPurimMonth = 20;        // Adar, or Adar II in a leap year
constexpr int32_t kMonthBeforePurim = 21;  // Shevat, or Adar I in a leap year

// A run of days of one month named on some weekdays, in the Hebrew years firstYear..lastYear. The
// moved days are rows of their own: the weekday of the moved day says where the fixed one fell. An
// empty Ashkenazi name is the Sephardi one.
struct NamedDays {
  DayNameKind kind;
  int32_t month;
  int32_t firstDay;
  int32_t lastDay;
  Weekdays weekdays;
  std::string_view sephardi;
  std::string_view ashkenazi = {};
  int32_t firstYear = 0;
  int32_t lastYear = std::numeric_limits<int32_t>::max();
};

constexpr DayNameKind kModern = DayNameKind::ModernDay;
constexpr DayNameKind kMinor = DayNameKind::MinorObservance;
constexpr DayNameKind kShabbat = DayNameKind::SpecialShabbat;

// In the order of DayNameKind; within a kind no two rows name the same day.
constexpr NamedDays kNamedDays[] = {
    // 27 Nisan, kept on Thursday the 26th when it is a Friday and on Monday the 28th when it is a
    // Sunday (27 Nisan is never a Saturday).
    {kModern, Nisan, 26, 26, only(Thursday), "Yom HaShoah", {}, 5711},
    {kModern, Nisan, 27, 27, except(only(Friday) | only(Sunday)), "Yom HaShoah", {}, 5711},
    {kModern, Nisan, 28, 28, only(Monday), "Yom HaShoah", {}, 5711},
    // 4 and 5 Iyar; when 5 Iyar is a Friday or a Saturday both move back to the Wednesday and
    // Thursday before it, and since 5764 when it is a Monday both move on a day, so that the
    // memorial day never follows a Sabbath.
    {kModern, Iyar, 2, 3, only(Wednesday), "Yom HaZikaron", {}, 5708},
    {kModern, Iyar, 4, 4, only(Tuesday), "Yom HaZikaron", {}, 5708},
    {kModern, Iyar, 4, 4, only(Sunday), "Yom HaZikaron", {}, 5708, 5763},
    {kModern, Iyar, 5, 5, only(Monday), "Yom HaZikaron", {}, 5764},
    {kModern, Iyar, 3, 4, only(Thursday), "Yom HaAtzmaut", {}, 5708},
    {kModern, Iyar, 5, 5, only(Wednesday), "Yom HaAtzmaut", {}, 5708},
    {kModern, Iyar, 5, 5, only(Monday), "Yom HaAtzmaut", {}, 5708, 5763},
    {kModern, Iyar, 6, 6, only(Tuesday), "Yom HaAtzmaut", {}, 5764},
    {kModern, Iyar, 28, 28, kEveryDay, "Yom Yerushalayim", {}, 5727},
    {kModern, Nisan, 10, 10, kEveryDay, "Yom HaAliyah", {}, 5777},
    // Fifty days after Yom Kippur, as the Beta Israel keep it; from a Friday or a Saturday back to
    // the Thursday before.
    {kModern, Heshvan, 27, 28, only(Thursday), "Sigd", {}, 5769},
    {kModern, Heshvan, 29, 29, except(only(Friday) | only(Saturday)), "Sigd", {}, 5769},

    // The firstborn's fast on the eve of Pesach is brought forward to Thursday from a Sabbath.
    {kMinor, Nisan, 12, 12, only(Thursday), "Ta'anit Bechorot", "Ta'anis Bechoros"},
    {kMinor, Nisan, 14, 14, except(only(Saturday)), "Ta'anit Bechorot", "Ta'anis Bechoros"},
    {kMinor, Iyar, 18, 18, kEveryDay, "Lag B'Omer"},
    {kMinor, Sivan, 5, 5, kEveryDay, "Erev Shavuot", "Erev Shavuos"},
    // The eve of the fast's day: a Sabbath 9 Av is the eve of the Sunday fast.
    {kMinor, Av, 8, 8, except(only(Friday)), "Erev Tisha B'av"},
    {kMinor, Av, 9, 9, only(Saturday), "Erev Tisha B'av"},
    // The night after the last Saturday at least four days before Rosh Hashanah.
    {kMinor, Elul, 20, 26, only(Saturday), "Leil Selichot", "Leil Selichos"},

    // Between Rosh Hashanah and Yom Kippur.
    {kShabbat, Tishri, 3, 9, only(Saturday), "Shabbat Shuva", "Shabbos Shuva"},
    // On or before 1 Adar (Adar II).
    {kShabbat, kMonthBeforePurim, 25, 30, only(Saturday), "Shabbat Shekalim", "Shabbos Shekalim"},
    {kShabbat, kPurimMonth, 1, 1, only(Saturday), "Shabbat Shekalim", "Shabbos Shekalim"},
    // Before Purim.
    {kShabbat, kPurimMonth, 7, 13, only(Saturday), "Shabbat Zachor", "Shabbos Zachor"},
    // The week before Shabbat HaChodesh.
    {kShabbat, kPurimMonth, 17, 23, only(Saturday), "Shabbat Parah", "Shabbos Parah"},
    // On or before 1 Nisan.
    {kShabbat, kPurimMonth, 24, 29, only(Saturday), "Shabbat HaChodesh", "Shabbos HaChodesh"},
    {kShabbat, Nisan, 1, 1, only(Saturday), "Shabbat HaChodesh", "Shabbos HaChodesh"},
    // Before Pesach.
    {kShabbat, Nisan, 8, 14, only(Saturday), "Shabbat HaGadol", "Shabbos HaGadol"},
    // Before Tisha B'av or on it, and after it.
    {kShabbat, Av, 3, 9, only(Saturday), "Shabbat Chazon", "Shabbos Chazon"},
    {kShabbat, Av, 10, 16, only(Saturday), "Shabbat Nachamu", "Shabbos Nachamu"},
};

// Rosh Chodesh of the month that begins, by its number; Adar I at index 14. Tishri has none: its
// first day is Rosh Hashanah.
constexpr std::string_view kRoshChodeshNames[] = {
    {},
    "Rosh Chodesh Nisan",
    "Rosh Chodesh Iyar",
    "Rosh Chodesh Sivan",
    "Rosh Chodesh Tammuz",
    "Rosh Chodesh Av",
    "Rosh Chodesh Elul",
    {},
    "Rosh Chodesh Heshvan",
    "Rosh Chodesh Kislev",
    "Rosh Chodesh Tevet",
    "Rosh Chodesh Shevat",
    "Rosh Chodesh Adar",
    "Rosh Chodesh Adar II",
    "Rosh Chodesh Adar I",
};
constexpr int32_t kAdarIRoshChodesh = 14;

// The month a Shabbat Mevarchim blesses, by its number as kRoshChodeshNames.
constexpr std::string_view kMevarchimNames[] = {
    {},
    "Shabbat Mevarchim Chodesh Nisan",
    "Shabbat Mevarchim Chodesh Iyar",
    "Shabbat Mevarchim Chodesh Sivan",
    "Shabbat Mevarchim Chodesh Tammuz",
    "Shabbat Mevarchim Chodesh Av",
    "Shabbat Mevarchim Chodesh Elul",
    {},
    "Shabbat Mevarchim Chodesh Heshvan",
    "Shabbat Mevarchim Chodesh Kislev",
    "Shabbat Mevarchim Chodesh Tevet",
    "Shabbat Mevarchim Chodesh Shevat",
    "Shabbat Mevarchim Chodesh Adar",
    "Shabbat Mevarchim Chodesh Adar II",
    "Shabbat Mevarchim Chodesh Adar I",
};
constexpr std::string_view kMevarchimNamesAshkenazi[] = {
    {},
    "Shabbos Mevorchim Chodesh Nisan",
    "Shabbos Mevorchim Chodesh Iyar",
    "Shabbos Mevorchim Chodesh Sivan",
    "Shabbos Mevorchim Chodesh Tammuz",
    "Shabbos Mevorchim Chodesh Av",
    "Shabbos Mevorchim Chodesh Elul",
    {},
    "Shabbos Mevorchim Chodesh Heshvan",
    "Shabbos Mevorchim Chodesh Kislev",
    "Shabbos Mevorchim Chodesh Tevet",
    "Shabbos Mevorchim Chodesh Shevat",
    "Shabbos Mevorchim Chodesh Adar",
    "Shabbos Mevorchim Chodesh Adar II",
    "Shabbos Mevorchim Chodesh Adar I",
};

// Shmuel's year of 365 days and 6 hours brings the sun back to the hour of its creation, the
// start of a Wednesday, every 28 years of 10227 days; it did on Wednesday 8 April 2009.
constexpr AbsoluteDay kBirkatHaChamahCycle = 10227;
constexpr AbsoluteDay kBirkatHaChamah2009 = 733505;

bool isBirkatHaChamah(const CalendarDay& day) {
  return (day.absoluteDay() - kBirkatHaChamah2009) % kBirkatHaChamahCycle == 0;
}

// A day as the rows are matched against it, read once.
struct DayInYear {
  int32_t month;
  int32_t aroundPurim;  // kPurimMonth or kMonthBeforePurim for those months, else 0
  int32_t day;
  Weekdays weekday;
  int32_t year;

  DayInYear(const CalendarDay& day, bool leapYear)
      : month(day.hebrewMonth()),
        aroundPurim(month == (leapYear ? AdarII : Adar)   ? kPurimMonth
                    : month == (leapYear ? Adar : Shevat) ? kMonthBeforePurim
                                                          : 0),
        day(day.hebrewDay()),
        weekday(only(Weekday(day.dayOfWeek()))),
        year(day.hebrewYear()) {}
};

// The month first: it leaves out nearly every row.
bool holdsOn(const NamedDays& row, const DayInYear& day) {
  return (row.month == day.month || row.month == day.aroundPurim) && day.day >= row.firstDay &&
         day.day <= row.lastDay && (row.weekdays & day.weekday) && day.year >= row.firstYear &&
         day.year <= row.lastYear;
}

// The 30th of a month is the first day of the next month's Rosh Chodesh, its 1st the last.
std::string_view roshChodesh(const CalendarDay& day, bool leapYear) {
  int32_t month = day.hebrewMonth();
  if (day.hebrewDay() == 30) {
    ++month;
  } else if (day.hebrewDay() != 1) {
    return {};
  }
  if (month == Adar && leapYear) month = kAdarIRoshChodesh;
  return kRoshChodeshNames[month];
}

}  // namespace

int32_t monthBlessedOn(const CalendarDay& day) {
  // Rosh Chodesh, the 30th or the 1st, falls in the seven days after a Sabbath of the 23rd to 29th.
  if (day.dayOfWeek() != Saturday || day.hebrewDay() < 23 || day.hebrewDay() > 29) return 0;
  const int32_t month = day.hebrewMonth();
  if (month == Elul) return 0;
  if (month == AdarII) return Nisan;
  if (month == Adar) return day.isHebrewLeapYear(0) ? AdarII : Nisan;
  return month + 1;
}

DayNames dayNames(const CalendarDay& day) {
  DayNames names;
  if (const auto holiday = holidayName(day)) names.add({*holiday, DayNameKind::Holiday});
  if (!day.rules().moreDays) return names;

  const bool leapYear = day.isHebrewLeapYear(0);
  const DayInYear where(day, leapYear);
  for (const NamedDays& row : kNamedDays) {
    if (!holdsOn(row, where)) continue;
    if (!names.empty() && names[names.size() - 1].kind == row.kind) continue;
    names.add(
        {day.ashkenaziNames() && !row.ashkenazi.empty() ? row.ashkenazi : row.sephardi, row.kind});
  }
  // A Wednesday, on which no row of a later kind (the special Shabbatot) holds.
  if (isBirkatHaChamah(day)) names.add({"Birkat HaChamah", DayNameKind::SunBlessing});
  if (int32_t month = monthBlessedOn(day); month != 0) {
    if (month == Adar && leapYear) month = kAdarIRoshChodesh;
    const auto& table = day.ashkenaziNames() ? kMevarchimNamesAshkenazi : kMevarchimNames;
    names.add({table[month], DayNameKind::ShabbatMevarchim});
  }
  if (const std::string_view month = roshChodesh(day, leapYear); !month.empty())
    names.add({month, DayNameKind::RoshChodesh});
  return names;
}

}  // namespace tevorin
