// The molad of months the peers agree on, across the range, on a Saturday night and in a leap year.
#include "calendar/molad.h"

#include <gtest/gtest.h>

namespace tevorin {
namespace {

TEST(Molad, IsAnnouncedAsThePeersAnnounceIt) {
  struct Case {
    int32_t year;
    int32_t month;
    Weekday weekday;
    int32_t hour;
    int32_t minute;
    int32_t chalakim;
  };
  // @hebcal/core's Molad, `hebcal -M` and pyluach's molad_announcement.
  const Case cases[] = {
      {5360, Tishri, Sunday, 19, 21, 12},    // the first month of the range
      {5360, Shevat, Saturday, 22, 17, 16},  // Saturday night, after the Sabbath
      {5769, Nisan, Thursday, 6, 23, 1},
      {5784, Tishri, Friday, 5, 49, 0},
      {5785, Heshvan, Friday, 16, 5, 14},
      {5787, Tevet, Wednesday, 11, 11, 4},
      {5787, Adar, Saturday, 12, 39, 6},  // Adar I of a leap year
      {5787, AdarII, Monday, 1, 23, 7},
      {5787, Nisan, Tuesday, 14, 7, 8},   // after Adar II, not after Adar I
      {6260, Elul, Thursday, 5, 12, 13},  // the last month of the range
  };
  for (const Case& c : cases) {
    const Molad molad = moladOf(c.year, c.month);
    EXPECT_EQ(molad.weekday(), c.weekday) << c.year << ' ' << c.month;
    EXPECT_EQ(molad.hour(), c.hour) << c.year << ' ' << c.month;
    EXPECT_EQ(molad.minute(), c.minute) << c.year << ' ' << c.month;
    EXPECT_EQ(molad.chalakim(), c.chalakim) << c.year << ' ' << c.month;
  }
}

TEST(Molad, FallsOnItsCivilDay) {
  // 2026-12-09, a Wednesday, and 2023-09-15, a Friday.
  EXPECT_EQ(moladOf(5787, Tevet).day(), 739959);
  EXPECT_EQ(moladOf(5784, Tishri).day(), 738778);
}

TEST(Molad, MonthsFollowEachOtherByTheMeanMonth) {
  for (const int32_t year : {5786, 5787}) {
    const int32_t months = monthsInHebrewYear(year);
    for (int32_t place = 0; place < months; ++place) {
      const int32_t month = monthAtPlace(year, place);
      EXPECT_EQ(monthFromTishri(year, month), place);
      const Molad next = place + 1 < months ? moladOf(year, monthAtPlace(year, place + 1))
                                            : moladOf(year + 1, Tishri);
      EXPECT_EQ(next.parts - moladOf(year, month).parts, kPartsPerMonth) << year << ' ' << month;
    }
  }
}

}  // namespace
}  // namespace tevorin
