// Yahrzeits, birthdays and anniversaries in later years, against a table of the days they are
// kept on where a year lacks the month or its 30th day.
#include "calendar/anniversaries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/date_text.h"

namespace tevorin {
namespace {

// Years used below: 5776 leap, Heshvan 30; 5777 Heshvan 29, Kislev 29; 5779 leap, Heshvan 30;
// 5780 Heshvan 30; 5781 Heshvan 29, Kislev 29; 5782 leap, Kislev 30; 5783 Heshvan 30, Kislev 30;
// 5784 leap, Heshvan 29, Kislev 29; 5785 common, Heshvan 30; 5787 leap, Heshvan 30.
std::string text(const std::optional<HebrewDate>& date) {
  // An empty optional prints as "none", so a row can expect no anniversary the same way it expects
  // a date. The Sephardi name form gives the spellings the rows use, such as "Heshvan" and "Adar
  // I".
  return date ? hebrewDateText(*date, NameForm::Sephardi) : "none";
}

// One expectation: `original` is the date of the event, `year` is the Hebrew year asked about,
// `kept` is the expected text, and `what` labels the row in failure output.
struct Case {
  const char* what;
  HebrewDate original;
  int32_t year;
  const char* kept;
};

TEST(Anniversaries, Yahrzeit) {
  // Rows sharing a label differ only in the year asked. The last rows show that the year of death
  // and any earlier year give no date.
  const Case rows[] = {
      {"30 Heshvan, the first year has it", {5779, Heshvan, 30}, 5780, "30 Heshvan 5780"},
      {"30 Heshvan, the first year has it", {5779, Heshvan, 30}, 5781, "1 Kislev 5781"},
      {"30 Heshvan, the first year has it", {5779, Heshvan, 30}, 5783, "30 Heshvan 5783"},
      {"30 Heshvan, the first year lacks it", {5776, Heshvan, 30}, 5777, "29 Heshvan 5777"},
      {"30 Heshvan, the first year lacks it", {5776, Heshvan, 30}, 5781, "29 Heshvan 5781"},
      {"30 Heshvan, the first year lacks it", {5776, Heshvan, 30}, 5780, "30 Heshvan 5780"},
      {"30 Kislev, the first year lacks it", {5780, Kislev, 30}, 5781, "29 Kislev 5781"},
      {"30 Kislev, the first year lacks it", {5780, Kislev, 30}, 5784, "29 Kislev 5784"},
      {"30 Kislev, the first year lacks it", {5780, Kislev, 30}, 5783, "30 Kislev 5783"},
      {"30 Kislev, the first year has it", {5782, Kislev, 30}, 5783, "30 Kislev 5783"},
      {"30 Kislev, the first year has it", {5782, Kislev, 30}, 5784, "1 Tevet 5784"},
      {"29 Heshvan stays", {5779, Heshvan, 29}, 5780, "29 Heshvan 5780"},
      {"Adar II in a common year", {5784, AdarII, 10}, 5785, "10 Adar 5785"},
      {"Adar II in a leap year", {5784, AdarII, 10}, 5787, "10 Adar II 5787"},
      {"Adar II's 29th in a common year", {5784, AdarII, 29}, 5785, "29 Adar 5785"},
      {"30 Adar I in a common year", {5784, Adar, 30}, 5785, "30 Shevat 5785"},
      {"30 Adar I in a leap year", {5784, Adar, 30}, 5787, "30 Adar I 5787"},
      {"Adar I before the 30th in a common year", {5784, Adar, 29}, 5785, "29 Adar 5785"},
      {"Adar of a common year in a leap year", {5783, Adar, 15}, 5784, "15 Adar I 5784"},
      {"Adar of a common year in a common year", {5783, Adar, 15}, 5785, "15 Adar 5785"},
      {"another date", {5780, Tevet, 10}, 5781, "10 Tevet 5781"},
      {"another date", {5780, Elul, 29}, 5800, "29 Elul 5800"},
      {"none in the year of death", {5784, Tishri, 1}, 5784, "none"},
      {"none before it", {5784, Tishri, 1}, 5700, "none"},
      {"the first is the next year", {5784, Elul, 29}, 5785, "29 Elul 5785"},
  };
  // The label alone is not unique, so the year is streamed too, to pin down the failing row.
  for (const Case& row : rows)
    EXPECT_EQ(text(yahrzeitIn(row.year, row.original)), row.kept) << row.what << " " << row.year;
}

// Birthdays ignore the first year: a missing 30th moves forward to the next month's 1st.
// Common-year Adar maps to Adar II in a leap year, where a yahrzeit maps to Adar I. The event's
// own year returns the date itself.
TEST(Anniversaries, BirthdayOrAnniversary) {
  const Case rows[] = {
      {"Adar of a common year in a leap year", {5783, Adar, 15}, 5784, "15 Adar II 5784"},
      {"Adar of a common year in a common year", {5783, Adar, 15}, 5785, "15 Adar 5785"},
      {"Adar II in a common year", {5784, AdarII, 10}, 5785, "10 Adar 5785"},
      {"Adar II in a leap year", {5784, AdarII, 10}, 5787, "10 Adar II 5787"},
      {"Adar I in a common year", {5784, Adar, 15}, 5785, "15 Adar 5785"},
      {"Adar I in a leap year", {5784, Adar, 15}, 5787, "15 Adar I 5787"},
      {"30 Adar I in a common year", {5784, Adar, 30}, 5785, "1 Nisan 5785"},
      {"30 Adar I in a leap year", {5784, Adar, 30}, 5787, "30 Adar I 5787"},
      {"30 Heshvan in a year without it", {5780, Heshvan, 30}, 5781, "1 Kislev 5781"},
      {"30 Heshvan in a year with it", {5780, Heshvan, 30}, 5783, "30 Heshvan 5783"},
      {"30 Heshvan whatever the first year", {5779, Heshvan, 30}, 5784, "1 Kislev 5784"},
      {"30 Kislev in a year without it", {5783, Kislev, 30}, 5784, "1 Tevet 5784"},
      {"30 Kislev in a year with it", {5783, Kislev, 30}, 5785, "30 Kislev 5785"},
      {"another date", {5750, Kislev, 12}, 5787, "12 Kislev 5787"},
      {"its own year", {5784, AdarII, 10}, 5784, "10 Adar II 5784"},
      {"none before it", {5784, Tishri, 1}, 5783, "none"},
  };
  // As above, the label and the year together identify a failing row.
  for (const Case& row : rows)
    EXPECT_EQ(text(birthdayIn(row.year, row.original)), row.kept) << row.what << " " << row.year;
}

// `true` means the event came after sunset, which moves it to the next Hebrew day.
TEST(Anniversaries, AfterSunsetIsTheNextHebrewDay) {
  EXPECT_EQ(text(hebrewDateOfEvent({2026, 12, 5}, false)), "25 Kislev 5787");
  EXPECT_EQ(text(hebrewDateOfEvent({2026, 12, 5}, true)), "26 Kislev 5787");
  // The evening of 29 Elul is Rosh Hashanah; that of 30 Adar I, 1 Adar II.
  EXPECT_EQ(text(hebrewDateOfEvent({2026, 9, 11}, true)), "1 Tishri 5787");
  // The Gregorian day 2024-03-10 is 30 Adar I 5784, so its evening is 1 Adar II.
  EXPECT_EQ(text(hebrewDateOfEvent({2024, 3, 10}, true)), "1 Adar II 5784");
  // The evening of a Heshvan 29th decides a yahrzeit of its own.
  const HebrewDate evening = hebrewDateOfEvent({2015, 11, 11}, true);
  // The evening turns 29 Heshvan 5776 into 30 Heshvan 5776. 5777 lacks that day, so by the
  // yahrzeit table the day is kept on 29 Heshvan in later years.
  EXPECT_EQ(text(evening), "30 Heshvan 5776");
  EXPECT_EQ(text(yahrzeitIn(5781, evening)), "29 Heshvan 5781");
}

TEST(Anniversaries, DaysInGregorianYearsHoldNoneOneOrTwo) {
  // Collects each day returned for Gregorian years `first` to `last`, both included, as "ISO date
  // Hebrew date" lines.
  const auto days = [](AnniversaryRule rule, HebrewDate original, int32_t first, int32_t last) {
    std::vector<std::string> lines;
    for (const CalendarDay& day : anniversariesIn(rule, original, first, last))
      lines.push_back(isoDateText(day.gregorianDate()) + " " + hebrewDateText(day));
    return lines;
  };
  using Lines = std::vector<std::string>;
  EXPECT_EQ(days(AnniversaryRule::Birthday, {5700, Tevet, 1}, 2024, 2025),
            (Lines{"2025-01-01 1 Tevet 5785", "2025-12-21 1 Tevet 5786"}));
  // 1 Tevet 5784 fell in 2023 and 1 Tevet 5785 on 2025-01-01, so the Gregorian year 2024 holds
  // none.
  EXPECT_EQ(days(AnniversaryRule::Birthday, {5700, Tevet, 1}, 2024, 2024), Lines{});
  // 15 Adar 5783 is the death itself, so 2023 adds nothing. Leap 5784 keeps the yahrzeit in Adar
  // I, and common 5785 keeps it in Adar.
  EXPECT_EQ(days(AnniversaryRule::Yahrzeit, {5783, Adar, 15}, 2023, 2025),
            (Lines{"2024-02-24 15 Adar I 5784", "2025-03-15 15 Adar 5785"}));
  // The first and last days the program knows bound the search.
  EXPECT_EQ(days(AnniversaryRule::Birthday, {3761, Tevet, 18}, 1, 1),
            (Lines{"0001-01-01 18 Tevet 3761", "0001-12-20 18 Tevet 3762"}));
  // 17 Tevet 3761 lies before 0001-01-01, the first known day, so year 1 holds only the 3762 date.
  EXPECT_EQ(days(AnniversaryRule::Birthday, {3761, Tevet, 17}, 1, 1),
            (Lines{"0001-12-19 17 Tevet 3762"}));
  // 1 Kislev 13760 falls after 9999-12-31, the last known day.
  EXPECT_EQ(days(AnniversaryRule::Birthday, {5000, Kislev, 1}, 9999, 9999), Lines{});
  // 28 Heshvan 13760 is the last known day itself, so it still counts.
  EXPECT_EQ(days(AnniversaryRule::Birthday, {5000, Heshvan, 28}, 9999, 9999),
            (Lines{"9999-12-31 28 Heshvan 13760"}));
}

}  // namespace
}  // namespace tevorin
