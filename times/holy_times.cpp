// Candle lighting, Havdalah and the fasts' times: the evening and the fast of a day
// (calendar/evenings_and_fasts.h) combined with the precise sun's sunset and twilight of the day's
// own transit, each at a whole minute of the place's clock as published calendars give them.
#include "times/holy_times.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "calendar/evenings_and_fasts.h"
#include "calendar/shown_names.h"
#include "common/plain_text.h"
#include "common/window_words.h"
#include "sun/clock_minute.h"
#include "sun/location_list.h"
#include "times/clock_text.h"
#include "times/sun_depressions.h"

namespace tevorin {

namespace {

using std::chrono::minutes;
using std::chrono::sys_days;
using std::chrono::sys_seconds;

using Instant = std::optional<sys_seconds>;

constexpr std::string_view kHolyTimeNames[] = {"Candle lighting", "Havdalah", "Fast begins",
                                               "Fast ends"};
constexpr std::string_view kHolyTimeShortNames[] = {"Candles", "Havdalah", "Fast begins",
                                                    "Fast ends"};

// Places whose custom differs from their country's.
struct PlaceCustom {
  std::string_view name;
  int32_t candleMinutes;
};
constexpr PlaceCustom kPlaceCustoms[] = {
    {"Jerusalem", 40},
    {"Haifa", 30},
    {"Zikhron Ya'akov", 30},
};
constexpr std::string_view kIsrael = "Israel";
constexpr int32_t kIsraelCandleMinutes = 20;
constexpr int32_t kCandleMinutes = 18;

// When in the day a time comes, for the order of a day's times: a time the sun does not reach
// keeps its place among them.
enum class Part : uint8_t { Dawn, BeforeSunset, Sunset, AfterSunset };

struct Found {
  Part part;
  HolyTime time;
};

Instant shifted(const Instant& instant, minutes by) {
  if (!instant) return std::nullopt;
  return *instant + by;
}

// A passage at the nearest minute of the clock, for nightfall and the fasts' ends.
Instant nearestOnClock(const Instant& instant, const ZoneClock& zone) {
  if (!instant) return std::nullopt;
  return nearestClockMinute(*instant, zone);
}

// A passage at the minute of the clock it falls in, for candle lighting and a fast's beginning.
Instant minuteOnClock(const Instant& instant, const ZoneClock& zone) {
  if (!instant) return std::nullopt;
  return clockMinuteOf(*instant, zone);
}

// What a day that lacks the time misses, by HolyTimeMark.
constexpr std::string_view kMissingTexts[] = {"no dawn", "no sunset", "no nightfall",
                                              "no nightfall"};

}  // namespace

std::string_view holyTimeName(HolyTimeKind kind) {
  return kHolyTimeNames[static_cast<std::size_t>(kind)];
}

std::string_view holyTimeShortName(HolyTimeKind kind) {
  return kHolyTimeShortNames[static_cast<std::size_t>(kind)];
}

std::string holyTimeNameWith(HolyTimeKind kind, std::string_view fastName, Language language) {
  if (fastName.empty() || (kind != HolyTimeKind::FastBegins && kind != HolyTimeKind::FastEnds))
    return std::string(wordsIn(holyTimeName(kind), language));
  // A Hebrew sentence names the fast in Hebrew letters, whatever the rules' spelling.
  return sentenceIn(
      kind == HolyTimeKind::FastBegins ? "%1 begins" : "%1 ends", language,
      {language == Language::Hebrew ? nameInForm(fastName, NameForm::Hebrew) : fastName});
}

bool isCandleMinutesChoice(int32_t minutes) {
  return minutes >= 0 && minutes <= kMostCandleMinutes;
}

bool isHavdalahMinutesChoice(int32_t minutes) {
  return std::ranges::find(kHavdalahMinuteChoices, minutes) != std::end(kHavdalahMinuteChoices);
}

int32_t placeCandleMinutes(std::string_view placeDisplayText) {
  const std::size_t comma = placeDisplayText.rfind(',');
  if (comma == std::string_view::npos || trimBlanks(placeDisplayText.substr(comma + 1)) != kIsrael)
    return kCandleMinutes;
  const std::string name = placeOwnName(placeDisplayText);
  for (const PlaceCustom& place : kPlaceCustoms) {
    if (trimBlanks(name) == place.name) return place.candleMinutes;
  }
  return kIsraelCandleMinutes;
}

std::string missingTimeText(const HolyTime& time, std::string_view fixedMinutesChoice) {
  std::string text(kMissingTexts[static_cast<std::size_t>(time.mark)]);
  if (time.mark == HolyTimeMark::Nightfall) {
    text += " (choose ";
    text += fixedMinutesChoice;
    text += ')';
  }
  return text;
}

std::string holyTimeText(const HolyTime& time, const ZoneClock& zone,
                         std::string_view fixedMinutesChoice) {
  return time.instant ? clockText(time.instant, zone) : missingTimeText(time, fixedMinutesChoice);
}

sys_days civilDate(const CalendarDay& day) {
  return std::chrono::year(day.gregorianYear()) / day.gregorianMonth() / day.gregorianDay();
}

HolyTimes::HolyTimes(const GeoLocation& place, std::shared_ptr<const ZoneClock> zone,
                     HolyTimeRules rules)
    : zone_(std::move(zone)), rules_(rules), sun_(place.latitude, place.longitude) {}

Instant HolyTimes::setting(sys_days date, double zenith) {
  return sun_.crossingsAround(date, zenith, *zone_).setting;
}

Instant HolyTimes::nightfall(sys_days date) {
  if (rules_.havdalahMinutes == 0)
    return nearestOnClock(setting(date, zenithAtDepression(kNightfallDepression)), *zone_);
  // On the clock again: a clock that changes by seconds in the evening (local mean time giving
  // way to a zone's time) would leave the sum off its minute.
  return nearestOnClock(shifted(nearestOnClock(setting(date, kSunriseZenith), *zone_),
                                minutes(rules_.havdalahMinutes)),
                        *zone_);
}

sys_days HolyTimes::shownOn(const HolyTime& time) const {
  if (!time.instant) return time.date;
  return std::chrono::floor<std::chrono::days>(*time.instant + zone_->offsetAt(*time.instant));
}

DayHolyTimes HolyTimes::on(const CalendarDay& day) {
  const sys_days date = civilDate(day);
  CalendarDay before = day;
  before.previousDay();
  CalendarDay after = day;
  after.nextDay();
  DayHolyTimes times;
  for (const CalendarDay* own : {&std::as_const(before), &day, &std::as_const(after)}) {
    for (const HolyTime& time : ownTimes(*own)) {
      if (shownOn(time) == date) times.times_[times.count_++] = time;
    }
  }
  return times;
}

const DayHolyTimes& HolyTimes::ownTimes(const CalendarDay& day) {
  const sys_days date = civilDate(day);
  KeptDay& kept = kept_[static_cast<std::size_t>((date.time_since_epoch().count() % 3 + 3) % 3)];
  if (kept.date != date || kept.rules != day.rules()) kept = {date, day.rules(), findOwnTimes(day)};
  return kept.times;
}

DayHolyTimes HolyTimes::findOwnTimes(const CalendarDay& day) {
  const sys_days date = civilDate(day);
  CalendarDay next = day;
  next.nextDay();
  const Fast fast = fastOf(day);
  const std::string_view fastName = fast == Fast::None ? std::string_view() : fastNameOf(day);

  // Kept in order as they are found: by the part of the day, then by the instant.
  const auto order = [](const Found& time) {
    return std::tuple(time.part, time.time.instant.value_or(sys_seconds::max()), time.time.kind);
  };
  std::array<Found, DayHolyTimes::kCapacity> found{};
  std::size_t count = 0;
  const auto add = [&](Part part, HolyTimeKind kind, HolyTimeMark mark, Instant instant,
                       std::string_view name = {}) {
    const Found time{part, {date, kind, instant, mark, name}};
    std::size_t at = count++;
    for (; at > 0 && order(time) < order(found[at - 1]); --at) found[at] = found[at - 1];
    found[at] = time;
  };
  if (fast == Fast::DawnToNightfall) {
    add(Part::Dawn, HolyTimeKind::FastBegins, HolyTimeMark::Dawn,
        minuteOnClock(
            sun_.crossingsAround(date, zenithAtDepression(kDawnDepression), *zone_).rising, *zone_),
        fastName);
    add(Part::AfterSunset, HolyTimeKind::FastEnds, HolyTimeMark::FastNightfall,
        nearestOnClock(setting(date, zenithAtDepression(kFastEndDepression)), *zone_), fastName);
  } else if (fast == Fast::EveToNightfall) {
    add(Part::AfterSunset, HolyTimeKind::FastEnds, HolyTimeMark::FastNightfall,
        nearestOnClock(setting(date, zenithAtDepression(kTishaBavEndDepression)), *zone_),
        fastName);
  }
  if (fastOf(next) == Fast::EveToNightfall)
    add(Part::Sunset, HolyTimeKind::FastBegins, HolyTimeMark::Sunset,
        minuteOnClock(setting(date, kSunriseZenith), *zone_), fastNameOf(next));
  switch (eveningOf(day)) {
    case Evening::None:
      break;
    case Evening::CandlesBeforeSunset:
      add(Part::BeforeSunset, HolyTimeKind::CandleLighting, HolyTimeMark::Sunset,
          minuteOnClock(shifted(minuteOnClock(setting(date, kSunriseZenith), *zone_),
                                -minutes(rules_.candleMinutes)),
                        *zone_));
      break;
    case Evening::CandlesAtNightfall:
      add(Part::AfterSunset, HolyTimeKind::CandleLighting, HolyTimeMark::Nightfall,
          nightfall(date));
      break;
    case Evening::Havdalah:
      add(Part::AfterSunset, HolyTimeKind::Havdalah, HolyTimeMark::Nightfall, nightfall(date));
      break;
  }

  DayHolyTimes times;
  for (std::size_t i = 0; i < count; ++i) times.times_[times.count_++] = found[i].time;
  return times;
}

}  // namespace tevorin
