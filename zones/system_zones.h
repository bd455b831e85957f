#pragma once

// The time zones of the system's time-zone database, behind the Qt-free ZoneClock.

#include <memory>
#include <string_view>

#include "sun/zone_clock.h"

namespace tevorin {

// The clock of the zone of that IANA name ("America/New_York"), as the system's time-zone
// database keeps it, its rules carried on past the last change the database lists; none (a null
// pointer) for a name the system does not know. The clock keeps each zone change it looked up.
std::shared_ptr<const ZoneClock> systemZoneClock(std::string_view name);

}  // namespace tevorin
