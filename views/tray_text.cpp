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

std::string trayLearningLine(const CalendarDay& day, const LearningCycles& cycles) {
  for (const LearningCycle cycle : kLearningCyclesInOrder) {
    if (!cycles.has(cycle)) continue;
    std::string line(learningShortTitle(cycle, day.hebrewNames()));
    line += ": ";
    if (appendLearning(line, cycle, day)) return line;
  }
  return {};
}

std::string trayText(const CalendarDay& day, std::string_view hebrewDate, std::string_view sunTimes,
                     std::string_view placeDisplayText, std::string_view learningLine) {
  const std::string withoutLearning = trayText(day, hebrewDate, sunTimes, placeDisplayText);
  if (learningLine.empty()) return withoutLearning;
  const std::string dateLine = trayDateLine(day, hebrewDate);
  const std::string sunLine = std::string(sunTimes) + " @ " + placeOwnName(placeDisplayText);
  for (const std::string& text :
       {dateLine + '\r' + sunLine + '\r' + std::string(learningLine),
        dateLine + '\r' + std::string(sunTimes) + '\r' + std::string(learningLine),
        dateLine + '\r' + std::string(learningLine)})
    if (characterCount(text) <= kMaxTrayTextLength) return text;
  return withoutLearning;
}

std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace tevorin
