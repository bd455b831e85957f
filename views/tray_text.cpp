// The text of the notification-area icon for a day.
#include "views/tray_text.h"

#include "calendar/date_text.h"
#include "common/number_text.h"
#include "sun/location_list.h"

namespace tevorin {

std::string trayDateLine(const CalendarDay& day) {
  return trayDateLine(day, hebrewDateText(day));
}

std::string trayDateLine(const CalendarDay& day, std::string_view hebrewDate) {
  std::string line = day.gregorianMonthName() + " " + integerText(day.gregorianDay()) + ", " +
                     integerText(day.gregorianYear()) + " - ";
  line += hebrewDate;
  return line;
}

std::string trayText(const CalendarDay& day, std::string_view sunTimes,
                     std::string_view placeDisplayText) {
  return trayText(day, hebrewDateText(day), sunTimes, placeDisplayText);
}

std::string trayText(const CalendarDay& day, std::string_view hebrewDate, std::string_view sunTimes,
                     std::string_view placeDisplayText) {
  std::string dateLine = trayDateLine(day, hebrewDate);
  std::string full = dateLine + '\r';
  full += sunTimes;
  full += " @ ";
  full += placeOwnName(placeDisplayText);
  return characterCount(full) <= kMaxTrayTextLength ? full : dateLine;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace tevorin
