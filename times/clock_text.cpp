// Instants as a person reads them off the place's clock.
#include "times/clock_text.h"

namespace tevorin {

using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_seconds;

std::string clockText(const std::optional<sys_seconds>& instant, const ZoneClock& zone) {
  if (!instant) return "--:--";
  const seconds offset = zone.offsetAt(*instant);
  // Adding half a minute before flooring rounds to the nearest minute, with halves going up: a
  // local 16:14:30 becomes 16:15, and 16:14:29 becomes 16:14.
  const auto local = std::chrono::floor<minutes>(*instant + offset + seconds(30));
  // Flooring to days, rather than truncating, keeps the time of day within 0 to 24 hours for
  // instants before 1970, whose counts are negative.
  const std::chrono::hh_mm_ss clock(local - std::chrono::floor<std::chrono::days>(local));
  std::string text = std::to_string(clock.hours().count());
  const auto minute = clock.minutes().count();
  text += ':';
  text += static_cast<char>('0' + minute / 10);
  text += static_cast<char>('0' + minute % 10);
  return text;
}

}  // namespace tevorin
