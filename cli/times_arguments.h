#pragma once

// The options of the times of Shabbat, the festivals, the fasts and the day, shared by the
// commands that give them.

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "calendar/rules.h"
#include "cli/command_line.h"
#include "sun/zone_clock.h"
#include "times/holy_times.h"

namespace tevorin::cli {

// The options of the minutes of candle lighting and Havdalah, which html, ics, zmanim and candles
// take.
inline constexpr std::string_view kCandleMinutesOption = "--candle-minutes";
inline constexpr std::string_view kHavdalahMinutesOption = "--havdalah-minutes";

// --candle-minutes N (0..90, else the custom of the place of that display text) and
// --havdalah-minutes 0|42|50|72 (else 0, nightfall). Throws UsageError for another value.
HolyTimeRules holyTimeRulesOf(const OptionValues& options, std::string_view placeDisplayText);

// True when --candle-minutes or --havdalah-minutes is given.
bool holyTimeOptionsGiven(const OptionValues& options);

// What zmanim and candles read from their command line.
struct TimesArguments {
  Rules rules;
  NamedPlace place;
  std::shared_ptr<const ZoneClock> zone;
  HolyTimeRules holyTimes;
};

// [--israel] [--more-days] [--candle-minutes N] [--havdalah-minutes M] [--place INDEX | --lat X
// --lon Y --utc Z --zone NAME] and the operands, which readOperands reads before the place is
// looked up. Throws UsageError for a command line that cannot be followed (a place of numbers
// without its zone among them), then what readOperands, placeFromFiles and requiredZone throw.
TimesArguments parseTimesArguments(
    std::span<const std::string_view> args,
    const std::function<void(std::span<const std::string_view>)>& readOperands);

}  // namespace tevorin::cli
