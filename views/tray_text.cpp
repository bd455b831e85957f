// The text of the notification-area icon for a day.
#include "views/tray_text.h"

#include <initializer_list>
#include <vector>

#include "calendar/date_text.h"
#include "common/number_text.h"
#include "common/window_words.h"
#include "sun/location_list.h"
#include "sun/sun_times.h"
#include "times/clock_text.h"

namespace tevorin {

std::string trayDateLine(const CalendarDay& day) {
  return trayDateLine(day, hebrewDateText(day));
}

std::string trayDateLine(const CalendarDay& day, std::string_view hebrewDate, Language language) {
  // Only the month name and the sentence pattern follow the language; the Hebrew date is appended
  // as given.
  std::string line =
      sentenceIn("%1 %2, %3", language,
                 {wordsIn(day.gregorianMonthName(), language), integerText(day.gregorianDay()),
                  integerText(day.gregorianYear())});
  line += " - ";
  line += hebrewDate;
  return line;
}

std::string trayText(const CalendarDay& day, std::string_view sunTimes,
                     std::string_view placeDisplayText) {
  return trayText(day, hebrewDateText(day), sunTimes, placeDisplayText);
}

// Length is counted in characters, as the notification area counts it; past the limit the sun
// times and place are dropped whole.
std::string trayText(const CalendarDay& day, std::string_view hebrewDate, std::string_view sunTimes,
                     std::string_view placeDisplayText, Language language) {
  std::string dateLine = trayDateLine(day, hebrewDate, language);
  std::string full = dateLine + '\r';
  full += sunTimes;
  full += " @ ";
  full += placeOwnName(placeDisplayText);
  return characterCount(full) <= kMaxTrayTextLength ? full : dateLine;
}

// With the learning line first, then without, each date line is paired with each times line in
// turn, and the first text within kMaxTrayTextLength is returned; when nothing fits, the two-line
// overload decides.
std::string trayText(const CalendarDay& day, std::string_view hebrewDate, std::string_view sunTimes,
                     std::string_view placeDisplayText, std::string_view holyTime,
                     std::string_view learningLine, Language language) {
  const std::string place = placeOwnName(placeDisplayText);
  const std::string sun(sunTimes);
  const std::string holy(holyTime);
  // The second line in the order it gives way: on a day of holy times they come first and the
  // evening's date gives way last; on other days the date stays as it is.
  const std::vector<std::string> timesLines =
      holy.empty()
          ? std::vector<std::string>{sun + " @ " + place, sun, ""}
          : std::vector<std::string>{holy + ", " + sun + " @ " + place, holy + " @ " + place, holy};
  // The plain date is tried only on a day with a holy time, after the evening's.
  const std::string plainDate = hebrewDateText(day);
  std::vector<std::string_view> dates{hebrewDate};
  if (!holy.empty()) dates.push_back(plainDate);
  for (const bool withLearning : {true, false}) {
    if (withLearning && learningLine.empty()) continue;
    for (const std::string_view date : dates) {
      const std::string dateLine = trayDateLine(day, date, language);
      for (const std::string& line : timesLines) {
        // Without learning or a holy time, the fallback below already tries everything left, so
        // this date's loop stops at once.
        if (!withLearning && holy.empty()) break;
        std::string text = dateLine;
        // The empty times line of a day without a holy time leaves the date line with the learning
        // line alone.
        if (!line.empty()) text += '\r' + line;
        if (withLearning) text += '\r' + std::string(learningLine);
        if (characterCount(text) <= kMaxTrayTextLength) return text;
      }
    }
  }
  return trayText(day, hebrewDate, sunTimes, placeDisplayText, language);
}

// The view points into the item's text, so the items must outlive it.
std::string_view traySunText(std::span<const DayItem> items) {
  for (const DayItem& item : items)
    if (item.kind == DayItemKind::SunTimes) return item.text;
  return kNoSunTimes;
}

std::string trayLearningLine(const CalendarDay& day, std::span<const DayItem> items) {
  for (const DayItem& item : items) {
    if (item.kind == DayItemKind::Learning)
      return std::string(learningShortTitle(item.cycle, day.hebrewNames())) + ": " + item.text;
  }
  return {};
}

std::string trayHolyTimeText(std::chrono::sys_seconds now, std::chrono::sys_days today,
                             std::span<const HolyTime> times, const ZoneClock& zone,
                             Language language) {
  // If several candle lightings match today, the last one in times wins.
  const HolyTime* candles = nullptr;
  for (const HolyTime& time : times) {
    if (time.kind == HolyTimeKind::CandleLighting && time.date == today &&
        time.mark == HolyTimeMark::Sunset && time.instant)
      candles = &time;
  }
  if (candles == nullptr) return {};
  // From the candles' instant on, the Havdalah is shown instead.
  if (now < *candles->instant)
    return sentenceIn("Candles %1", language, {clockText(candles->instant, zone)});
  for (const HolyTime& time : times) {
    // The first Havdalah after today in the order of times is taken; one falling tomorrow is given
    // without a weekday.
    if (time.kind != HolyTimeKind::Havdalah || time.date <= today) continue;
    const std::string clock = holyTimeText(time, zone, kHavdalahMinutesChoice);
    if (time.date <= today + std::chrono::days(1))
      return sentenceIn("Havdalah %1", language, {clock});
    const std::string_view weekday =
        weekdayNameOf(static_cast<int32_t>(std::chrono::weekday(time.date).c_encoding()) + 1);
    return sentenceIn("Havdalah %1 %2", language, {wordsIn(weekday, language), clock});
  }
  return {};
}

// Every byte that is not a UTF-8 continuation byte (10xxxxxx) is counted, so a two-byte Hebrew
// letter counts once.
std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace tevorin
