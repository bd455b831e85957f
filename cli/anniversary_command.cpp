// tevorin-cli anniversary: the days a yahrzeit, birthday or anniversary is kept in a run of years.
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

int runAnniversary(std::span<const std::string_view> args, std::ostream& out, std::ostream&) {
  // The value options come out first, so takeFlags sees only flags and operands and refuses every
  // other option, the shared day options included.
  const OptionValues options = takeOptionValues(args, {"--from", "--to"});
  const FlagsAndOperands line =
      takeFlags(options.rest, {"--yahrzeit", "--birthday", "--after-sunset", "--hebrew"});
  const bool yahrzeit = line.given("--yahrzeit");
  // Exactly one of --yahrzeit and --birthday must be given: both, or neither, is a usage error.
  if (yahrzeit && line.given("--birthday"))
    throw UsageError("--yahrzeit and --birthday exclude each other");
  if (!yahrzeit && !line.given("--birthday")) throw UsageError("needs --yahrzeit or --birthday");
  const bool afterSunset = line.given("--after-sunset");
  // dateOperand refuses --after-sunset beside a Hebrew date, so afterSunset can only matter for
  // the Gregorian branch below.
  const auto date = dateOperand(line.operands, afterSunset);
  // Both years are required and lie within kMinSafeYear..kMaxSafeYear; equal years are allowed and
  // give that one year.
  const int32_t from =
      wholeNumber("--from", required(options, "--from"), kMinSafeYear, kMaxSafeYear);
  const int32_t to = wholeNumber("--to", required(options, "--to"), kMinSafeYear, kMaxSafeYear);
  if (to < from) {
    throw UsageError("--to (" + std::to_string(to) + ") is before --from (" + std::to_string(from) +
                     ")");
  }

  // A Hebrew date is the anniversary's date as it stands; a Gregorian one goes to
  // hebrewDateOfEvent, told whether the event came after sunset.
  const HebrewDate original = std::holds_alternative<HebrewDate>(date)
                                  ? std::get<HebrewDate>(date)
                                  : hebrewDateOfEvent(std::get<GregorianDate>(date), afterSunset);
  const AnniversaryRule rule = yahrzeit ? AnniversaryRule::Yahrzeit : AnniversaryRule::Birthday;
  // Only the name form is chosen; inIsrael and moreDays keep their false defaults.
  const Rules rules{.names = line.given("--hebrew") ? NameForm::Hebrew : NameForm::Sephardi};
  for (const CalendarDay& day : anniversariesIn(rule, original, from, to, rules)) {
    // One line per kept day: the ISO Gregorian date, a tab, then the Hebrew date text in the
    // chosen form.
    out << isoDateText(day.gregorianDate()) << '\t' << hebrewDateText(day) << '\n';
  }
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
