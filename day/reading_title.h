#pragma once

// The title of a day's Torah reading, as the reading command and the reading dialog head it,
// rendered from the day's items.

#include <string>

#include "calendar/calendar_day.h"

namespace tevorin {

// On a Saturday of a weekly portion, the portion and what else the day is that changes its
// reading: Chanukah, a special Shabbat, Rosh Chodesh ("Vayakhel Pekudei, Shabbat HaChodesh"); on
// a festival day, the festival. In the day's name form and letters; empty on a day without either.
std::string readingTitle(const CalendarDay& day);

}  // namespace tevorin
