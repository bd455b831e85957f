// The selected place's times in the clock the user chose.
#include "ui/selected_times.h"

#include <utility>

#include "common/number_text.h"

namespace tevorin {

TimesBasis timesBasisOf(const WindowServices& services) {
  const WindowState& state = services.state;
  // Without a location or without the clock-time choice the basis is left at its defaults, with no
  // zone.
  if (!state.place.location || !state.times.clockTime) return {};
  std::shared_ptr<const ZoneClock> zone;
  if (services.zoneClock && !state.place.zone.empty()) zone = services.zoneClock(state.place.zone);
  // Missing whenever no zone came back: no lookup service, an empty zone name, or a name the
  // service could not resolve.
  const bool missing = !zone;
  return {std::move(zone), missing};
}

SelectedTimes::SelectedTimes(const WindowServices& services) {
  const Place& place = services.state.place;
  // Without a location sun_ and holy_ stay empty, so sunTimes gives kNoSunTimes and holyTimes an
  // empty day.
  if (!place.location) return;
  TimesBasis basis = timesBasisOf(services);
  zone_ = std::move(basis.zone);
  zoneMissing_ = basis.zoneMissing;
  sun_.emplace(*place.location, zone_ ? SunClock::Clock : SunClock::Standard, zone_);
  placeLoaded_ = true;
  // Holy times are figured only with a zone; without one the sun's times are given in standard
  // time.
  if (zone_) holy_.emplace(*place.location, zone_, holyTimeRulesOf(services.state.times, place));
}

std::string SelectedTimes::sunTimes(int32_t year, int32_t month, int32_t day) {
  return sun_ ? sun_->text(year, month, day) : std::string(kNoSunTimes);
}

DayHolyTimes SelectedTimes::holyTimes(const CalendarDay& day) {
  return holy_ ? holy_->on(day) : DayHolyTimes();
}

std::optional<std::chrono::sys_seconds> SelectedTimes::sunset(std::chrono::sys_days date) {
  // No sunset without a zone, even when the sun's standard times are known.
  if (!sun_ || !zone_) return std::nullopt;
  return sun_->instants(date).set;
}

DayItems SelectedTimes::dayItems(DayItemChoice choice, std::vector<KeptEntry> kept) && {
  // Callable only on an rvalue: the sun and holy-time calculators move into the result and this
  // object is left without them.
  return DayItems(choice, std::move(kept), std::move(sun_), std::move(holy_));
}

std::string_view SelectedTimes::sunNote() const {
  if (!placeLoaded_) return kNoSunTimes;
  return zoneMissing_ ? kZoneUnknownNote : "";
}

HolyTimeRules holyTimeRulesOf(const TimesChoice& times, const Place& place) {
  // The candle minutes the user chose win over the place's own; havdalah minutes come from the
  // choice alone.
  return {times.candleMinutes.value_or(place.candleMinutes), times.havdalahMinutes};
}

MonthRun monthRunOf(const WindowServices& services, int32_t month, int32_t year,
                    std::string monthCountText) {
  MonthRun run;
  run.startYear = year;
  run.startMonth = month;
  run.monthCountText = std::move(monthCountText);
  const Place& place = services.state.place;
  if (!place.location) throw ConversionError(place.fault);
  run.placeName = place.name;
  run.place = *place.location;
  run.rules = services.state.rules;
  run.myDates = services.state.myDates;
  run.learning = services.state.learning;
  run.zone = timesBasisOf(services).zone;
  // Without a zone, sunClock and holyTimes keep what MonthRun starts with.
  if (run.zone) {
    run.sunClock = SunClock::Clock;
    run.holyTimes = holyTimeRulesOf(services.state.times, place);
  }
  return run;
}

}  // namespace tevorin
