// The user's dates: the days each entry is kept on, and their texts.
#include "calendar/my_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/date_text.h"

namespace tevorin {
namespace {

// The entries the index gives for the day.
std::vector<const DateEntry*> indexed(const KeptEntryIndex& index, const CalendarDay& day) {
  std::vector<const DateEntry*> entries;
  for (const KeptEntry* kept : index.keptOn(day)) entries.push_back(kept->entry);
  return entries;
}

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

// The Anniversary kind keeps Adar of a common year in a leap year's last Adar, and Adar II of a
// leap year in a common year's Adar, as a birthday does; a yahrzeit of Adar stays in Adar I.
TEST(MyDates, AnAnniversaryInAdarIsKeptInLeapAndCommonYears) {
  const std::vector<DateEntry> entries = {
      {DateKind::Anniversary, "Common Adar", HebrewDate{5783, Adar, 14}, false},
      {DateKind::Anniversary, "Adar II", HebrewDate{5784, AdarII, 20}, false},
      {DateKind::Yahrzeit, "Yahrzeit in Adar", HebrewDate{5783, Adar, 14}, false},
  };
  const std::vector<KeptEntry> kept = keptEntries(entries);
  const struct {
    HebrewDate day;
    std::vector<std::string> names;
  } cases[] = {
      // 5787 is a leap year, 5788 a common one.
      {{5787, AdarII, 14}, {"Common Adar"}},
      {{5787, Adar, 14}, {"Yahrzeit in Adar"}},
      {{5787, AdarII, 20}, {"Adar II"}},
      {{5788, Adar, 14}, {"Common Adar", "Yahrzeit in Adar"}},
      {{5788, Adar, 20}, {"Adar II"}},
  };
  const KeptEntryIndex index(kept);
  for (const auto& c : cases) {
    const CalendarDay day = *dayOfHebrewDate(c.day);
    SCOPED_TRACE(hebrewDateText(c.day, NameForm::Sephardi));
    std::vector<std::string> names;
    for (const DateEntry* entry : entriesOn(day, kept)) names.push_back(entry->name);
    EXPECT_EQ(names, c.names);
    EXPECT_EQ(indexed(index, day), entriesOn(day, kept));
  }
}

// The index gives every day what the pass over all entries gives, for the dates whose day moves
// from year to year, walked forward and then back across the years' ends.
TEST(MyDates, TheIndexGivesWhatThePassOverTheEntriesGives) {
  std::vector<DateEntry> entries = kEntries;
  for (const HebrewDate date :
       {HebrewDate{5760, Heshvan, 30}, HebrewDate{5761, Kislev, 30}, HebrewDate{5763, Adar, 30},
        HebrewDate{5763, AdarII, 29}, HebrewDate{5762, Adar, 1}, HebrewDate{5762, Kislev, 12}}) {
    for (const DateKind kind : {DateKind::Yahrzeit, DateKind::Birthday, DateKind::Anniversary})
      entries.push_back({kind, "", date, false});
  }
  const std::vector<KeptEntry> kept = keptEntries(entries);
  const KeptEntryIndex index(kept);
  CalendarDay day(1, 1, 1995);
  for (; day.gregorianYear() < 2035; day.nextDay())
    ASSERT_EQ(indexed(index, day), entriesOn(day, kept)) << isoDateText(day.gregorianDate());
  for (; day.gregorianYear() >= 2030; day.previousDay())
    ASSERT_EQ(indexed(index, day), entriesOn(day, kept)) << isoDateText(day.gregorianDate());
  EXPECT_TRUE(KeptEntryIndex({}).keptOn(day).empty());
}

// What the user wrote, as every view shows it: nothing that rings, moves the cursor or turns the
// text around the name.
TEST(MyDates, ShownNamesKeepToThemselves) {
  struct Row {
    const char* what;
    std::string name;
    std::string shown;
  };
  const Row rows[] = {
      {"a plain name", "Miriam Cohen", "Miriam Cohen"},
      {"Hebrew, a no-break space and marks stay", "מרים\u00A0כהן\u200F", "מרים\u00A0כהן\u200F"},
      {"a tab is a blank", "Miriam\tCohen", "Miriam Cohen"},
      {"escape, vertical tab, form feed, bell, DEL", "A\x1B[31mB\x0B\x0C\x07\x7F", "A[31mB"},
      {"C1 controls", "A\u0085B\u009B", "AB"},
      {"a right-to-left override", "\u202Eabc", "abc"},
      {"embeddings, overrides and isolates", "\u202A\u202B\u202C\u202Dx\u2066\u2067\u2068\u2069",
       "x"},
      {"a truncated sequence is kept as it is", "x\xE2\x80", "x\xE2\x80"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(shownName(row.name), row.shown);
  }
  EXPECT_EQ(entryText({DateKind::Birthday, "\u202Eevil\x1B", HebrewDate{5780, Nisan, 1}, false},
                      NameForm::Sephardi),
            "Birthday: evil");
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
