// The Hebrew date of an evening: the next day's from sunset to midnight.
#include "views/evening_date.h"

#include <gtest/gtest.h>

#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using testing::utcInstant;

// 13 December 2026 in Los Angeles: sunset at 16:45 PST, 00:45 UTC the next day.
TEST(EveningDate, TheNextHebrewDayFromSunsetToMidnight) {
  const CalendarDay day(12, 13, 2026, Rules{});
  const auto sunset = utcInstant("2026-12-14 00:45:00");
  struct Case {
    const char* now;
    const char* expected;
  };
  const Case cases[] = {
      {"2026-12-13 20:00:00", "3 Tevet 5787"},                       // noon
      {"2026-12-14 00:44:59", "3 Tevet 5787"},                       // a second before sunset
      {"2026-12-14 00:45:00", "3 Tevet 5787, from sunset 4 Tevet"},  // sunset
      {"2026-12-14 04:00:00", "3 Tevet 5787, from sunset 4 Tevet"},  // 20:00 on the clock
  };
  for (const Case& c : cases)
    EXPECT_EQ(eveningHebrewDateText(day, sunset, utcInstant(c.now)), c.expected) << c.now;
  // No sunset (a polar day): the civil day's date alone.
  EXPECT_EQ(eveningHebrewDateText(day, std::nullopt, utcInstant("2026-12-14 04:00:00")),
            "3 Tevet 5787");
}

TEST(EveningDate, TheNextDayMayBeInTheNextMonthAndYear) {
  // 29 Elul 5786, 11 September 2026: the evening is Rosh Hashanah's.
  const CalendarDay day(9, 11, 2026, Rules{});
  EXPECT_EQ(eveningHebrewDateText(day, utcInstant("2026-09-11 16:00:00"),
                                  utcInstant("2026-09-11 18:00:00")),
            "29 Elul 5786, from sunset 1 Tishri");
}

}  // namespace
}  // namespace tevorin
