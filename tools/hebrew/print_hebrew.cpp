// The engine's Hebrew texts for the comparison scripts beside it, which build it against a build
// folder's libraries:
//   print_hebrew days FIRST LAST   one line per day of the Gregorian years FIRST..LAST: YYYY-MM-DD,
//                                  the Hebrew date, the holiday, the weekly portion and the Omer,
//                                  tab-separated, in Hebrew letters with the diaspora's rules
//   print_hebrew names             each Sephardi name read from stdin in Hebrew letters, a line
//                                  each ("?" for a name without a Hebrew text)
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "calendar/hebrew_names.h"
#include "calendar/omer.h"
#include "calendar/shown_names.h"

namespace {

using tevorin::CalendarDay;

int printDays(int32_t first, int32_t last) {
  CalendarDay day(1, 1, first, tevorin::Rules{false, tevorin::NameForm::Hebrew});
  const CalendarDay end(12, 31, last);
  std::string out;
  for (; day.absoluteDay() <= end.absoluteDay(); day.nextDay()) {
    out += tevorin::isoDateText(day.gregorianDate()) + '\t' + tevorin::hebrewDateText(day) + '\t';
    out += tevorin::shownHolidayName(day).value_or("");
    out += '\t';
    out += tevorin::shownWeeklyPortion(day).value_or("");
    out += '\t' + tevorin::omerText(day) + '\n';
  }
  std::cout << out;
  return 0;
}

int printNames() {
  for (std::string name; std::getline(std::cin, name);)
    std::cout << tevorin::hebrewNameOf(name).value_or("?") << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "days" && argc == 4) return printDays(std::atoi(argv[2]), std::atoi(argv[3]));
  if (mode == "names" && argc == 2) return printNames();
  std::cerr << "usage: print_hebrew days FIRST LAST | print_hebrew names\n";
  return 2;
}
