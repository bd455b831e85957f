// Whole minutes of a place's clock, where the zone's offset is whole minutes and where it holds
// seconds (local mean time).
#include "sun/clock_minute.h"

#include <gtest/gtest.h>

#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using testing::StepZone;
using testing::utcInstant;

TEST(ClockMinute, IsTakenOnTheZonesClock) {
  const StepZone utc(0);
  // Monrovia's clock until 1972, 44 minutes 30 seconds behind UTC.
  const StepZone monrovia(-(44 * 60 + 30));
  struct Case {
    const ZoneClock& zone;
    const char* instant;
    const char* nearest;
    const char* from;  // the minute it falls in
  };
  const Case cases[] = {
      {utc, "2026-09-21 13:15:29", "2026-09-21 13:15:00", "2026-09-21 13:15:00"},
      {utc, "2026-09-21 13:15:30", "2026-09-21 13:16:00", "2026-09-21 13:15:00"},
      {utc, "1969-12-31 23:59:45", "1970-01-01 00:00:00", "1969-12-31 23:59:00"},
      // 6:09:38 on the clock is 6:10 at the nearest minute, though 6:54:08 UTC is 6:54.
      {monrovia, "1960-03-05 06:54:08", "1960-03-05 06:54:30", "1960-03-05 06:53:30"},
      {monrovia, "1960-03-05 06:54:31", "1960-03-05 06:54:30", "1960-03-05 06:54:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.instant);
    EXPECT_EQ(nearestClockMinute(utcInstant(c.instant), c.zone), utcInstant(c.nearest));
    EXPECT_EQ(clockMinuteOf(utcInstant(c.instant), c.zone), utcInstant(c.from));
  }
}

}  // namespace
}  // namespace tevorin
