// Five place files of any content, read from the disk as the program reads them, through to a
// place's sun times in standard and in clock time and the tooltip text.
#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "common/number_text.h"
#include "fuzz/fuzz_support.h"
#include "sun/location_list.h"
#include "sun/place_sun_times.h"
#include "sun/precise_sun.h"
#include "sun/sun_times.h"
#include "sun/zone_clock.h"
#include "views/tray_text.h"

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// "h:mm" with 0 <= h <= 24, or "--:--".
bool isTimeOfDay(std::string_view text) {
  if (text == "--:--") return true;
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0 || colon > 2) return false;
  const std::string_view hours = text.substr(0, colon);
  const std::string_view minutes = text.substr(colon + 1);
  if (minutes.size() != 2 || !isDigit(minutes[0]) || !isDigit(minutes[1]) || minutes[0] > '5')
    return false;
  if (!isDigit(hours[0]) || (hours.size() == 2 && (!isDigit(hours[1]) || hours[0] == '0')))
    return false;
  return tevorin::parseInteger(hours) <= 24;
}

void checkSunTimes(const std::string& text) {
  const std::size_t slash = text.find('/');
  FUZZ_CHECK(slash != std::string::npos);
  FUZZ_CHECK(isTimeOfDay(std::string_view(text).substr(0, slash)));
  FUZZ_CHECK(isTimeOfDay(std::string_view(text).substr(slash + 1)));
}

// A clock a whole number of seconds ahead of UTC.
class FixedZone : public tevorin::ZoneClock {
 public:
  explicit FixedZone(int32_t seconds) : offset_(seconds) {}
  std::chrono::seconds offsetAt(std::chrono::sys_seconds) const override { return offset_; }

 private:
  std::chrono::seconds offset_;
};

// A place that the checks let through, in clock time: texts of the tooltip's form, and moments on
// the day asked for.
void checkClockTime(const tevorin::LocationList& list, int32_t index,
                    const tevorin::CalendarDay& day, int32_t offset) {
  const tevorin::GeoLocation place = tevorin::geoLocationAt(list, index);
  FUZZ_CHECK(std::fabs(place.latitude) <= 90 && std::fabs(place.longitude) <= 180);
  FUZZ_CHECK(place.utcOffset >= -12 && place.utcOffset <= 14);
  const auto zone = std::make_shared<FixedZone>(offset);
  tevorin::PlaceSunTimes sun(place, tevorin::SunClock::Clock, zone);
  checkSunTimes(sun.text(day.gregorianYear(), day.gregorianMonth(), day.gregorianDay()));
  const std::chrono::sys_days date =
      std::chrono::year(day.gregorianYear()) / day.gregorianMonth() / day.gregorianDay();
  tevorin::PreciseSun precise(place.latitude, place.longitude);
  const auto onTheDay = [&](const std::optional<std::chrono::sys_seconds>& moment) {
    if (moment)
      FUZZ_CHECK(std::chrono::floor<std::chrono::days>(*moment + zone->offsetAt(*moment)) == date);
  };
  const tevorin::SunCrossings sunrise = precise.crossingsOn(date, tevorin::kSunriseZenith, *zone);
  onTheDay(sunrise.rising);
  onTheDay(sunrise.setting);
  const tevorin::SunCrossings dawn =
      precise.crossingsOn(date, tevorin::zenithAtDepression(16.1), *zone);
  onTheDay(dawn.rising);
  onTheDay(dawn.setting);
  onTheDay(precise.noonOn(date, *zone));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto& dir = tevorin::fuzz::scratchFolder();
  for (const char* name : tevorin::kPlaceFiles) {
    const std::string text = in.ConsumeRandomLengthString(4096);
    std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << text;
  }
  const std::string zones = in.ConsumeRandomLengthString(4096);
  std::ofstream(dir / tevorin::kZoneFile, std::ios::binary | std::ios::trunc) << zones;
  const auto index = in.ConsumeIntegral<int32_t>();
  const tevorin::GregorianDate date{in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>(),
                                    in.ConsumeIntegral<int32_t>()};
  // Any offset the zones of the world have had, and a little more.
  const auto clockOffset = in.ConsumeIntegralInRange<int32_t>(-15 * 3600, 15 * 3600);

  tevorin::LocationList list;
  tevorin::loadLocationList(dir, list);
  // The zones are there line for line, or not at all, with the reason.
  FUZZ_CHECK(list.zoneFault.empty() ? list.zones.size() == list.names.size() : list.zones.empty());
  // Without a fault every place can be used.
  if (list.fault.empty()) {
    for (std::size_t i = 0; i < list.names.size(); ++i)
      FUZZ_CHECK(tevorin::isUsablePlace(list, static_cast<int>(i)));
  }
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < list.names.size();
  const std::string placeName = inside ? list.names[static_cast<std::size_t>(index)] : "";
  std::string sunTimes;
  try {
    sunTimes = tevorin::computeSunTimes(tevorin::geoLocationAt(list, index), date.year, date.month,
                                        date.day);
  } catch (const tevorin::ConversionError&) {
    return 0;
  }
  checkSunTimes(sunTimes);

  const tevorin::CalendarDay day(date.month, date.day, date.year);
  const std::string text = tevorin::trayText(day, sunTimes, placeName);
  if (tevorin::isUsablePlace(list, index)) checkClockTime(list, index, day, clockOffset);
  const std::string dateLine = tevorin::trayDateLine(day);
  if (day.gregorianYear() >= tevorin::kFirstShownYear &&
      day.gregorianYear() <= tevorin::kLastShownYear)
    FUZZ_CHECK(dateLine.size() <= 36);
  const std::string full = dateLine + "\r" + sunTimes + " @ " + tevorin::placeOwnName(placeName);
  FUZZ_CHECK(text ==
             (tevorin::characterCount(full) <= tevorin::kMaxTrayTextLength ? full : dateLine));
  return 0;
}
