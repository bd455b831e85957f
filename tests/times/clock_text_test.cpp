// Times shown at the nearest minute on a zone's clock, half a minute rounded up.
#include "times/clock_text.h"

#include <gtest/gtest.h>

#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using testing::StepZone;
using testing::utcInstant;

TEST(ClockText, IsTheNearestMinuteOnTheZonesClock) {
  const StepZone jerusalem(3 * 3600);
  const StepZone newYork(-4 * 3600);
  const StepZone kathmandu(5 * 3600 + 45 * 60);
  // Local mean time: Monrovia's clock until 1972, 44 minutes 30 seconds behind UTC.
  const StepZone monrovia(-(44 * 60 + 30));
  struct Case {
    const ZoneClock& zone;
    const char* instant;
    const char* expected;
  };
  const Case cases[] = {
      {jerusalem, "2026-09-21 13:15:29", "16:15"},
      {jerusalem, "2026-09-21 13:15:30", "16:16"},
      {jerusalem, "2026-09-21 01:59:00", "4:59"},  // no leading zero
      {jerusalem, "2026-09-21 21:00:00", "0:00"},
      {jerusalem, "2026-09-21 20:59:30", "0:00"},  // rounds into the next day
      {newYork, "2026-09-22 01:20:54", "21:21"},   // the UTC day after
      {kathmandu, "2026-09-21 00:14:00", "5:59"},
      {monrovia, "1960-03-05 06:54:08", "6:10"},   // 6:09:38 on the clock
      {monrovia, "1960-03-05 18:55:59", "18:11"},  // 18:11:29
  };
  for (const Case& c : cases)
    EXPECT_EQ(clockText(utcInstant(c.instant), c.zone), c.expected) << c.instant;
  EXPECT_EQ(clockText(std::nullopt, jerusalem), "--:--");
}

}  // namespace
}  // namespace tevorin
