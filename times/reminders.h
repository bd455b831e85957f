#pragma once

// The reminder given before candle lighting and before a fast begins: which one is due at a
// moment, its text, the key that keeps it from being given twice, and where it is shown.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sun/zone_clock.h"
#include "times/holy_times.h"
#include "times/kept_time.h"

namespace tevorin {

inline constexpr int32_t kDefaultReminderMinutes = 30;

// Candle lighting and the beginning of a fast are reminded of; Havdalah and a fast's end are not.
bool isReminded(HolyTimeKind kind);

// The stable name of a reminded time, "2026-12-18 candles" or "2026-07-02 fast": its civil date
// and what it is, the same whatever the minutes chosen.
std::string reminderKey(const HolyTime& time);

struct Reminder {
  std::string key;    // reminderKey of its time, to keep once it was given
  std::string title;  // "Candle lighting in 30 minutes", "Tzom Tevet begins in 30 minutes"
  std::string body;   // "At 16:15 in Jerusalem"
};

// Whether a kept key names a day more than one day after now's date on the place's clock (two for
// a fast, which may begin on the evening before its date). A reminder comes at most a day before
// its time, so only a clock that was set into the future (a dead battery) stored it; kept, it
// would hold back every reminder until that day.
bool isKeyFromAWrongClock(std::string_view lastKey, std::chrono::sys_seconds now,
                          const ZoneClock& zone);

// The reminder due at now, if any: the earliest reminded time of `times` that is still to come
// and at most leadMinutes away, whose key comes after lastKey. lastKey is the key of the last
// reminder given, kept across runs: that time and every time before it were reminded of, so that
// a time is reminded of once, also after a restart, while a run started late or a machine woken
// within the lead still gets it. A lastKey that is empty, no key, or from a wrong clock reminds of
// any. None for a lead of 0 or less, and none while Shabbat or a festival day is kept
// (isKeptAt): a reminder does not ring then. times are those of now's date on the place's clock,
// the three days before it (which tell whether Shabbat or a festival is kept) and the next day (a
// reminder may come the day before its time), in any order; placeName ends the body, unless empty.
// kKeptDaysBefore counts those days before. The title and body are in the language given.
std::optional<Reminder> dueReminder(std::chrono::sys_seconds now, std::span<const HolyTime> times,
                                    int32_t leadMinutes, std::string_view lastKey,
                                    std::string_view placeName, const ZoneClock& zone,
                                    Language language = Language::English);

// Where a reminder is shown: the desktop's notifications, the notification area's balloon.
class ReminderOutlet {
 public:
  virtual ~ReminderOutlet() = default;
  // Shows the reminder; false when nothing took it (no notification service, no icon).
  virtual bool show(const Reminder& reminder) = 0;
};

// What one check of the reminders leaves: the key to keep, and whether it is another than the one
// kept before, to be written at once.
struct ReminderCheck {
  std::string lastKey;
  bool changed = false;
};

// Gives the reminder due at now (dueReminder) through the desktop's notifications, or the balloon
// where they took none, and keeps its key once one of them took it; a key from a wrong clock is
// set aside even when no reminder is due.
ReminderCheck giveDueReminder(std::chrono::sys_seconds now, std::span<const HolyTime> times,
                              int32_t leadMinutes, std::string_view lastKey,
                              std::string_view placeName, const ZoneClock& zone,
                              ReminderOutlet& notifications, ReminderOutlet& balloon,
                              Language language = Language::English);

}  // namespace tevorin
