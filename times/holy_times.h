#pragma once

// When Shabbat and the festivals begin and end at a place, and its fasts: candle lighting,
// Havdalah and the fast's beginning and end, from the precise sun on the place's clock.

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "common/interface_language.h"
#include "sun/location_list.h"
#include "sun/precise_sun.h"
#include "sun/zone_clock.h"

namespace tevorin {

enum class HolyTimeKind : uint8_t { CandleLighting, Havdalah, FastBegins, FastEnds };

// "Candle lighting", "Havdalah", "Fast begins", "Fast ends".
std::string_view holyTimeName(HolyTimeKind kind);
// "Candles", "Havdalah", "Fast begins", "Fast ends": before the time in a day's box or cell.
std::string_view holyTimeShortName(HolyTimeKind kind);
// "Candle lighting", "Havdalah", and a fast's beginning and end by the fast's name, given in the
// form the output shows it: "Tzom Tevet begins", "Tzom Tevet ends". A fast without a name takes
// holyTimeName. In the window's language: "תחילת צום טבת" in Hebrew, the fast in Hebrew letters.
std::string holyTimeNameWith(HolyTimeKind kind, std::string_view fastName,
                             Language language = Language::English);

// The most minutes before sunset the user may choose to light candles.
inline constexpr int32_t kMostCandleMinutes = 90;
// The fixed minutes after sunset that may end Shabbat instead of nightfall; 0 is nightfall.
inline constexpr int32_t kHavdalahMinuteChoices[] = {0, 42, 50, 72};

// The user's choices of the times.
struct HolyTimeRules {
  int32_t candleMinutes = 18;  // before sunset, 0..kMostCandleMinutes
  // After sunset, one of kHavdalahMinuteChoices; 0 for nightfall, the sun's centre 8.5 degrees
  // below the horizon. Candles lit after nightfall take the same time.
  int32_t havdalahMinutes = 0;

  bool operator==(const HolyTimeRules&) const = default;
};

// True for 0..kMostCandleMinutes and for one of kHavdalahMinuteChoices.
bool isCandleMinutesChoice(int32_t minutes);
bool isHavdalahMinutesChoice(int32_t minutes);

// The minutes before sunset candles are lit at a place by custom, by the country and name of its
// display text ("Jerusalem, Israel"): 40 in Jerusalem, 30 in Haifa and Zikhron Ya'akov, 20
// elsewhere in Israel, 18 everywhere else.
int32_t placeCandleMinutes(std::string_view placeDisplayText);

// The sun's passage a time is taken from, which tells why a day may lack it.
enum class HolyTimeMark : uint8_t {
  Dawn,           // 16.1 degrees: a minor fast begins
  Sunset,         // candles before it, Tisha B'av's fast at it
  Nightfall,      // 8.5 degrees, or the fixed minutes after sunset the rules choose
  FastNightfall,  // a fast's own end, 7.083 or 6.45 degrees
};

// One time of a day.
struct HolyTime {
  // The day whose evening or fast it is, which names its reminder and its calendar event. It is
  // shown on the civil date of instant on the place's clock: the next day for a Havdalah after
  // midnight.
  std::chrono::sys_days date;
  HolyTimeKind kind = HolyTimeKind::CandleLighting;
  // At a whole minute of the place's clock: candle lighting and a fast's beginning from the minute
  // the sunset or dawn falls in, so never later than the true time; the others at their nearest
  // minute. None where the sun does not reach the angle that day (no nightfall in a northern
  // summer).
  std::optional<std::chrono::sys_seconds> instant;
  HolyTimeMark mark = HolyTimeMark::Sunset;
  // A fast's beginning and end: the fast's name as the day's rules spell it ("Tzom Tevet").
  std::string_view fast = {};

  bool operator==(const HolyTime&) const = default;
};

// The choice of fixed minutes after sunset as the command line names it, and as the window and
// the documents do.
inline constexpr std::string_view kHavdalahMinutesOption = "--havdalah-minutes";
inline constexpr std::string_view kHavdalahMinutesChoice = "Havdalah minutes";

// What a time the day lacks shows instead of a clock time: "no dawn", "no sunset", "no nightfall".
// Where fixed minutes after sunset would give it a time (Havdalah, candles lit after nightfall),
// it names that choice as the user makes it: "no nightfall (choose --havdalah-minutes)".
std::string missingTimeText(const HolyTime& time, std::string_view fixedMinutesChoice);

// clockText of the time, or missingTimeText where the day lacks it.
std::string holyTimeText(const HolyTime& time, const ZoneClock& zone,
                         std::string_view fixedMinutesChoice);

// The times of one day, in the order they come.
class DayHolyTimes {
 public:
  // A day's own evening and fast give four times at most; the times on a date come from three.
  static constexpr std::size_t kCapacity = 3 * 4;

  const HolyTime* begin() const { return times_.data(); }
  const HolyTime* end() const { return times_.data() + count_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const HolyTime& operator[](std::size_t i) const { return times_[i]; }

 private:
  friend class HolyTimes;

  std::array<HolyTime, kCapacity> times_{};
  uint8_t count_ = 0;
};

// The times of one place, for one day after another.
class HolyTimes {
 public:
  HolyTimes(const GeoLocation& place, std::shared_ptr<const ZoneClock> zone, HolyTimeRules rules);

  // The times that fall on the day's civil date on the place's clock: a time of the evening
  // before that falls after midnight (Havdalah at 0:24 in a northern summer), then those of the
  // day's own evening and fast that do not. A time the sun does not reach stays on its own day.
  // The day's rules decide Israel's festival days and whether the firstborn's fast is named.
  DayHolyTimes on(const CalendarDay& day);

  const ZoneClock& zone() const { return *zone_; }

 private:
  // The day's candle lighting before sunset (every Friday and the eve of a festival) or after
  // nightfall (a festival day that follows Shabbat or another festival day), its Havdalah (as
  // Shabbat, a festival or Yom Kippur ends and a weekday follows), and the beginning and end of a
  // fast: a minor fast from dawn (16.1 degrees) to nightfall (7.083), Tisha B'av from sunset on
  // the eve to nightfall (6.45), Yom Kippur with its candle lighting and Havdalah; on whichever
  // date they fall. Kept for the days around the last one asked for.
  const DayHolyTimes& ownTimes(const CalendarDay& day);
  DayHolyTimes findOwnTimes(const CalendarDay& day);
  // The evening's passage of the day's own transit, unrounded.
  std::optional<std::chrono::sys_seconds> setting(std::chrono::sys_days date, double zenith);
  // Nightfall at 8.5 degrees, or the fixed minutes after the sunset's nearest minute.
  std::optional<std::chrono::sys_seconds> nightfall(std::chrono::sys_days date);
  // The civil date a time is shown on.
  std::chrono::sys_days shownOn(const HolyTime& time) const;

  struct KeptDay {
    std::optional<std::chrono::sys_days> date;
    Rules rules;
    DayHolyTimes times;
  };

  std::shared_ptr<const ZoneClock> zone_;
  HolyTimeRules rules_;
  PreciseSun sun_;
  // The own times of three consecutive days, each at its date's remainder of 3.
  std::array<KeptDay, 3> kept_{};
};

// The sys_days of a CalendarDay's Gregorian date.
std::chrono::sys_days civilDate(const CalendarDay& day);

}  // namespace tevorin
