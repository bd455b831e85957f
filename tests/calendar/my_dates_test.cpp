// The user's dates: the days each entry is kept on, and their texts.
#include "calendar/my_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/date_text.h"

namespace tevorin {
namespace {

const std::vector<DateEntry> kEntries = {
    {DateKind::Yahrzeit, "Miriam", GregorianDate{1998, 3, 14}, true},
    {DateKind::Birthday, "David", HebrewDate{5750, Kislev, 12}, false},
    {DateKind::Anniversary, "Wedding", GregorianDate{2001, 6, 10}, false},
    {DateKind::Yahrzeit, "Aharon", HebrewDate{5758, Adar, 17}, false},
};

std::vector<std::string> namesOn(const CalendarDay& day) {
  const std::vector<KeptEntry> kept = keptEntries(kEntries);
  std::vector<std::string> names;
  for (const DateEntry* entry : entriesOn(day, kept)) names.push_back(entry->name);
  return names;
}

TEST(MyDates, EachDayShowsTheEntriesKeptOnIt) {
  using Names = std::vector<std::string>;
  // 14 March 1998 after sunset is 17 Adar 5758; in the leap year 5784 the yahrzeit is in Adar I.
  EXPECT_EQ(namesOn(CalendarDay(2, 26, 2024)), (Names{"Miriam", "Aharon"}));
  EXPECT_EQ(namesOn(CalendarDay(3, 27, 2024)), Names{});
  EXPECT_EQ(namesOn(CalendarDay(11, 22, 2026)), Names{"David"});
  // 10 June 2001 is 19 Sivan 5761.
  EXPECT_EQ(namesOn(CalendarDay(6, 4, 2026)), Names{"Wedding"});
  // No yahrzeit in the year of death.
  EXPECT_EQ(namesOn(CalendarDay(3, 15, 1998)), Names{});
}

TEST(MyDates, TextsAndDays) {
  EXPECT_EQ(entryText(kEntries[0], NameForm::Sephardi), "Yahrzeit: Miriam");
  EXPECT_EQ(entryText(kEntries[1], NameForm::Ashkenazi), "Birthday: David");
  EXPECT_EQ(entryText(kEntries[2], NameForm::Hebrew), "יום שנה: Wedding");
  EXPECT_EQ(dateKindName(DateKind::Yahrzeit, NameForm::Hebrew), "יארצייט");
  EXPECT_EQ(hebrewDateText(keptHebrewDate(kEntries[0]), NameForm::Sephardi), "17 Adar 5758");
  std::vector<std::string> days;
  for (const CalendarDay& day : entryDaysIn(kEntries[0], 2026, 2027))
    days.push_back(isoDateText(day.gregorianDate()));
  EXPECT_EQ(days, (std::vector<std::string>{"2026-03-06", "2027-02-24"}));
}

}  // namespace
}  // namespace tevorin
