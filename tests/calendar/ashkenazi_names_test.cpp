// The Ashkenazi spelling of every weekly portion and of every holiday and fast, on a day each is
// read or kept. The table, ashkenazi_names.tsv, was set beside another calendar program's
// spelling once (tools/compare_ashkenazi_names.py); a name that changes by a letter fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/holidays.h"
#include "calendar/portions.h"

namespace tevorin {
namespace {

constexpr Rules kAshkenazi{.inIsrael = false, .names = NameForm::Ashkenazi};

struct NamedDay {
  std::string date;  // YYYY-MM-DD
  std::string kind;  // "portion" or "holiday"
  std::string name;
};

std::vector<NamedDay> namedDays() {
  std::ifstream in(TEVORIN_SOURCE_DIR "/tests/calendar/ashkenazi_names.tsv");
  std::vector<NamedDay> days;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line.front() == '#') continue;
    const std::size_t first = line.find('\t');
    const std::size_t second = line.find('\t', first + 1);
    days.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                    line.substr(second + 1)});
  }
  return days;
}

CalendarDay dayOf(const std::string& date) {
  return CalendarDay(std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)),
                     std::stoi(date.substr(0, 4)), kAshkenazi);
}

TEST(AshkenaziNames, EveryPortionAndHolidayIsSpelledAsTheTableHasIt) {
  const std::vector<NamedDay> days = namedDays();
  ASSERT_FALSE(days.empty());
  for (const NamedDay& named : days) {
    SCOPED_TRACE(named.date + " " + named.kind);
    const CalendarDay day = dayOf(named.date);
    const auto name = named.kind == "portion" ? weeklyPortion(day) : holidayName(day);
    EXPECT_EQ(name.value_or("(none)"), named.name);
  }
}

// Every portion of the table of names, and every holiday and fast of thirty-one years, has its
// row: none can change its spelling unseen.
TEST(AshkenaziNames, TheTableHoldsEveryName) {
  std::set<std::string> portions;
  std::set<std::string> holidays;
  for (const NamedDay& named : namedDays())
    (named.kind == "portion" ? portions : holidays).insert(named.name);
  for (const PortionName& name : portionNames)
    EXPECT_TRUE(portions.contains(std::string(name.ashkenazi))) << name.ashkenazi;
  for (CalendarDay day(1, 1, 2000, kAshkenazi); day.gregorianYear() <= 2030; day.nextDay()) {
    if (const auto name = holidayName(day)) {
      EXPECT_TRUE(holidays.contains(std::string(*name))) << *name;
    }
  }
}

}  // namespace
}  // namespace tevorin
