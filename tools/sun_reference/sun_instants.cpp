// sun_instants: the precise sun routine's moments for the reference scripts beside it. Reads lines
// "LATITUDE LONGITUDE ZONE YYYY-MM-DD ZENITH" and prints for each "RISING SETTING NOON", each in
// seconds since 1970-01-01 00:00 UTC or "-" for none; the day is the date on the zone's clock.
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "sun/precise_sun.h"
#include "zones/system_zones.h"

namespace {

void printInstant(const std::optional<std::chrono::sys_seconds>& instant) {
  if (instant) {
    std::cout << instant->time_since_epoch().count();
  } else {
    std::cout << '-';
  }
}

}  // namespace

int main() {
  std::map<std::string, std::shared_ptr<const tevorin::ZoneClock>> zones;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream fields(line);
    double latitude = 0;
    double longitude = 0;
    std::string zoneName;
    int year = 0;
    char dash = 0;
    unsigned month = 0;
    unsigned day = 0;
    double zenith = 0;
    fields >> latitude >> longitude >> zoneName >> year >> dash >> month >> dash >> day >> zenith;
    auto& zone = zones[zoneName];
    if (!zone) zone = tevorin::systemZoneClock(zoneName);
    if (!fields || !zone) {
      std::cerr << "sun_instants: cannot read '" << line << "'\n";
      return 1;
    }
    tevorin::PreciseSun sun(latitude, longitude);
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const tevorin::SunCrossings crossings = sun.crossingsOn(date, zenith, *zone);
    printInstant(crossings.rising);
    std::cout << ' ';
    printInstant(crossings.setting);
    std::cout << ' ';
    printInstant(sun.noonOn(date, *zone));
    std::cout << '\n';
  }
  return 0;
}
