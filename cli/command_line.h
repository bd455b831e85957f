#pragma once

// What the commands share on their command line: its refusals, the day options, options with a
// value, the date operand, the place and the zone of its sun times.

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/calendar_day.h"
// writeIsoDate, which the commands share.
#include "calendar/date_text.h"
#include "sun/location_list.h"
#include "sun/zone_clock.h"

namespace tevorin::cli {

// A command line that cannot be followed; what() is the one line the user sees.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command line refused by a line that says all there is to it: no usage follows.
class OneLineUsageError : public UsageError {
 public:
  using UsageError::UsageError;
};

// Reads YYYY-MM-DD as parseGregorianDate does; throws UsageError.
GregorianDate parseIsoDate(std::string_view text);

// What the commands that print days share.
struct DayOptions {
  Rules rules;
  GeoLocation place;
};

struct CommandLine {
  std::vector<std::string_view> operands;
  DayOptions options;
  bool placeNumbersGiven = false;        // --lat, --lon and --utc
  std::optional<std::string_view> zone;  // --zone, given with the place numbers
  bool clock = false;                    // --clock
};

// Separates the operands from --israel, --ashkenazi, --hebrew (which outweighs --ashkenazi),
// --more-days, --clock and --lat X --lon Y --utc Z (given together) [--zone NAME]. Throws
// UsageError for an unknown or repeated option, for a missing, unparsable or impossible value, and
// for --zone without the place numbers.
CommandLine parseCommandLine(std::span<const std::string_view> args);

// A command's own options that take a value, taken out of the arguments; the rest, in order, is
// left for parseCommandLine.
struct OptionValues {
  std::vector<std::pair<std::string_view, std::string_view>> values;
  std::vector<std::string_view> rest;

  std::optional<std::string_view> value(std::string_view option) const;
};

// Throws UsageError for an option given twice or without a value. moreOptions are taken as
// options are: a command's own beside those it shares.
OptionValues takeOptionValues(std::span<const std::string_view> args,
                              std::initializer_list<std::string_view> options,
                              std::initializer_list<std::string_view> moreOptions = {});

// The value of an option that must be given; throws UsageError naming it.
std::string_view required(const OptionValues& options, std::string_view option);

// The value of an option as a whole number within low..high; throws UsageError naming the option.
int32_t wholeNumber(std::string_view option, std::string_view text, int32_t low, int32_t high);

// The flags and operands of a command without the day options: each flag at most once, any other
// option refused. Throws UsageError.
struct FlagsAndOperands {
  std::vector<std::string_view> flags;
  std::vector<std::string_view> operands;

  bool given(std::string_view flag) const;
};
FlagsAndOperands takeFlags(std::span<const std::string_view> args,
                           std::initializer_list<std::string_view> flags);

// The DATE operand of convert and anniversary, its words joined by blanks: YYYY-MM-DD, or
// D MONTH YYYY of the Hebrew calendar. Throws UsageError for none, for one that cannot be read and
// for --after-sunset with a Hebrew date.
std::variant<GregorianDate, HebrewDate> dateOperand(std::span<const std::string_view> words,
                                                    bool afterSunset);

// Throws UsageError naming the first operand, for commands that take none.
void refuseOperands(const CommandLine& line);

// The --place value; none without it. Throws UsageError when --lat, --lon and --utc are given too.
std::optional<std::string_view> placeIndexOption(const OptionValues& options,
                                                 const CommandLine& line);

// Flushes out; throws std::runtime_error when what was printed did not all reach it.
void finishOutput(std::ostream& out);

// The folder of the place files and the portions page: beside the program, or installed; the one
// useDataDir gave, once it has.
std::filesystem::path dataDir();
// For the PDF writer, which lies in a folder of its own once installed: the folder tevorin-cli
// found.
void useDataDir(std::filesystem::path folder);

struct NamedPlace {
  GeoLocation numbers;
  std::string displayText;
  std::string zone;       // the IANA name of its time zone, empty when none is known
  std::string zoneFault;  // why the place files gave no zones (zone.dat missing, unreadable, short)
};

// Line indexText of the place files beside the program, or the default place without one. Throws
// UsageError for an index that is no number or outside the list, FileOpenError for a file that
// cannot be read and std::runtime_error for a fault of the files' lines, naming the file and line.
NamedPlace placeFromFiles(std::optional<std::string_view> indexText);

// The place of --lat, --lon, --utc and --zone.
NamedPlace placeFromNumbers(const CommandLine& line, std::string displayText);

// The zone of the sun times: none without --clock. With it, the place's zone as the system knows
// it; where the place files give no zone or the system does not know the place's, none, after one
// line on err that begins with `command` ("tevorin-cli days") and says the times stay in standard
// time. Throws UsageError for a --zone the system does not know (also without --clock) and for
// --clock with place numbers but no --zone.
std::shared_ptr<const ZoneClock> sunTimesZone(const CommandLine& line, const NamedPlace& place,
                                              std::string_view command, std::ostream& err);

// The zone of times that are only given on the place's clock (candle lighting, Havdalah, the
// fasts' and the day's times), whatever --clock says. Throws UsageError for a --zone the system
// does not know and for place numbers without --zone, and std::runtime_error when the place files
// give no zone or the system does not know the place's.
std::shared_ptr<const ZoneClock> requiredZone(const CommandLine& line, const NamedPlace& place);

}  // namespace tevorin::cli
