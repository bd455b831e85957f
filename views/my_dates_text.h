#pragma once

// The texts of the user's dates on the dates page: each entry's date as given, and the days it is
// kept on next.

#include <cstddef>
#include <string>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/my_dates.h"
#include "common/interface_language.h"

namespace tevorin {

// The entry's date as the user gave it: "1998-03-14 after sunset" (its words in the language
// given), or a Hebrew date, "12 Kislev 5750", in Hebrew letters with NameForm::Hebrew.
std::string entryDateText(const DateEntry& entry, NameForm form,
                          Language language = Language::English);

// The next count days the entry is kept on from the day from on, that day included, with the rules
// given; fewer near the end of the years the calendar knows.
std::vector<CalendarDay> nextEntryDays(const DateEntry& entry, const GregorianDate& from,
                                       std::size_t count, Rules rules = {});

// "2026-12-13 - 3 Tevet 5787": a day an entry is kept on, its Hebrew date in the day's name form.
std::string entryDayText(const CalendarDay& day);

}  // namespace tevorin
