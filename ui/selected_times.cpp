// The selected place's times in the clock the user chose.
#include "ui/selected_times.h"

#include <utility>

namespace tevorin {

SelectedTimes::SelectedTimes(const WindowServices& services) {
  if (!services.hasPlace()) return;
  const GeoLocation place = services.placeGeoLocation();
  if (services.times.clockTime) {
    zone_ = services.placeZone ? services.placeZone() : nullptr;
    zoneMissing_ = !zone_;
  }
  sun_.emplace(place, zone_ ? SunClock::Clock : SunClock::Standard, zone_);
  placeLoaded_ = true;
  if (zone_) holy_.emplace(place, zone_, holyTimeRulesOf(services.times, services.placeName()));
}

std::string SelectedTimes::sunTimes(int32_t year, int32_t month, int32_t day) {
  return sun_ ? sun_->text(year, month, day) : std::string(kNoSunTimes);
}

DayHolyTimes SelectedTimes::holyTimes(const CalendarDay& day) {
  return holy_ ? holy_->on(day) : DayHolyTimes();
}

DayItems SelectedTimes::dayItems(DayItemChoice choice, std::vector<KeptEntry> kept) && {
  return DayItems(choice, std::move(kept), std::move(sun_), std::move(holy_));
}

std::string_view SelectedTimes::sunNote() const {
  if (!placeLoaded_) return kNoSunTimes;
  return zoneMissing_ ? kZoneUnknownNote : "";
}

HolyTimeRules holyTimeRulesOf(const TimesChoice& times, std::string_view placeDisplayText) {
  return {times.candleMinutes.value_or(placeCandleMinutes(placeDisplayText)),
          times.havdalahMinutes};
}

}  // namespace tevorin
