// tevorin-cli convert: a Gregorian date's Hebrew date, a Hebrew date's Gregorian one.
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/anniversaries.h"
#include "calendar/date_text.h"
#include "cli/command_line.h"
#include "cli/commands.h"

namespace tevorin::cli {

int runConvert(std::span<const std::string_view> args, std::ostream& out, std::ostream&) {
  const FlagsAndOperands line = takeFlags(args, {"--after-sunset", "--hebrew"});
  const bool afterSunset = line.given("--after-sunset");
  const auto date = dateOperand(line.operands, afterSunset);
  if (const auto* gregorian = std::get_if<GregorianDate>(&date)) {
    // "5787-01-01" is more likely a Hebrew year typed the Gregorian way than a date to convert.
    if (gregorian->year < kFirstShownYear || gregorian->year > kLastShownYear) {
      throw OneLineUsageError(
          "'" + isoDateText(*gregorian) + "': the Gregorian year must lie within " +
          std::to_string(kFirstShownYear) + ".." + std::to_string(kLastShownYear) +
          "; a Hebrew date is written D MONTH YYYY (1 Tishri 5787)");
    }
    const NameForm form = line.given("--hebrew") ? NameForm::Hebrew : NameForm::Sephardi;
    out << hebrewDateText(hebrewDateOfEvent(*gregorian, afterSunset), form) << '\n';
  } else {
    out << isoDateText(dayOfHebrewDate(std::get<HebrewDate>(date))->gregorianDate()) << '\n';
  }
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
