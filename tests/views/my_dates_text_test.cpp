// The dates page's texts: an entry's date as given, and the days it is kept on next.
#include "views/my_dates_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/date_text.h"

namespace tevorin {
namespace {

TEST(MyDatesText, AnEntrysDateAsTheUserGaveIt) {
  const DateEntry evening{DateKind::Yahrzeit, "Miriam", GregorianDate{1998, 3, 14}, true};
  const DateEntry day{DateKind::Birthday, "Dan", GregorianDate{2001, 6, 10}, false};
  const DateEntry hebrew{DateKind::Birthday, "David", HebrewDate{5750, Kislev, 12}, false};
  EXPECT_EQ(entryDateText(evening, NameForm::Sephardi), "1998-03-14 after sunset");
  EXPECT_EQ(entryDateText(day, NameForm::Hebrew), "2001-06-10");
  EXPECT_EQ(entryDateText(hebrew, NameForm::Sephardi), "12 Kislev 5750");
  EXPECT_EQ(entryDateText(hebrew, NameForm::Hebrew), "י״ב כסלו תש״נ");
}

// The days an entry is kept on from a day on, that day among them, and none before the entry's own
// year: a yahrzeit from the year after the death, a birthday from the day itself.
TEST(MyDatesText, TheNextDaysOfAnEntry) {
  struct Row {
    const char* what;
    DateEntry entry;
    GregorianDate from;
    std::vector<const char*> days;
  };
  const Row rows[] = {
      {"a yahrzeit after sunset, in Adar I of a leap year",
       {DateKind::Yahrzeit, "Miriam", GregorianDate{1998, 3, 12}, true},
       {2026, 12, 13},
       {"2027-02-22 - 15 Adar I 5787", "2028-03-13 - 15 Adar 5788", "2029-03-02 - 15 Adar 5789"}},
      {"from the day itself",
       {DateKind::Yahrzeit, "Miriam", GregorianDate{1998, 3, 12}, true},
       {2028, 3, 13},
       {"2028-03-13 - 15 Adar 5788", "2029-03-02 - 15 Adar 5789", "2030-02-18 - 15 Adar I 5790"}},
      {"a birthday still to come",
       {DateKind::Birthday, "Noa", GregorianDate{2030, 1, 1}, false},
       {2026, 12, 13},
       {"2030-01-01 - 26 Tevet 5790", "2031-01-21 - 26 Tevet 5791", "2032-01-10 - 26 Tevet 5792"}},
      {"a yahrzeit from the year after the death",
       {DateKind::Yahrzeit, "Noa", GregorianDate{2030, 1, 1}, false},
       {2026, 12, 13},
       {"2031-01-21 - 26 Tevet 5791", "2032-01-10 - 26 Tevet 5792", "2032-12-28 - 26 Tevet 5793"}},
      {"the last years the calendar knows",
       {DateKind::Birthday, "Late", GregorianDate{9998, 6, 1}, false},
       {9998, 6, 2},
       {"9999-06-21 - 12 Iyar 13759"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<std::string> days;
    for (const CalendarDay& day : nextEntryDays(row.entry, row.from, 3))
      days.push_back(entryDayText(day));
    EXPECT_EQ(days, std::vector<std::string>(row.days.begin(), row.days.end()));
  }
  const std::vector<CalendarDay> hebrew =
      nextEntryDays({DateKind::Birthday, "David", HebrewDate{5750, Kislev, 12}, false},
                    {2026, 12, 13}, 1, Rules{.names = NameForm::Hebrew});
  ASSERT_EQ(hebrew.size(), 1u);
  EXPECT_EQ(entryDayText(hebrew.front()), "2027-12-12 - י״ב כסלו תשפ״ח");
}

}  // namespace
}  // namespace tevorin
