// The day's times against python3-ephem (tools/holy-times/zmanim_fixtures.py): the sun's
// passages around the day's transit and the hours between sunrise and sunset.
#include "times/zmanim.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "tests/support/step_zone.h"
#include "times/clock_text.h"

namespace tevorin {
namespace {

using std::chrono::sys_seconds;
using testing::isoDay;
using testing::StepZone;
using testing::utcInstant;

struct ZmanimCase {
  const char* where;
  double latitude;
  double longitude;
  int offsetSeconds;  // the zone's clock that day
  const char* date;
  // UTC, in the order of Zman; nullptr where the sun does not reach the angle.
  const char* expected[kZmanCount];
};

void PrintTo(const ZmanimCase& row, std::ostream* os) {
  *os << row.where << ' ' << row.date;
}

// The few seconds the routine and the reference may differ by at shallow angles.
constexpr std::chrono::seconds kTolerance{20};

constexpr ZmanimCase kCases[] = {
    {"Jerusalem",
     31.78,
     35.22,
     3 * 3600,
     "2026-09-21",
     {"2026-09-21 02:14:14", "2026-09-21 02:36:13", "2026-09-21 03:26:37", "2026-09-21 05:53:18",
      "2026-09-21 06:29:18", "2026-09-21 07:30:12", "2026-09-21 09:31:59", "2026-09-21 10:02:26",
      "2026-09-21 13:05:07", "2026-09-21 14:21:14", "2026-09-21 15:37:22", "2026-09-21 16:13:29"}},
    // Nightfall after midnight UTC: the evening of the clock's day.
    {"New York",
     40.6943,
     -73.9249,
     -4 * 3600,
     "2026-06-21",
     {"2026-06-21 07:35:33", "2026-06-21 08:12:29", "2026-06-21 09:24:46", "2026-06-21 12:35:10",
      "2026-06-21 13:11:10", "2026-06-21 14:26:38", "2026-06-21 16:57:33", "2026-06-21 17:35:17",
      "2026-06-21 21:21:41", "2026-06-21 22:56:01", "2026-06-22 00:30:21", "2026-06-22 01:20:54"}},
    // The southern summer, its morning on the UTC day before.
    {"Sydney",
     -33.8678,
     151.21,
     11 * 3600,
     "2026-12-18",
     {"2026-12-17 17:08:03", "2026-12-17 17:37:29", "2026-12-17 18:39:23", "2026-12-17 21:39:28",
      "2026-12-17 22:15:28", "2026-12-17 23:27:30", "2026-12-18 01:51:34", "2026-12-18 02:27:35",
      "2026-12-18 06:03:41", "2026-12-18 07:33:43", "2026-12-18 09:03:45", "2026-12-18 09:47:32"}},
    // A white night: neither dawn nor nightfall.
    {"Helsinki",
     60.1708,
     24.9375,
     3 * 3600,
     "2026-06-21",
     {nullptr, nullptr, "2026-06-21 00:54:02", "2026-06-21 05:02:02", "2026-06-21 05:38:02",
      "2026-06-21 07:12:42", "2026-06-21 10:22:03", "2026-06-21 11:09:23", "2026-06-21 15:53:24",
      "2026-06-21 17:51:44", "2026-06-21 19:50:04", nullptr}},
};

class ZmanimOfADay : public ::testing::TestWithParam<ZmanimCase> {};

TEST_P(ZmanimOfADay, AreTheReferenceTimes) {
  const ZmanimCase& row = GetParam();
  const StepZone zone(row.offsetSeconds);
  PreciseSun sun(row.latitude, row.longitude);
  const DayZmanim zmanim = zmanimOn(sun, isoDay(row.date), zone);
  for (std::size_t i = 0; i < kZmanCount; ++i) {
    SCOPED_TRACE(std::string(zmanName(Zman(i))));
    const auto& found = zmanim.times[i];
    if (row.expected[i] == nullptr) {
      EXPECT_FALSE(found.has_value());
      continue;
    }
    ASSERT_TRUE(found.has_value());
    EXPECT_LE(std::chrono::abs(*found - utcInstant(row.expected[i])), kTolerance);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, ZmanimOfADay, ::testing::ValuesIn(kCases));

TEST(Zmanim, AreNamedInTheOrderOfTheDay) {
  const char* names[] = {"Alot Hashachar",
                         "Misheyakir",
                         "Sunrise",
                         "Sof Zman Shma (MGA)",
                         "Sof Zman Shma (GRA)",
                         "Sof Zman Tfilla (GRA)",
                         "Chatzot",
                         "Mincha Gedola",
                         "Mincha Ketana",
                         "Plag Hamincha",
                         "Sunset",
                         "Tzeit Hakochavim"};
  for (std::size_t i = 0; i < kZmanCount; ++i) EXPECT_EQ(zmanName(Zman(i)), names[i]);
}

// A polar night has no sunrise or sunset, so none of the hours between them either; dawn still
// comes where the sun climbs to 16.1 degrees below the horizon.
TEST(Zmanim, APolarNightHasNoHours) {
  const StepZone zone(3600);
  PreciseSun sun(78.22, 15.63);
  const DayZmanim zmanim = zmanimOn(sun, isoDay("2026-12-21"), zone);
  for (const Zman zman :
       {Zman::Sunrise, Zman::SofZmanShmaMga, Zman::SofZmanShmaGra, Zman::SofZmanTfillaGra,
        Zman::Chatzot, Zman::MinchaGedola, Zman::MinchaKetana, Zman::PlagHamincha, Zman::Sunset}) {
    EXPECT_FALSE(zmanim[zman].has_value()) << zmanName(zman);
  }
  EXPECT_EQ(clockText(zmanim[Zman::Sunrise], zone), "--:--");
}

}  // namespace
}  // namespace tevorin
