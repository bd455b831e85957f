// Reminders ordered by their keys: a key names the day and the kind of a time, and on one day a
// fast's beginning never comes after the candles (a minor fast begins at dawn; Tisha B'av's eve
// lights no candles; Yom Kippur's fast begins with them), so a day and a kind order the times.
#include "times/reminders.h"

#include <tuple>

#include "calendar/date_text.h"
#include "common/window_words.h"
#include "times/clock_text.h"

namespace tevorin {

namespace {

using std::chrono::days;
using std::chrono::seconds;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

constexpr std::string_view kFastWord = "fast";
constexpr std::string_view kCandlesWord = "candles";
// "YYYY-MM-DD", then a blank.
constexpr std::size_t kDateLength = 10;

// A key's place in time: its date text, which sorts as the dates do, and the kind's rank on the
// day; none for a text that is no key.
std::optional<std::tuple<std::string_view, int>> orderOf(std::string_view key) {
  if (key.size() <= kDateLength + 1 || key[kDateLength] != ' ') return std::nullopt;
  const std::string_view date = key.substr(0, kDateLength);
  for (std::size_t i = 0; i < kDateLength; ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? date[i] != '-' : (date[i] < '0' || date[i] > '9')) return std::nullopt;
  }
  const std::string_view kind = key.substr(kDateLength + 1);
  if (kind == kFastWord) return std::tuple(date, 0);
  if (kind == kCandlesWord) return std::tuple(date, 1);
  return std::nullopt;
}

Reminder reminderOf(const HolyTime& time, sys_seconds now, std::string_view placeName,
                    const ZoneClock& zone, Language language) {
  const std::string name = holyTimeNameWith(time.kind, time.fast, language);
  // Whole minutes still to go, a part of one counted as one: "in 30 minutes" until the 30th
  // minute before has passed.
  const auto left = std::chrono::ceil<std::chrono::minutes>(*time.instant - now).count();
  const std::string clock = clockText(time.instant, zone);
  return {reminderKey(time),
          left == 1 ? sentenceIn("%1 in 1 minute", language, {name})
                    : sentenceIn("%1 in %2 minutes", language, {name, std::to_string(left)}),
          placeName.empty() ? sentenceIn("At %1", language, {clock})
                            : sentenceIn("At %1 in %2", language, {clock, placeName})};
}

}  // namespace

bool isReminded(HolyTimeKind kind) {
  return kind == HolyTimeKind::CandleLighting || kind == HolyTimeKind::FastBegins;
}

std::string reminderKey(const HolyTime& time) {
  const std::chrono::year_month_day ymd(time.date);
  std::string key = isoDateText({int{ymd.year()}, static_cast<int32_t>(unsigned{ymd.month()}),
                                 static_cast<int32_t>(unsigned{ymd.day()})});
  key += ' ';
  key += time.kind == HolyTimeKind::CandleLighting ? kCandlesWord : kFastWord;
  return key;
}

bool isKeyFromAWrongClock(std::string_view lastKey, sys_seconds now, const ZoneClock& zone) {
  const auto order = orderOf(lastKey);
  if (!order) return false;
  const std::string_view date = std::get<0>(*order);
  // A fast is dated by its day but may begin at the sunset before it (Tisha B'Av, Yom Kippur):
  // a day's lead then reaches a key two days ahead.
  const bool fast = std::get<1>(*order) == 0;
  const sys_days latest = std::chrono::floor<days>(now + zone.offsetAt(now)) + days(fast ? 2 : 1);
  const std::chrono::year_month_day ymd(latest);
  const std::string latestText =
      isoDateText({int{ymd.year()}, static_cast<int32_t>(unsigned{ymd.month()}),
                   static_cast<int32_t>(unsigned{ymd.day()})});
  return date > std::string_view(latestText);
}

std::optional<Reminder> dueReminder(sys_seconds now, std::span<const HolyTime> times,
                                    int32_t leadMinutes, std::string_view lastKey,
                                    std::string_view placeName, const ZoneClock& zone,
                                    Language language) {
  if (leadMinutes <= 0 || isKeptAt(now, times, zone)) return std::nullopt;
  const seconds lead = std::chrono::minutes(leadMinutes);
  const auto given = isKeyFromAWrongClock(lastKey, now, zone) ? std::nullopt : orderOf(lastKey);
  const HolyTime* due = nullptr;
  for (const HolyTime& time : times) {
    if (!isReminded(time.kind) || !time.instant || now >= *time.instant ||
        now < *time.instant - lead)
      continue;
    const std::string key = reminderKey(time);
    if (given && orderOf(key) <= given) continue;
    if (due == nullptr || *time.instant < *due->instant) due = &time;
  }
  if (due == nullptr) return std::nullopt;
  return reminderOf(*due, now, placeName, zone, language);
}

ReminderCheck giveDueReminder(sys_seconds now, std::span<const HolyTime> times, int32_t leadMinutes,
                              std::string_view lastKey, std::string_view placeName,
                              const ZoneClock& zone, ReminderOutlet& notifications,
                              ReminderOutlet& balloon, Language language) {
  ReminderCheck check{std::string(lastKey), false};
  if (isKeyFromAWrongClock(lastKey, now, zone)) check = {std::string(), true};
  const auto due = dueReminder(now, times, leadMinutes, check.lastKey, placeName, zone, language);
  if (due && (notifications.show(*due) || balloon.show(*due))) check = {due->key, true};
  return check;
}

}  // namespace tevorin
