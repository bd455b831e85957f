#pragma once

// The Torah reading of a Saturday or a festival day: its aliyot, maftir and haftarah in the
// Ashkenazi and the Sephardi custom, by the day's rules (Israel or the diaspora). Its title is the
// day's own names (day/reading_title.h).

#include <array>
#include <cstddef>
#include <optional>

#include "calendar/calendar_day.h"
#include "reading/passage.h"

namespace tevorin {

struct TorahReading {
  std::array<Passage, 7> aliyot;
  std::size_t aliyahCount = 0;
  Passage maftir;
  Passage haftarah;  // the Ashkenazi custom's
  Passage sephardiHaftarah;
};

// The reading of a Saturday or of a festival day (Rosh Hashanah, Yom Kippur, the first and last
// days of Sukkot and Pesach, Shmini Atzeret, Simchat Torah, Shavuot); none on any other day.
std::optional<TorahReading> torahReading(const CalendarDay& day);

}  // namespace tevorin
