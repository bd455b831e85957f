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
      {isoDay("2026-04-03"), HolyTimeKind::FastBegins, utcInstant("2026-04-03 01:59:00"),
       HolyTimeMark::Dawn, "Ta'anit Bechorot"},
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
  EXPECT_EQ(reminder->title, "Candle lighting in 30 minutes");
  EXPECT_EQ(reminder->body, "At 18:15 in Jerusalem");

  const auto fast = at("2026-04-03 01:29:00");
  ASSERT_TRUE(fast);
  EXPECT_EQ(fast->key, "2026-04-03 fast");
  EXPECT_EQ(fast->title, "Ta'anit Bechorot begins in 30 minutes");
  EXPECT_EQ(fast->body, "At 4:59 in Jerusalem");
}

TEST_F(Reminders, SayTheMinutesLeftWhenLate) {
  EXPECT_EQ(at("2026-04-03 15:03:00")->title, "Candle lighting in 12 minutes");
  // A part of a minute counts as one.
  EXPECT_EQ(at("2026-04-03 15:13:59")->title, "Candle lighting in 2 minutes");
  EXPECT_EQ(at("2026-04-03 15:14:30")->title, "Candle lighting in 1 minute");
}

// The window's Hebrew: whole sentences of the catalogue around the name, the fast named as the
// day's rules spell it (here in Hebrew letters), and no place without one.
TEST_F(Reminders, AreWrittenInTheWindowsLanguage) {
  const struct {
    HolyTimeKind kind;
    std::string_view fast;
    const char* now;
    std::string_view place;
    const char* title;
    const char* body;
  } cases[] = {
      {HolyTimeKind::CandleLighting, "", "2026-04-03 14:45:00", "New York",
       "הדלקת נרות בעוד 30 דקות", "בשעה 18:15, New York"},
      {HolyTimeKind::CandleLighting, "", "2026-04-03 15:14:30", "", "הדלקת נרות בעוד דקה",
       "בשעה 18:15"},
      {HolyTimeKind::FastBegins, "תענית בכורות", "2026-04-03 14:50:00", "ירושלים",
       "תחילת תענית בכורות בעוד 25 דקות", "בשעה 18:15, ירושלים"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::vector<HolyTime> one{{isoDay("2026-04-03"), c.kind,
                                     utcInstant("2026-04-03 15:15:00"), HolyTimeMark::Sunset,
                                     c.fast}};
    const auto reminder =
        dueReminder(utcInstant(c.now), one, 30, "", c.place, zone, Language::Hebrew);
    ASSERT_TRUE(reminder);
    EXPECT_EQ(reminder->title, c.title);
    EXPECT_EQ(reminder->body, c.body);
  }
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
  EXPECT_FALSE(at("2026-04-03 15:10:00", "2026-04-04 candles"));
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
  EXPECT_EQ(second->title, "Candle lighting in 855 minutes");
  EXPECT_FALSE(at("2026-04-03 01:00:00", second->key, 24 * 60));
}

// A key more than a day ahead of the place's date was stored under a clock set into the future:
// it holds nothing back. One a day ahead is a reminder given the evening before, and holds.
TEST_F(Reminders, AKeyFromAWrongClockIsSetAside) {
  EXPECT_TRUE(at("2026-04-03 14:50:00", "2030-01-04 candles"));
  EXPECT_TRUE(at("2026-04-03 14:50:00", "2026-04-06 fast"));
  const struct {
    const char* key;
    const char* now;  // UTC, three hours behind the clock
    bool wrong;
  } cases[] = {
      {"2030-01-04 candles", "2026-04-03 14:50:00", true},
      {"2026-04-05 candles", "2026-04-03 20:59:59", true},
      {"2026-04-05 candles", "2026-04-03 21:00:00", false},  // the clock's 4 April has begun
      // A fast may begin on the evening before its date: a day's lead reaches two days ahead.
      {"2026-04-05 fast", "2026-04-03 14:50:00", false},
      {"2026-04-06 fast", "2026-04-03 20:59:59", true},
      {"2026-04-06 fast", "2026-04-03 21:00:00", false},
      {"2026-04-04 candles", "2026-04-03 00:00:00", false},
      {"2026-04-03 candles", "2026-04-03 14:50:00", false},
      {"garbage", "2026-04-03 14:50:00", false},
      {"", "2026-04-03 14:50:00", false},
  };
  for (const auto& row : cases)
    EXPECT_EQ(isKeyFromAWrongClock(row.key, utcInstant(row.now), zone), row.wrong) << row.key;
}

// A fast that begins on the evening before its date (Tisha B'Av 2026: dated 23 July, from sunset
// on the 22nd), reminded a whole day ahead from the 21st, is given once: its key, two days ahead
// of the clock's date, is no wrong clock's.
TEST(Reminder, AFastFromTheEveningBeforeIsGivenOnceWithADaysLead) {
  const StepZone zone(0);
  const std::vector<HolyTime> times{
      {isoDay("2026-07-23"), HolyTimeKind::FastBegins, utcInstant("2026-07-22 19:30:00")}};
  const auto now = utcInstant("2026-07-21 22:00:00");
  const auto first = dueReminder(now, times, 24 * 60, "", "here", zone);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->key, "2026-07-23 fast");
  EXPECT_FALSE(dueReminder(now, times, 24 * 60, first->key, "here", zone));
}

// A reminder does not ring while Shabbat or a festival day is kept: not before the second night's
// candles, nor before a fast that begins as Shabbat goes out; the one before Friday's candles
// rings before Shabbat begins. On a clock at UTC.
TEST(Reminder, NoneWhileShabbatOrAFestivalIsKept) {
  const StepZone zone(0);
  const std::vector<HolyTime> times{
      // Rosh Hashanah on Shabbat and Sunday, lit on Friday.
      {isoDay("2026-09-11"), HolyTimeKind::CandleLighting, utcInstant("2026-09-11 18:53:00")},
      {isoDay("2026-09-12"), HolyTimeKind::CandleLighting, utcInstant("2026-09-12 19:51:00")},
      {isoDay("2026-09-13"), HolyTimeKind::Havdalah, utcInstant("2026-09-13 19:50:00")},
      // Tisha B'av put off to Sunday: its fast begins at sunset on Shabbat.
      {isoDay("2025-08-01"), HolyTimeKind::CandleLighting, utcInstant("2025-08-01 19:50:00")},
      {isoDay("2025-08-02"), HolyTimeKind::FastBegins, utcInstant("2025-08-02 20:07:00")},
      {isoDay("2025-08-02"), HolyTimeKind::Havdalah, utcInstant("2025-08-02 20:52:00")},
  };
  const struct {
    const char* now;
    const char* key;  // of the reminder given, "" for none
  } cases[] = {
      {"2026-09-11 18:23:00", "2026-09-11 candles"},
      {"2026-09-12 19:21:00", ""},
      {"2025-08-01 19:20:00", "2025-08-01 candles"},
      {"2025-08-02 19:37:00", ""},
  };
  for (const auto& row : cases) {
    const auto reminder = dueReminder(utcInstant(row.now), times, 30, "", "", zone);
    EXPECT_EQ(reminder ? reminder->key : "", row.key) << row.now;
  }
}

// Stands for the desktop's notifications or the icon's balloon: records what it was given and
// answers whether it took it.
class FakeOutlet : public ReminderOutlet {
 public:
  explicit FakeOutlet(bool takes) : takes_(takes) {}
  bool show(const Reminder& reminder) override {
    shown.push_back(reminder.title);
    return takes_;
  }
  std::vector<std::string> shown;

 private:
  bool takes_;
};

// Given once through the desktop's notifications; where no service takes it, as the balloon; where
// nothing takes it, its key is not kept and the next check tries again.
TEST_F(Reminders, AreGivenOnceThroughTheDesktopOrTheBalloon) {
  const struct {
    bool notificationsTake;
    bool balloonTakes;
    std::size_t toBalloon;
    const char* kept;
  } cases[] = {
      {true, true, 0, "2026-04-03 candles"},
      {false, true, 1, "2026-04-03 candles"},
      {false, false, 1, ""},
  };
  for (const auto& row : cases) {
    FakeOutlet notifications(row.notificationsTake);
    FakeOutlet balloon(row.balloonTakes);
    std::string key;
    for (const char* now : {"2026-04-03 14:45:00", "2026-04-03 14:45:30"}) {
      const ReminderCheck check = giveDueReminder(utcInstant(now), times, 30, key, "Jerusalem",
                                                  zone, notifications, balloon);
      EXPECT_EQ(check.changed, check.lastKey != key);
      key = check.lastKey;
    }
    EXPECT_EQ(key, row.kept);
    const std::size_t checks = *row.kept == '\0' ? 2 : 1;
    EXPECT_EQ(notifications.shown,
              std::vector<std::string>(checks, "Candle lighting in 30 minutes"));
    EXPECT_EQ(balloon.shown.size(), row.toBalloon * checks);
  }
}

// A key from a wrong clock is set aside at the first check, also when no reminder is due then, so
// that the settings are written healed; the next reminder comes as usual.
TEST_F(Reminders, AKeyFromAWrongClockIsHealedAtTheFirstCheck) {
  FakeOutlet notifications(true);
  FakeOutlet balloon(true);
  ReminderCheck check = giveDueReminder(utcInstant("2026-04-03 10:00:00"), times, 30,
                                        "2030-01-04 candles", "", zone, notifications, balloon);
  EXPECT_TRUE(check.changed);
  EXPECT_EQ(check.lastKey, "");
  EXPECT_TRUE(notifications.shown.empty());
  check = giveDueReminder(utcInstant("2026-04-03 14:45:00"), times, 30, "2030-01-04 candles", "",
                          zone, notifications, balloon);
  EXPECT_EQ(check.lastKey, "2026-04-03 candles");
  EXPECT_EQ(notifications.shown.size(), 1U);
  // A key that holds is no change.
  check = giveDueReminder(utcInstant("2026-04-03 10:00:00"), times, 30, "2026-04-03 fast", "", zone,
                          notifications, balloon);
  EXPECT_FALSE(check.changed);
  EXPECT_EQ(check.lastKey, "2026-04-03 fast");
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
  EXPECT_EQ(reminder->title, "Candle lighting in 15 minutes");
  EXPECT_EQ(reminder->body, "At 20:00");
}

}  // namespace
}  // namespace tevorin
