// tevorin-cli today: the notification area's text for today.
#include <chrono>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "common/number_text.h"
#include "sun/place_sun_times.h"
#include "times/holy_times.h"
#include "views/evening_date.h"
#include "views/tray_text.h"

namespace tevorin::cli {

int runToday(std::span<const std::string_view> args, std::ostream& out, std::ostream& err) {
  for (const std::string_view arg : args) {
    if (arg == "--israel" || arg == "--ashkenazi" || arg == "--more-days")
      throw UsageError("unknown option " + std::string(arg));
  }
  const OptionValues options = takeOptionValues(args, {"--place"});
  const CommandLine line = parseCommandLine(options.rest);
  refuseOperands(line);
  const auto placeIndex = placeIndexOption(options, line);
  // A place of its own is named by its numbers: a display text's own name ends at its comma.
  const GeoLocation& numbers = line.options.place;
  const NamedPlace place = line.placeNumbersGiven
                               ? placeFromNumbers(line, decimalText(numbers.latitude) + " " +
                                                            decimalText(numbers.longitude) + ",")
                               : placeFromFiles(placeIndex);
  const auto zone = sunTimesZone(line, place, "tevorin-cli today", err);
  PlaceSunTimes sun(place.numbers, line.clock ? SunClock::Clock : SunClock::Standard, zone);

  const GregorianDate today = todayLocalDate();
  // Only the name form of the day rules is chosen here: the tooltip names no holiday.
  const CalendarDay day(today.month, today.day, today.year, {.names = line.options.rules.names});
  // On the place's clock the Hebrew day turns at its sunset: the evening names the next day too.
  const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  std::string hebrewDate = hebrewDateText(day);
  std::string holyTime;
  if (sun.clock() == SunClock::Clock && zone) {
    hebrewDate = eveningHebrewDateText(day, sun.instants(civilDate(day)).set, now);
    // A Friday's or a festival eve's candles, then its Havdalah, by the place's custom.
    HolyTimes holy(place.numbers, zone, {.candleMinutes = placeCandleMinutes(place.displayText)});
    std::vector<HolyTime> coming;
    CalendarDay next = day;
    for (int i = 0; i <= kTrayHolyDaysAfter; ++i, next.nextDay()) {
      for (const HolyTime& time : holy.on(next)) coming.push_back(time);
    }
    holyTime = trayHolyTimeText(now, civilDate(day), coming, *zone);
  }
  std::string text = trayText(day, hebrewDate, sun.text(today.year, today.month, today.day),
                              place.displayText, holyTime);
  for (char& c : text)
    if (c == '\r') c = '\n';
  out << text << '\n';
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
