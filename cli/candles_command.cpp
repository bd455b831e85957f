// tevorin-cli candles: every candle lighting, Havdalah and fast's beginning and end of a run of
// days at a place.
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "calendar/calendar_day.h"
#include "calendar/date_text.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/times_arguments.h"
#include "day/day_items.h"
#include "times/holy_times.h"

namespace tevorin::cli {

namespace {

// Lines are gathered and written in large blocks, as days writes them.
constexpr std::size_t kBlockSize = 1 << 16;

}  // namespace

// The error stream goes unused: every fault is thrown.
int runCandles(std::span<const std::string_view> args, std::ostream& out, std::ostream&) {
  GregorianDate from{};
  GregorianDate to{};
  const TimesArguments parsed =
      parseTimesArguments(args, [&](std::span<const std::string_view> operands) {
        // The callback fills from and to. The tuples compare year, then month, then day, so
        // 2026-01-01 before 2025-12-31 is refused, while equal dates pass and give one day.
        if (operands.size() != 2) throw UsageError("needs two dates, FROM and TO (YYYY-MM-DD)");
        from = parseIsoDate(operands[0]);
        to = parseIsoDate(operands[1]);
        if (std::tie(to.year, to.month, to.day) < std::tie(from.year, from.month, from.day)) {
          throw UsageError("TO (" + std::string(operands[1]) + ") is before FROM (" +
                           std::string(operands[0]) + ")");
        }
      });
  CalendarDay day = *dayOfGregorianDate(from, parsed.rules);
  // TO's absolute day number is the loop's stop.
  const AbsoluteDay last = day.gregorianToAbsolute(to.month, to.day, to.year);
  // Hebrew date, names, omer and portion are all off, so on() yields only the holy times that
  // HolyTimes works out from the place numbers, the zone and the chosen settings.
  DayItems items({.hebrewDate = false,
                  .names = false,
                  .omer = false,
                  .portion = false,
                  .fixedMinutesChoice = kHavdalahMinutesOption},
                 {}, std::nullopt, HolyTimes(parsed.place.numbers, parsed.zone, parsed.holyTimes));

  std::string block;
  // writeIsoDate writes into this buffer and returns the length, so dateText covers only the
  // written characters.
  char date[16];
  for (;;) {
    const std::span<const DayItem> times = items.on(day);
    // A day without times writes nothing, not even its date.
    if (!times.empty()) {
      const std::string_view dateText(
          date, writeIsoDate(date, day.gregorianYear(), day.gregorianMonth(), day.gregorianDay()));
      for (const DayItem& time : times) {
        block += dateText;
        block += '\t';
        block += holyTimeItemName(time);
        block += '\t';
        block += time.text;
        block += '\n';
      }
      // The block is written once it reaches 65536 characters (1 << 16); the check comes after a
      // whole day, so a block can run somewhat past that.
      if (block.size() >= kBlockSize) {
        out << block;
        block.clear();
      }
    }
    // Tested before nextDay, so TO itself is printed; equality suffices because TO is never before
    // FROM.
    if (day.absoluteDay() == last) break;
    day.nextDay();
  }
  // Whatever the last full block left behind.
  out << block;
  finishOutput(out);
  return 0;
}

}  // namespace tevorin::cli
