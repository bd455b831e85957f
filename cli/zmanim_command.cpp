// tevorin-cli zmanim: the times of one day at a place, and its candle lighting, Havdalah and fast.
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "calendar/calendar_day.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/times_arguments.h"
#include "sun/precise_sun.h"
#include "times/clock_text.h"
#include "times/holy_times.h"
#include "times/zmanim.h"

namespace tevorin::cli {

int runZmanim(std::span<const std::string_view> args, std::ostream& out, std::ostream&) {
  GregorianDate date{};
  const TimesArguments parsed =
      parseTimesArguments(args, [&](std::span<const std::string_view> operands) {
        if (operands.size() != 1) throw UsageError("needs one date, DATE (YYYY-MM-DD)");
        date = parseIsoDate(operands.front());
      });
  const CalendarDay day = *dayOfGregorianDate(date, parsed.rules);
  const ZoneClock& zone = *parsed.zone;

  std::string text;
  const auto line = [&](std::string_view name, const auto& instant) {
    text += name;
    text += '\t';
    text += clockText(instant, zone);
    text += '\n';
  };
  PreciseSun sun(parsed.place.numbers.latitude, parsed.place.numbers.longitude);
  const DayZmanim zmanim = zmanimOn(sun, civilDate(day), zone);
  for (std::size_t i = 0; i < kZmanCount; ++i) line(zmanName(Zman(i)), zmanim.times[i]);
  HolyTimes holy(parsed.place.numbers, parsed.zone, parsed.holyTimes);
  for (const HolyTime& time : holy.on(day)) line(holyTimeName(time.kind), time.instant);
  out << text;
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
