// The command line run in-process, with the place files of the build beside the target: a date
// read back prints the same, every line of `days` has its seven columns (eight with --learning) and
// its date, and the dates follow each other day by day; a command line that cannot be followed
// prints nothing on stdout and its fault fits one line; the place search's key folds once and for
// all, and every name finds itself.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "calendar/calendar_day.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/one_line.h"
#include "cli/pdf_arguments.h"
#include "cli/place_search.h"
#include "common/number_text.h"
#include "fuzz/fuzz_support.h"

namespace {

using tevorin::CalendarDay;
using tevorin::GregorianDate;
using tevorin::cli::UsageError;

// What a whole span of centuries would print is millions of lines: a run stops past this many
// bytes, as this target looks for faults, not for time.
constexpr std::size_t kMostOutput = 1 << 18;
// The days command's output buffer holds a block and one line more.
constexpr std::size_t kLongestLine = 256;

struct OutputFull {};

// Collects what a command prints and ends its run once it has printed too much.
class LimitedOutput : public std::stringbuf {
 protected:
  std::streamsize xsputn(const char* bytes, std::streamsize count) override {
    take(static_cast<std::size_t>(count));
    return std::stringbuf::xsputn(bytes, count);
  }
  int_type overflow(int_type c) override {
    take(1);
    return std::stringbuf::overflow(c);
  }

 private:
  void take(std::size_t count) {
    printed_ += count;
    if (printed_ > kMostOutput) throw OutputFull{};
  }

  std::size_t printed_ = 0;
};

std::string isoDate(const GregorianDate& date) {
  char text[16];
  return std::string(text, tevorin::writeIsoDate(text, date.year, date.month, date.day));
}

GregorianDate consumeDate(FuzzedDataProvider& in) {
  const int32_t year =
      in.ConsumeIntegralInRange<int32_t>(tevorin::kMinSafeYear, tevorin::kMaxSafeYear);
  const int32_t month = in.ConsumeIntegralInRange<int32_t>(1, 12);
  const int32_t day = std::min(in.ConsumeIntegralInRange<int32_t>(1, 31),
                               tevorin::daysInGregorianMonth(month, year));
  return {year, month, day};
}

void checkDates(FuzzedDataProvider& in) {
  const std::string text = in.ConsumeRandomLengthString(24);
  try {
    const GregorianDate read = tevorin::cli::parseIsoDate(text);
    const std::string written = isoDate(read);
    FUZZ_CHECK(written.size() == 10);
    const GregorianDate again = tevorin::cli::parseIsoDate(written);
    FUZZ_CHECK(again.year == read.year && again.month == read.month && again.day == read.day);
  } catch (const UsageError&) {
  }
  const GregorianDate date = consumeDate(in);
  const std::string written = isoDate(date);
  const GregorianDate read = tevorin::cli::parseIsoDate(written);
  FUZZ_CHECK(read.year == date.year && read.month == date.month && read.day == date.day);
  FUZZ_CHECK(isoDate(read) == written);
}

// The lines of a days run that ended well: seven columns (eight with the daily learning, whose
// texts may make a line long), a date that reads back as written, and one day after the other from
// the first to the last.
void checkDaysOutput(const std::string& out, bool learning) {
  FUZZ_CHECK(!out.empty() && out.back() == '\n');
  std::string_view rest = out;
  std::optional<tevorin::AbsoluteDay> last;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest.remove_prefix(end + 1);
    FUZZ_CHECK(learning || line.size() < kLongestLine);
    FUZZ_CHECK(std::count(line.begin(), line.end(), '\t') == (learning ? 7 : 6));
    const std::string_view dateText = line.substr(0, line.find('\t'));
    const GregorianDate date = tevorin::cli::parseIsoDate(dateText);
    FUZZ_CHECK(isoDate(date) == dateText);
    const CalendarDay day(date.month, date.day, date.year);
    if (last) FUZZ_CHECK(day.absoluteDay() == *last + 1);
    last = day.absoluteDay();
  }
}

using Command = int (*)(std::span<const std::string_view>, std::ostream&, std::ostream&);

// Runs a command as main does, and checks what it printed; false when the run was stopped.
bool run(Command command, const std::vector<std::string>& arguments, std::string& printed) {
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  LimitedOutput buffer;
  std::ostream out(&buffer);
  out.exceptions(std::ios::badbit);
  std::ostringstream err;
  try {
    FUZZ_CHECK(command(args, out, err) == 0);
  } catch (const UsageError& error) {
    // main prints the fault on one line, then the usage; stdout stays empty.
    const std::string line = tevorin::cli::oneLine(error.what());
    FUZZ_CHECK(!line.empty() && std::none_of(line.begin(), line.end(), [](char c) {
      return static_cast<unsigned char>(c) < 0x20 || c == '\x7F';
    }));
    FUZZ_CHECK(buffer.str().empty());
    return false;
  } catch (const OutputFull&) {
    return false;
  } catch (const std::exception&) {
    return false;  // what the command needed and could not have: a file, a place
  }
  printed = buffer.str();
  return true;
}

void checkDays(FuzzedDataProvider& in) {
  const GregorianDate from = consumeDate(in);
  CalendarDay to(from.month, from.day, from.year);
  for (int32_t span = in.ConsumeIntegralInRange<int32_t>(0, 400); span > 0; --span) to.nextDay();
  std::vector<std::string> arguments = {
      isoDate(from), isoDate({to.gregorianYear(), to.gregorianMonth(), to.gregorianDay()})};
  if (in.ConsumeBool()) arguments.push_back("--israel");
  if (in.ConsumeBool()) arguments.push_back("--ashkenazi");
  if (in.ConsumeBool()) arguments.push_back("--hebrew");
  if (in.ConsumeBool()) arguments.push_back("--more-days");
  const bool learning = in.ConsumeBool();
  if (learning) {
    arguments.push_back("--learning");
    arguments.push_back("daf-yomi,yerushalmi,mishna-yomit,nach-yomi,rambam-1,rambam-3,tehillim");
  }
  switch (in.ConsumeIntegralInRange<int>(0, 2)) {
    case 1:
      arguments.push_back("--place");
      arguments.push_back(tevorin::integerText(in.ConsumeIntegralInRange<int32_t>(-1, 12430)));
      break;
    case 2:
      for (const char* option : {"--lat", "--lon", "--utc"}) {
        arguments.push_back(option);
        arguments.push_back(in.ConsumeRandomLengthString(24));
      }
      break;
  }
  std::string printed;
  if (run(tevorin::cli::runDays, arguments, printed)) {
    checkDaysOutput(printed, learning);
    FUZZ_CHECK(printed.starts_with(arguments[0] + "\t"));
    FUZZ_CHECK(printed.find("\n" + arguments[1] + "\t") != std::string::npos ||
               printed.starts_with(arguments[1] + "\t"));
  }
}

constexpr const char* kTokens[] = {"--israel",
                                   "--ashkenazi",
                                   "--place",
                                   "--lat",
                                   "--lon",
                                   "--utc",
                                   "--month",
                                   "--year",
                                   "--months",
                                   "--out",
                                   "--sun",
                                   "--hebrew-dates",
                                   "--no-holidays",
                                   "--no-portions",
                                   "--no-omer",
                                   "--help",
                                   "-",
                                   "/dev/stdout",
                                   "--",
                                   "",
                                   "2024-01-01",
                                   "2024-02-29",
                                   "2025-12-20",
                                   "--readings",
                                   "1",
                                   "12",
                                   "2024",
                                   "0",
                                   "9999",
                                   "539",
                                   "4935",
                                   "31.78",
                                   "-171.75",
                                   "13",
                                   "calendar.ics",
                                   "calendar.html",
                                   "calendar.pdf",
                                   "--paper",
                                   "letter",
                                   "zurich",
                                   "new york",
                                   "--hebrew",
                                   "--more-days",
                                   "5787",
                                   "6260",
                                   "--learning",
                                   "--schedule",
                                   "daf-yomi,rambam-1",
                                   "yerushalmi",
                                   "tehillim,nach-yomi"};
constexpr std::size_t kTokenCount = std::size(kTokens);

// pdf's command line as tevorin-cli reads it; its writer would take the fuzzer's process over.
int readPdfCommandLine(std::span<const std::string_view> args, std::ostream&, std::ostream& err) {
  tevorin::cli::parsePdfArguments(args, err);
  return 0;
}

constexpr Command kCommands[] = {
    tevorin::cli::runDays,     tevorin::cli::runToday,   tevorin::cli::runPlaces,
    tevorin::cli::runIcs,      tevorin::cli::runHtml,    readPdfCommandLine,
    tevorin::cli::runZmanim,   tevorin::cli::runCandles, tevorin::cli::runMolad,
    tevorin::cli::runLearning, tevorin::cli::runReading};

// The files a run may write stay in the scratch folder: every output but stdout is a name there,
// and no run writes more than two months.
void keepInScratchFolder(std::vector<std::string>& arguments) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    std::string& argument = arguments[i];
    if (arguments[i - 1] == "--out" && !argument.empty() && argument != "-" &&
        argument != "/dev/stdout") {
      std::replace(argument.begin(), argument.end(), '/', '_');
      argument = (tevorin::fuzz::scratchFolder() / argument).string();
    }
    if (arguments[i - 1] == "--months") {
      try {
        if (tevorin::parseInteger(argument) > 2) argument = "2";
      } catch (const tevorin::ConversionError&) {
      }
    }
  }
}

void emptyScratchFolder() {
  std::error_code ignored;
  for (const auto& entry :
       std::filesystem::directory_iterator(tevorin::fuzz::scratchFolder(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

void checkCommand(FuzzedDataProvider& in) {
  const std::size_t which = in.ConsumeIntegralInRange<std::size_t>(0, std::size(kCommands) - 1);
  std::vector<std::string> arguments;
  for (int count = in.ConsumeIntegralInRange<int>(0, 10); count > 0; --count) {
    const std::size_t token = in.ConsumeIntegralInRange<std::size_t>(0, kTokenCount);
    arguments.push_back(token < kTokenCount ? std::string(kTokens[token])
                                            : in.ConsumeRandomLengthString(32));
  }
  keepInScratchFolder(arguments);
  std::string printed;
  if (run(kCommands[which], arguments, printed) && kCommands[which] == tevorin::cli::runDays) {
    checkDaysOutput(printed,
                    std::find(arguments.begin(), arguments.end(), "--learning") != arguments.end());
  }
  emptyScratchFolder();
}

void checkSearch(FuzzedDataProvider& in) {
  std::vector<std::string> names;
  for (int count = in.ConsumeIntegralInRange<int>(1, 4); count > 0; --count)
    names.push_back(in.ConsumeRandomLengthString(64));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string key = tevorin::cli::searchKey(names[i]);
    FUZZ_CHECK(tevorin::cli::searchKey(key) == key);
    for (const std::string& text : {names[i], key}) {
      const std::vector<int> found = tevorin::cli::matchingPlaces(names, text);
      FUZZ_CHECK(std::find(found.begin(), found.end(), static_cast<int>(i)) != found.end());
    }
  }
  FUZZ_CHECK(tevorin::cli::matchingPlaces(names, "").size() == names.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
      checkDates(in);
      break;
    case 1:
      checkDays(in);
      break;
    case 2:
      checkCommand(in);
      break;
    case 3:
      checkSearch(in);
      break;
  }
  return 0;
}
