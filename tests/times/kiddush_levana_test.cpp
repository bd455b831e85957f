// The molad's instant and the nights of Kiddush Levana on a place's clock.
#include "times/kiddush_levana.h"

#include <gtest/gtest.h>

#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using std::chrono::seconds;
using testing::StepZone;
using testing::utcInstant;

// Wednesday 11:11 and 4 chalakim, Jerusalem's mean time: 8:50:16 and 5 sixths UTC.
TEST(KiddushLevana, TheMoladIsJerusalemMeanTimeToTheSixthOfASecond) {
  const MoonInstant molad = moladInstant(moladOf(5787, Tevet));
  EXPECT_EQ(std::chrono::floor<seconds>(molad), utcInstant("2026-12-09 08:50:16"));
  EXPECT_EQ((molad - std::chrono::floor<seconds>(molad)).count(), 5);
}

TEST(KiddushLevana, EarliestRoundsUpAndLatestDown) {
  const KiddushLevana blessing = kiddushLevanaOf(moladOf(5787, Tevet));
  const StepZone jerusalem(2 * 3600);
  struct Case {
    MoonInstant instant;
    MinuteRounding rounding;
    const char* expected;
  };
  // As kosher-zmanim gives them, at the shown minute's edge.
  const Case cases[] = {
      {blessing.earliestThreeDays, MinuteRounding::Up, "2026-12-12 10:51"},
      {blessing.earliestSevenDays, MinuteRounding::Up, "2026-12-16 10:51"},
      {blessing.latestHalfway, MinuteRounding::Down, "2026-12-24 05:12"},
      {blessing.latestFifteenDays, MinuteRounding::Down, "2026-12-24 10:50"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(moonClockText(c.instant, c.rounding, &jerusalem, seconds(0)), c.expected);
  // A whole minute stays itself either way.
  const MoonInstant whole{utcInstant("2027-01-01 00:00:00")};
  EXPECT_EQ(moonClockText(whole, MinuteRounding::Up, nullptr, seconds(0)), "2027-01-01 00:00");
  EXPECT_EQ(moonClockText(whole, MinuteRounding::Down, nullptr, seconds(0)), "2027-01-01 00:00");
}

// Adar II 5787 in Los Angeles: the clocks go forward on 14 March 2027 at 10:00 UTC, between the
// earliest night after 3 days and the one after 7.
TEST(KiddushLevana, EachTimeTakesTheClockOfItsOwnInstant) {
  const KiddushLevana blessing = kiddushLevanaOf(moladOf(5787, AdarII));
  const StepZone losAngeles(-8 * 3600, utcInstant("2027-03-14 10:00:00"), -7 * 3600);
  EXPECT_EQ(moonClockText(blessing.earliestThreeDays, MinuteRounding::Up, &losAngeles, seconds(0)),
            "2027-03-10 15:03");
  EXPECT_EQ(moonClockText(blessing.earliestSevenDays, MinuteRounding::Up, &losAngeles, seconds(0)),
            "2027-03-14 16:03");
  EXPECT_EQ(
      moonClockText(blessing.latestFifteenDays, MinuteRounding::Down, &losAngeles, seconds(0)),
      "2027-03-22 16:02");
  // Without the zone, standard time throughout.
  EXPECT_EQ(
      moonClockText(blessing.earliestSevenDays, MinuteRounding::Up, nullptr, seconds(-8 * 3600)),
      "2027-03-14 15:03");
}

}  // namespace
}  // namespace tevorin
