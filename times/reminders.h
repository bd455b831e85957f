#pragma once

// The reminder the notification area gives before candle lighting and before a fast begins:
// which one is due at a moment, its text, and the key that keeps it from being given twice.

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "sun/zone_clock.h"
#include "times/holy_times.h"

namespace tevorin {

inline constexpr int32_t kDefaultReminderMinutes = 30;

// Candle lighting and the beginning of a fast are reminded of; Havdalah and a fast's end are not.
bool isReminded(HolyTimeKind kind);

// The stable name of a reminded time, "2026-12-18 candles" or "2026-07-02 fast": its civil date
// and what it is, the same whatever the minutes chosen.
std::string reminderKey(const HolyTime& time);

struct Reminder {
  std::string key;   // reminderKey of its time, to keep once it was given
  std::string text;  // "Candle lighting in 30 minutes, at 16:15 — Jerusalem"
};

// The reminder due at now, if any: the earliest reminded time of `times` that is still to come
// and at most leadMinutes away, whose key comes after lastKey. lastKey is the key of the last
// reminder given, kept across runs: that time and every time before it were reminded of, so that
// a time is reminded of once, also after a restart, while a run started late or a machine woken
// within the lead still gets it. A lastKey that is empty or no key reminds of any. None for a lead
// of 0 or less. times are those of the day of now and the next day (a reminder may come the day
// before its time), in any order; placeName ends the text after a dash, unless empty.
std::optional<Reminder> dueReminder(std::chrono::sys_seconds now, std::span<const HolyTime> times,
                                    int32_t leadMinutes, std::string_view lastKey,
                                    std::string_view placeName, const ZoneClock& zone);

}  // namespace tevorin
