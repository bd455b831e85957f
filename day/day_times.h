#pragma once

// The day's times as lines of text, as the zmanim dialog shows them and `tevorin-cli zmanim` prints
// them: its zmanim, then its candle lighting, Havdalah and fast, each at its nearest minute on the
// place's clock.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "sun/location_list.h"
#include "sun/zone_clock.h"
#include "times/holy_times.h"

namespace tevorin {

// "Sunrise" and "5:25"; "--:--" for a time the sun does not reach that day, and for Havdalah, a
// fast's beginning or end what the day lacks (missingTimeText).
struct DayTimeLine {
  std::string name;
  std::string time;

  bool operator==(const DayTimeLine&) const = default;
};

// The names in the language given: the window's, English for tevorin-cli.
std::vector<DayTimeLine> dayTimeLines(const CalendarDay& day, const GeoLocation& place,
                                      const std::shared_ptr<const ZoneClock>& zone,
                                      const HolyTimeRules& rules,
                                      std::string_view fixedMinutesChoice,
                                      Language language = Language::English);

}  // namespace tevorin
