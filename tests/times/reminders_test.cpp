// The reminders before candle lighting and the fasts: when each comes, its text, once only, and
// in the order of their times.
#include "times/reminders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/step_zone.h"

namespace tevorin {
namespace {

using testing::isoDay;
using testing::StepZone;
using testing::utcInstant;

// A Friday before Pesach with the firstborn's fast, in Jerusalem (IDT): the fast begins at dawn,
// the candles before sunset, and the next day's minor fast after midnight.
class Reminders : public ::testing::Test {
 protected:
  const StepZone zone{3 * 3600};
  const std::vector<HolyTime> times{
      {isoDay("2026-04-03"), HolyTimeKind::FastBegins, utcInstant("2026-04-03 01:59:00")},
      {isoDay("2026-04-03"), HolyTimeKind::CandleLighting, utcInstant("2026-04-03 15:15:00")},
      {isoDay("2026-04-03"), HolyTimeKind::FastEnds, utcInstant("2026-04-03 16:35:00")},
      {isoDay("2026-04-04"), HolyTimeKind::Havdalah, utcInstant("2026-04-04 16:23:00")},
  };

  std::optional<Reminder> at(const char* now, std::string_view lastKey = {}, int lead = 30) {
    return dueReminder(utcInstant(now), times, lead, lastKey, "Jerusalem", zone);
  }
};

TEST_F(Reminders, ComeWithinTheLeadBeforeTheTime) {
  const auto reminder = at("2026-04-03 14:45:00");
  ASSERT_TRUE(reminder);
  EXPECT_EQ(reminder->key, "2026-04-03 candles");
  EXPECT_EQ(reminder->text, "Candle lighting in 30 minutes, at 18:15 \u2014 Jerusalem");

  const auto fast = at("2026-04-03 01:29:00");
  ASSERT_TRUE(fast);
  EXPECT_EQ(fast->key, "2026-04-03 fast");
  EXPECT_EQ(fast->text, "Fast begins in 30 minutes, at 4:59 \u2014 Jerusalem");
}

TEST_F(Reminders, SayTheMinutesLeftWhenLate) {
  EXPECT_EQ(at("2026-04-03 15:03:00")->text,
            "Candle lighting in 12 minutes, at 18:15 \u2014 Jerusalem");
  // A part of a minute counts as one.
  EXPECT_EQ(at("2026-04-03 15:13:59")->text,
            "Candle lighting in 2 minutes, at 18:15 \u2014 Jerusalem");
  EXPECT_EQ(at("2026-04-03 15:14:30")->text,
            "Candle lighting in 1 minute, at 18:15 \u2014 Jerusalem");
}

TEST_F(Reminders, NeverBeforeTheLeadNorForATimePast) {
  EXPECT_FALSE(at("2026-04-03 14:44:59"));
  EXPECT_FALSE(at("2026-04-03 15:15:00"));
  EXPECT_FALSE(at("2026-04-03 15:40:00"));
  // Havdalah and a fast's end are not reminded of.
  EXPECT_FALSE(at("2026-04-03 16:20:00"));
  EXPECT_FALSE(at("2026-04-04 16:00:00"));
  // A lead of none.
  EXPECT_FALSE(at("2026-04-03 15:00:00", {}, 0));
}

TEST_F(Reminders, ComeOncePerTimeAlsoAfterARestart) {
  const auto first = at("2026-04-03 14:50:00");
  ASSERT_TRUE(first);
  // Kept in the settings: the same time is not reminded of again, in this run or the next.
  EXPECT_FALSE(at("2026-04-03 14:51:00", first->key));
  EXPECT_FALSE(at("2026-04-03 15:10:00", first->key));
  // The key of an earlier time does not hold back a later one.
  EXPECT_TRUE(at("2026-04-03 15:10:00", "2026-04-03 fast"));
  EXPECT_TRUE(at("2026-04-03 15:10:00", "2026-03-27 candles"));
  // A later one holds back an earlier one of the same day: its reminder was given before it.
  EXPECT_FALSE(at("2026-04-03 01:40:00", "2026-04-03 candles"));
  EXPECT_FALSE(at("2026-04-03 15:10:00", "2026-04-10 candles"));
}

TEST_F(Reminders, AKeptTextThatIsNoKeyHoldsNothingBack) {
  for (const char* kept : {"", "garbage", "2026-04-03", "2026-04-03 havdalah", "2026-4-03 fast",
                           "2026-04-03 candlesx", "20x6-04-03 candles"}) {
    EXPECT_TRUE(at("2026-04-03 15:00:00", kept)) << kept;
  }
}

// Several times within a long lead: the earliest first, then the next.
TEST_F(Reminders, ComeInTheOrderOfTheirTimes) {
  const auto first = at("2026-04-03 01:00:00", {}, 24 * 60);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->key, "2026-04-03 fast");
  const auto second = at("2026-04-03 01:00:00", first->key, 24 * 60);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->key, "2026-04-03 candles");
  EXPECT_EQ(second->text, "Candle lighting in 855 minutes, at 18:15 \u2014 Jerusalem");
  EXPECT_FALSE(at("2026-04-03 01:00:00", second->key, 24 * 60));
}

TEST(ReminderKeys, NameTheDayAndTheKind) {
  EXPECT_EQ(reminderKey({isoDay("2026-12-18"), HolyTimeKind::CandleLighting, std::nullopt}),
            "2026-12-18 candles");
  EXPECT_EQ(reminderKey({isoDay("1600-01-02"), HolyTimeKind::FastBegins, std::nullopt}),
            "1600-01-02 fast");
}

TEST(Reminder, WithoutAPlaceEndsAtTheTimeAndSkipsTimesTheSunDoesNotReach) {
  const StepZone zone(0);
  const std::vector<HolyTime> times{
      {isoDay("2026-07-02"), HolyTimeKind::FastBegins, std::nullopt},
      {isoDay("2026-07-03"), HolyTimeKind::CandleLighting, utcInstant("2026-07-03 20:00:00")},
  };
  const auto reminder = dueReminder(utcInstant("2026-07-03 19:45:00"), times, 30, "", "", zone);
  ASSERT_TRUE(reminder);
  EXPECT_EQ(reminder->text, "Candle lighting in 15 minutes, at 20:00");
}

}  // namespace
}  // namespace tevorin
