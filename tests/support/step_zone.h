#pragma once

// UTC instants and days written as text, and a zone clock of one or two offsets in place of the
// system's zones.

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "sun/zone_clock.h"

namespace tevorin::testing {

// "YYYY-MM-DD HH:MM:SS" in UTC as an instant.
inline std::chrono::sys_seconds utcInstant(std::string_view text) {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::sscanf(std::string(text).c_str(), "%d-%u-%u %d:%d:%d", &year, &month, &day, &hour, &minute,
              &second);
  return std::chrono::sys_days(std::chrono::year(year) / month / day) + std::chrono::hours(hour) +
         std::chrono::minutes(minute) + std::chrono::seconds(second);
}

// "YYYY-MM-DD" as a day.
inline std::chrono::sys_days isoDay(std::string_view text) {
  return std::chrono::floor<std::chrono::days>(utcInstant(std::string(text) + " 00:00:00"));
}

// A zone's clock near one day: one offset, or two with the instant the clock changes between them.
class StepZone : public ZoneClock {
 public:
  explicit StepZone(int offsetSeconds) : before_(offsetSeconds), after_(offsetSeconds) {}
  StepZone(int before, std::chrono::sys_seconds change, int after)
      : before_(before), change_(change), after_(after) {}

  std::chrono::seconds offsetAt(std::chrono::sys_seconds instant) const override {
    return instant < change_ ? before_ : after_;
  }

 private:
  std::chrono::seconds before_;
  std::chrono::sys_seconds change_{};
  std::chrono::seconds after_;
};

}  // namespace tevorin::testing
