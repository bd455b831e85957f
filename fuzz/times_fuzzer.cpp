// The times of Shabbat, the festivals and the fasts, the day's zmanim and the reminder, for any
// place on earth (or a coordinate that is no number), any clock from -14 to +14 hours changing by
// up to three hours around the day, any day of
// the years the engine is exact in, any rules and minutes: each time the day has lies within a
// day and a half of the day's noon at a whole minute, the day's times come in their order, the
// texts are of the clock's form, and a reminder is due only within its lead, once.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/evenings_and_fasts.h"
#include "fuzz/fuzz_support.h"
#include "sun/zone_clock.h"
#include "times/clock_text.h"
#include "times/holy_times.h"
#include "times/reminders.h"
#include "times/zmanim.h"

namespace {

using std::chrono::hours;
using std::chrono::seconds;
using std::chrono::sys_seconds;

// A clock a whole number of seconds ahead of UTC, changing once (as on the days clocks change).
class StepZone : public tevorin::ZoneClock {
 public:
  StepZone(int32_t before, sys_seconds change, int32_t after)
      : before_(before), change_(change), after_(after) {}
  seconds offsetAt(sys_seconds instant) const override {
    return instant < change_ ? before_ : after_;
  }

 private:
  seconds before_;
  sys_seconds change_;
  seconds after_;
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// "h:mm" with 0 <= h <= 23, or "--:--".
bool isClockText(std::string_view text) {
  if (text == "--:--") return true;
  const std::size_t colon = text.find(':');
  if (colon != 1 && colon != 2) return false;
  if (text.size() != colon + 3 || !isDigit(text[colon + 1]) || text[colon + 1] > '5' ||
      !isDigit(text[colon + 2]))
    return false;
  const int hours = colon == 1 ? text[0] - '0' : (text[0] - '0') * 10 + (text[1] - '0');
  return isDigit(text[0]) && (colon == 1 || (isDigit(text[1]) && text[0] != '0')) && hours <= 23;
}

double consumeDegrees(FuzzedDataProvider& in, double limit) {
  if (in.ConsumeIntegralInRange<int>(0, 15) == 0) return std::numeric_limits<double>::quiet_NaN();
  return in.ConsumeFloatingPointInRange<double>(-limit, limit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const tevorin::GeoLocation place{consumeDegrees(in, 90), consumeDegrees(in, 180), 0};
  const int32_t year =
      in.ConsumeIntegralInRange<int32_t>(tevorin::kMinSafeYear, tevorin::kMaxSafeYear - 1);
  const int32_t month = in.ConsumeIntegralInRange<int32_t>(1, 12);
  const int32_t dayOfMonth = in.ConsumeIntegralInRange<int32_t>(1, 28);
  const tevorin::Rules rules{in.ConsumeBool(), tevorin::NameForm(in.ConsumeIntegralInRange(0, 2)),
                             in.ConsumeBool()};
  const tevorin::HolyTimeRules minutes{
      in.ConsumeIntegralInRange<int32_t>(0, tevorin::kMostCandleMinutes),
      in.PickValueInArray(tevorin::kHavdalahMinuteChoices)};
  const tevorin::CalendarDay day(month, dayOfMonth, year, rules);
  const auto noon = sys_seconds(tevorin::civilDate(day)) + hours(12);
  const int32_t before = in.ConsumeIntegralInRange<int32_t>(-14 * 3600, 14 * 3600);
  const int32_t after = before + in.ConsumeIntegralInRange<int32_t>(-3 * 3600, 3 * 3600);
  const auto change = noon + seconds(in.ConsumeIntegralInRange<int32_t>(-86400, 86400));
  const auto zone = std::make_shared<StepZone>(before, change, after);

  tevorin::HolyTimes holy(place, zone, minutes);
  const tevorin::DayHolyTimes times = holy.on(day);
  const bool fasting = tevorin::fastOf(day) != tevorin::Fast::None;
  const auto date = tevorin::civilDate(day);
  FUZZ_CHECK(times.size() <= tevorin::DayHolyTimes::kCapacity);
  for (const tevorin::HolyTime& time : times) {
    // The day's own, or one of the evening before or the next dawn that falls on it.
    FUZZ_CHECK(std::chrono::abs(time.date - date) <= std::chrono::days(1));
    FUZZ_CHECK(time.date != date || fasting || tevorin::eveningOf(day) != tevorin::Evening::None ||
               time.kind == tevorin::HolyTimeKind::FastBegins);
    FUZZ_CHECK(isClockText(tevorin::clockText(time.instant, *zone)));
    FUZZ_CHECK(!tevorin::holyTimeText(time, *zone, tevorin::kHavdalahMinutesOption).empty());
    if (!time.instant) {
      FUZZ_CHECK(time.date == date);
      continue;
    }
    const auto local = *time.instant + zone->offsetAt(*time.instant);
    FUZZ_CHECK(std::chrono::floor<std::chrono::days>(local) == date);
    // At a whole minute of the clock, unless the clock changes within that minute.
    FUZZ_CHECK(local.time_since_epoch().count() % 60 == 0 ||
               std::chrono::abs(*time.instant - change) <= std::chrono::minutes(1));
    FUZZ_CHECK(std::chrono::abs(local - noon) <= hours(36));
  }

  tevorin::PreciseSun sun(place.latitude, place.longitude);
  const tevorin::DayZmanim zmanim = tevorin::zmanimOn(sun, tevorin::civilDate(day), *zone);
  for (std::size_t i = 0; i < tevorin::kZmanCount; ++i) {
    FUZZ_CHECK(!tevorin::zmanName(tevorin::Zman(i)).empty());
    FUZZ_CHECK(isClockText(tevorin::clockText(zmanim.times[i], *zone)));
    if (zmanim.times[i]) {
      const auto local = *zmanim.times[i] + zone->offsetAt(*zmanim.times[i]);
      FUZZ_CHECK(std::chrono::abs(local - noon) <= hours(36));
    }
  }
  // The hours of the day lie between its sunrise and sunset, in order.
  using tevorin::Zman;
  if (zmanim[Zman::Sunrise] && zmanim[Zman::Sunset]) {
    std::optional<sys_seconds> last;
    for (const Zman zman :
         {Zman::Sunrise, Zman::SofZmanShmaGra, Zman::SofZmanTfillaGra, Zman::Chatzot,
          Zman::MinchaGedola, Zman::MinchaKetana, Zman::PlagHamincha, Zman::Sunset}) {
      FUZZ_CHECK(zmanim[zman].has_value());
      if (last) FUZZ_CHECK(*last <= *zmanim[zman]);
      last = zmanim[zman];
    }
  }

  // A reminder at any moment around the day, with any text kept from before.
  const std::vector<tevorin::HolyTime> all(times.begin(), times.end());
  const auto now = noon + seconds(in.ConsumeIntegralInRange<int32_t>(-2 * 86400, 2 * 86400));
  const int32_t lead = in.ConsumeIntegralInRange<int32_t>(-10, 24 * 60);
  const std::string kept =
      in.ConsumeBool() && !all.empty()
          ? tevorin::reminderKey(all[in.ConsumeIntegralInRange<std::size_t>(0, all.size() - 1)])
          : in.ConsumeRandomLengthString(24);
  const auto reminder = tevorin::dueReminder(now, all, lead, kept, "here", *zone);
  if (reminder) {
    FUZZ_CHECK(lead > 0 && reminder->key != kept && !reminder->title.empty() &&
               !reminder->body.empty());
    bool found = false;
    for (const tevorin::HolyTime& time : all) {
      if (tevorin::reminderKey(time) != reminder->key || !tevorin::isReminded(time.kind)) continue;
      found =
          time.instant && now < *time.instant && now >= *time.instant - std::chrono::minutes(lead);
    }
    FUZZ_CHECK(found);
    // Once given, it is not given again.
    const auto again = tevorin::dueReminder(now, all, lead, reminder->key, "here", *zone);
    FUZZ_CHECK(!again || again->key != reminder->key);
  }
  return 0;
}
