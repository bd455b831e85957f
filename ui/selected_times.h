#pragma once

// The times of the selected place as the window shows them, in the clock the user chose.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "day/day_items.h"
#include "publish/month_run.h"
#include "sun/place_sun_times.h"
#include "sun/sun_times.h"
#include "times/holy_times.h"
#include "ui/window_services.h"

namespace tevorin {

// The clock the times are in. The one rule of it: clock time chosen and the place's zone known
// gives the place's clock; everything else is standard time.
struct TimesBasis {
  // The place's clock; none in standard time.
  std::shared_ptr<const ZoneClock> zone;
  // Clock time was chosen for a place with sun times, but its zone is not known.
  bool zoneMissing = false;
};

TimesBasis timesBasisOf(const WindowServices& services);

// The selected place's sun times and, in clock time, its candle lighting, Havdalah and fasts, for
// one day after another. Made afresh for each month drawn and each update of the notification
// area, so that it follows the choices of the moment.
class SelectedTimes {
 public:
  explicit SelectedTimes(const WindowServices& services);

  // "h:mm/h:mm" in the chosen clock; kNoSunTimes when no place could be loaded.
  std::string sunTimes(int32_t year, int32_t month, int32_t day);
  // Clock time was chosen, but the place's zone is not known: the times are in standard time.
  bool zoneMissing() const { return zoneMissing_; }
  // The day's candle lighting, Havdalah and fast times; none in standard time.
  DayHolyTimes holyTimes(const CalendarDay& day);
  // The zone the times are on; none in standard time.
  const std::shared_ptr<const ZoneClock>& zone() const { return zone_; }
  // The date's sunset on the place's clock; none in standard time and where the sun does not set.
  std::optional<std::chrono::sys_seconds> sunset(std::chrono::sys_days date);

  // The items of the days of one drawing, with these times; the times move into them.
  DayItems dayItems(DayItemChoice choice, std::vector<KeptEntry> kept) &&;
  // What follows the SunTimes item of those items: kZoneUnknownNote where the zone is missing,
  // and kNoSunTimes in its place where no place could be loaded.
  std::string_view sunNote() const;

 private:
  std::shared_ptr<const ZoneClock> zone_;
  bool zoneMissing_ = false;
  bool placeLoaded_ = false;
  std::optional<PlaceSunTimes> sun_;
  std::optional<HolyTimes> holy_;
};

// The candle minutes of the choice: the user's, or the place's custom.
HolyTimeRules holyTimeRulesOf(const TimesChoice& times, const Place& place);

// The months from month/year that the window's choices give: the place, the rules, the user's
// dates, the daily learning and, in clock time, the place's clock and its candle lighting, Havdalah
// and fasts. Throws ConversionError when the place's numbers cannot be used.
MonthRun monthRunOf(const WindowServices& services, int32_t month, int32_t year,
                    std::string monthCountText);

// " (standard time: zone unknown)": after the sun times of a place whose clock is not known.
inline constexpr char kZoneUnknownNote[] = " (standard time: zone unknown)";

}  // namespace tevorin
