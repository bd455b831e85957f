// The selected place's times in the clock the user chose.
#include "ui/selected_times.h"

namespace tevorin {

SelectedTimes::SelectedTimes(const WindowServices& services) {
  if (!services.hasPlace()) return;
  const GeoLocation place = services.placeGeoLocation();
  if (services.times.clockTime) {
    zone_ = services.placeZone ? services.placeZone() : nullptr;
    zoneMissing_ = !zone_;
  }
  sun_.emplace(place, zone_ ? SunClock::Clock : SunClock::Standard, zone_);
  if (zone_) holy_.emplace(place, zone_, holyTimeRulesOf(services.times, services.placeName()));
}

std::string SelectedTimes::sunTimes(int32_t year, int32_t month, int32_t day) {
  return sun_ ? sun_->text(year, month, day) : std::string(kNoSunTimes);
}

DayHolyTimes SelectedTimes::holyTimes(const CalendarDay& day) {
  return holy_ ? holy_->on(day) : DayHolyTimes();
}

HolyTimeRules holyTimeRulesOf(const TimesChoice& times, std::string_view placeDisplayText) {
  return {times.candleMinutes.value_or(placeCandleMinutes(placeDisplayText)),
          times.havdalahMinutes};
}

}  // namespace tevorin
