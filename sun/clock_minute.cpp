// Rounding on the place's clock: the offset of the instant itself is added, the local time
// rounded, and the same offset taken off again.
#include "sun/clock_minute.h"

namespace tevorin {

using std::chrono::minutes;
using std::chrono::seconds;
using std::chrono::sys_seconds;

sys_seconds nearestClockMinute(sys_seconds instant, const ZoneClock& zone) {
  const seconds offset = zone.offsetAt(instant);
  return std::chrono::floor<minutes>(instant + offset + seconds(30)) - offset;
}

sys_seconds clockMinuteOf(sys_seconds instant, const ZoneClock& zone) {
  const seconds offset = zone.offsetAt(instant);
  return std::chrono::floor<minutes>(instant + offset) - offset;
}

}  // namespace tevorin
