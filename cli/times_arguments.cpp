// The command line of the times of Shabbat, the festivals, the fasts and the day.
#include "cli/times_arguments.h"

#include <optional>
#include <string>

#include "common/number_text.h"

namespace tevorin::cli {

HolyTimeRules holyTimeRulesOf(const OptionValues& options, std::string_view placeDisplayText) {
  HolyTimeRules rules;
  rules.candleMinutes = placeCandleMinutes(placeDisplayText);
  if (const auto text = options.value(kCandleMinutesOption))
    rules.candleMinutes = wholeNumber(kCandleMinutesOption, *text, 0, kMostCandleMinutes);
  if (const auto text = options.value(kHavdalahMinutesOption)) {
    // Only four values are allowed, so any other, a number or not, is told the same way.
    std::optional<int32_t> minutes;
    try {
      minutes = parseInteger(*text);
    } catch (const ConversionError&) {
    }
    if (!minutes || !isHavdalahMinutesChoice(*minutes)) {
      throw UsageError(std::string(kHavdalahMinutesOption) + ": '" + std::string(*text) +
                       "' must be one of 0 (nightfall), 42, 50, 72");
    }
    rules.havdalahMinutes = *minutes;
  }
  return rules;
}

bool holyTimeOptionsGiven(const OptionValues& options) {
  return options.value(kCandleMinutesOption) || options.value(kHavdalahMinutesOption);
}

TimesArguments parseTimesArguments(
    std::span<const std::string_view> args,
    const std::function<void(std::span<const std::string_view>)>& readOperands) {
  // The times are the same in either spelling, and always on the place's clock.
  for (const std::string_view arg : args) {
    if (arg == "--ashkenazi" || arg == "--clock")
      throw UsageError("unknown option " + std::string(arg));
  }
  const OptionValues options =
      takeOptionValues(args, {"--place", kCandleMinutesOption, kHavdalahMinutesOption});
  const CommandLine line = parseCommandLine(options.rest);
  const auto placeIndex = placeIndexOption(options, line);
  readOperands(line.operands);
  TimesArguments parsed;
  parsed.rules = line.options.rules;
  // Given numbers name no place: the candles are lit by the custom of no country.
  parsed.place = line.placeNumbersGiven ? placeFromNumbers(line, "") : placeFromFiles(placeIndex);
  parsed.holyTimes = holyTimeRulesOf(options, parsed.place.displayText);
  parsed.zone = requiredZone(line, parsed.place);
  return parsed;
}

}  // namespace tevorin::cli
