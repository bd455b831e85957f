#pragma once

// What the fuzz targets share: the check that fails as a crash, a scratch folder, place numbers
// and user's dates from the fuzzer's bytes, and the days those dates are kept on.

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/my_dates.h"
#include "common/number_text.h"

namespace tevorin::fuzz {

// A property that does not hold is a crash: libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

// A folder of this process for the files a target writes, in memory where the system has a
// folder there (a write puts each file on the disk before its rename), removed at the end.
inline const std::filesystem::path& scratchFolder() {
  // Never destroyed: the removal at exit still needs it.
  static const auto* folder = [] {
    const std::filesystem::path shm = "/dev/shm";
    std::error_code ignored;
    const auto base =
        std::filesystem::is_directory(shm, ignored) ? shm : std::filesystem::temp_directory_path();
    auto* path = new std::filesystem::path(base / ("tevorin-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratchFolder(), ignored);
    });
    return path;
  }();
  return *folder;
}

// A number as the place files hold it, read as the program reads them.
inline double placeNumber(FuzzedDataProvider& in) {
  try {
    return parseFloat(in.ConsumeRandomLengthString(24));
  } catch (const ConversionError&) {
    return 0;
  }
}

// Up to four of the user's dates, as a dates file gives them: any kind, a name of any bytes but a
// line end, a Gregorian date of the safe years (after sunset or not) or the Hebrew date of one; now
// and then the one before again, which keeps the same.
inline std::vector<DateEntry> myDates(FuzzedDataProvider& in) {
  std::vector<DateEntry> entries;
  for (int count = in.ConsumeIntegralInRange(0, 4); count > 0; --count) {
    if (!entries.empty() && in.ConsumeBool()) {
      entries.push_back(entries.back());
      continue;
    }
    DateEntry entry;
    entry.kind =
        in.PickValueInArray({DateKind::Yahrzeit, DateKind::Birthday, DateKind::Anniversary});
    entry.name = in.ConsumeRandomLengthString(64);
    std::erase_if(entry.name, [](char c) { return c == '\r' || c == '\n'; });
    const GregorianDate date{in.ConsumeIntegralInRange(kMinSafeYear, kMaxSafeYear),
                             in.ConsumeIntegralInRange(1, 12), in.ConsumeIntegralInRange(1, 28)};
    if (in.ConsumeBool()) {
      entry.date = date;
      entry.afterSunset = in.ConsumeBool();
    } else {
      entry.date = dayOfGregorianDate(date)->hebrewDate();
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

// How many times the entries are kept on the days of count months from month and year.
inline std::size_t keptDays(std::span<const KeptEntry> kept, int32_t month, int32_t year,
                            int32_t count) {
  if (kept.empty() || count < 1) return 0;
  CalendarDay day(month, 1, year);
  const int32_t lastMonth = month - 1 + count - 1;
  const GregorianDate end{year + lastMonth / 12, lastMonth % 12 + 1, 1};
  const AbsoluteDay last =
      day.gregorianToAbsolute(end.month, daysInGregorianMonth(end.month, end.year), end.year);
  std::size_t days = 0;
  for (; day.absoluteDay() <= last; day.nextDay()) days += entriesOn(day, kept).size();
  return days;
}

}  // namespace tevorin::fuzz
