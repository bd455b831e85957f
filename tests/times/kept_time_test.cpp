// When Shabbat and the festival days are kept: from the candles that begin them to the Havdalah
// that ends them, across a run of days of rest and where the sun gives no time.
#include "times/kept_time.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using testing::isoDay;
using testing::StepZone;
using testing::utcInstant;

// Two festival days on Thursday and Friday before Shabbat, lit on Wednesday; the next Shabbat in
// a summer without nightfall, its Havdalah without a time. On a clock two hours ahead of UTC.
TEST(KeptTime, FromTheCandlesThatBeginItToTheHavdalahThatEndsIt) {
  const StepZone zone(2 * 3600);
  const std::vector<HolyTime> times{
      {isoDay("2026-09-30"), HolyTimeKind::CandleLighting, utcInstant("2026-09-30 15:00:00")},
      {isoDay("2026-10-01"), HolyTimeKind::CandleLighting, utcInstant("2026-10-01 16:05:00")},
      {isoDay("2026-10-02"), HolyTimeKind::CandleLighting, utcInstant("2026-10-02 14:58:00")},
      {isoDay("2026-10-03"), HolyTimeKind::Havdalah, utcInstant("2026-10-03 16:02:00")},
      {isoDay("2026-10-09"), HolyTimeKind::CandleLighting, utcInstant("2026-10-09 18:50:00")},
      {isoDay("2026-10-10"), HolyTimeKind::Havdalah, std::nullopt},
      // A fast's beginning and end neither begin nor end the day of rest.
      {isoDay("2026-10-10"), HolyTimeKind::FastBegins, utcInstant("2026-10-10 18:00:00")},
  };
  const struct {
    const char* moment;
    bool kept;
  } cases[] = {
      {"2026-09-30 15:00:00", false},
      {"2026-09-30 15:00:01", true},
      {"2026-10-01 16:04:00", true},
      {"2026-10-02 14:57:00", true},
      {"2026-10-03 16:02:00", true},
      {"2026-10-03 16:02:01", false},
      {"2026-10-04 10:00:00", false},
      {"2026-10-09 18:49:00", false},
      {"2026-10-10 18:30:00", true},
      // Without a nightfall it ends at the midnight that ends Shabbat on the place's clock.
      {"2026-10-10 22:00:00", true},
      {"2026-10-10 22:00:01", false},
  };
  for (const auto& row : cases)
    EXPECT_EQ(isKeptAt(utcInstant(row.moment), times, zone), row.kept) << row.moment;
}

// New York: Rosh Hashanah 5787 on Shabbat and Sunday, lit on Friday; its second night's candles at
// nightfall on Shabbat (19:51 EDT); Havdalah on Sunday night; Tzom Gedalia on Monday.
TEST(KeptTime, AtThePlaceFromItsOwnTimes) {
  HolyTimes holy({40.6943, -73.9249, -5}, std::make_shared<StepZone>(-4 * 3600), {});
  const struct {
    const char* moment;  // UTC, four hours ahead of the clock
    bool kept;
  } cases[] = {
      {"2026-09-11 22:20:00", false},  // Friday 18:20, before the candles
      {"2026-09-12 23:21:00", true},   // 30 minutes before the second night's candles
      {"2026-09-13 16:00:00", true},   // Sunday noon
      {"2026-09-14 01:00:00", false},  // Sunday 21:00, after Havdalah
      {"2026-09-14 08:00:00", false},  // Tzom Gedalia
  };
  for (const auto& row : cases)
    EXPECT_EQ(isKeptAt(utcInstant(row.moment), holy, Rules{}), row.kept) << row.moment;
}

}  // namespace
}  // namespace tevorin
