// The calendar day from any 32-bit arguments: every setter leaves a day whose fields agree, a walk
// of any length in either direction ends on the day a fresh conversion gives, and the day's names
// keep their order.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>

#include "calendar/calendar_day.h"
#include "calendar/date_parsing.h"
#include "calendar/date_text.h"
#include "calendar/day_names.h"
#include "calendar/holidays.h"
#include "calendar/omer.h"
#include "calendar/portions.h"
#include "calendar/shown_names.h"
#include "fuzz/fuzz_support.h"

namespace {

using tevorin::CalendarDay;

bool sameDay(const CalendarDay& a, const CalendarDay& b) {
  return a.gregorianYear() == b.gregorianYear() && a.gregorianMonth() == b.gregorianMonth() &&
         a.gregorianDay() == b.gregorianDay() && a.hebrewYear() == b.hebrewYear() &&
         a.hebrewMonth() == b.hebrewMonth() && a.hebrewDay() == b.hebrewDay() &&
         a.dayOfWeek() == b.dayOfWeek() && a.absoluteDay() == b.absoluteDay();
}

// The day as its Gregorian date and as its Hebrew date, converted afresh; the texts of the day.
void checkDay(const CalendarDay& day) {
  FUZZ_CHECK(day.gregorianYear() >= tevorin::kMinSafeYear &&
             day.gregorianYear() <= tevorin::kMaxSafeYear);
  FUZZ_CHECK(day.gregorianMonth() >= 1 && day.gregorianMonth() <= 12);
  FUZZ_CHECK(day.gregorianDay() >= 1 &&
             day.gregorianDay() <= day.gregorianMonthLength(day.gregorianMonth()));
  FUZZ_CHECK(day.hebrewMonth() >= 1 && day.hebrewMonth() <= day.monthsInHebrewYear());
  FUZZ_CHECK(day.hebrewDay() >= 1 && day.hebrewDay() <= day.hebrewMonthLength(day.hebrewMonth()));
  FUZZ_CHECK(day.dayOfWeek() == tevorin::weekdayOf(day.absoluteDay()));

  const CalendarDay gregorian(day.gregorianMonth(), day.gregorianDay(), day.gregorianYear(),
                              day.rules());
  FUZZ_CHECK(sameDay(gregorian, day));
  CalendarDay hebrew = gregorian;
  hebrew.setHebrew(day.hebrewMonth(), day.hebrewDay(), day.hebrewYear());
  FUZZ_CHECK(sameDay(hebrew, day));

  const int32_t omer = tevorin::omerDay(day);
  FUZZ_CHECK(omer >= 0 && omer <= 49);
  FUZZ_CHECK(tevorin::omerText(day).empty() == (omer == 0));
  const auto holiday = tevorin::holidayName(day);
  if (holiday) FUZZ_CHECK(!holiday->empty());
  // The holiday first, then at most one name of each later kind; without more days nothing else.
  const tevorin::DayNames names = tevorin::dayNames(day);
  if (holiday) {
    FUZZ_CHECK(!names.empty() && names[0].text == *holiday &&
               names[0].kind == tevorin::DayNameKind::Holiday);
  }
  if (!day.rules().moreDays) FUZZ_CHECK(names.size() == (holiday ? 1u : 0u));
  for (std::size_t i = 0; i < names.size(); ++i) {
    FUZZ_CHECK(!names[i].text.empty());
    if (i > 0) FUZZ_CHECK(names[i - 1].kind < names[i].kind && names[i - 1].text != names[i].text);
  }
  if (const auto portion = tevorin::weeklyPortion(day)) {
    FUZZ_CHECK(day.dayOfWeek() == tevorin::Saturday && !portion->empty());
  }
  // In Hebrew letters every name is shown in them.
  if (day.hebrewNames()) {
    for (const auto name : {tevorin::shownHolidayName(day), tevorin::shownWeeklyPortion(day)})
      FUZZ_CHECK(!name || (!name->empty() && static_cast<unsigned char>(name->front()) >= 0x80));
  }
  // The Hebrew date as written reads back; a year of whole thousands in letters reads as one of
  // the 5000s, as the peers write it.
  if (!day.hebrewNames() || day.hebrewYear() % 1000 != 0)
    FUZZ_CHECK(tevorin::parseHebrewDate(tevorin::hebrewDateText(day)) == day.hebrewDate());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  tevorin::Rules rules;
  rules.names = static_cast<tevorin::NameForm>(in.ConsumeIntegralInRange(0, 2));
  rules.inIsrael = in.ConsumeBool();
  rules.moreDays = in.ConsumeBool();
  const auto month = in.ConsumeIntegral<int32_t>();
  const auto day = in.ConsumeIntegral<int32_t>();
  const auto year = in.ConsumeIntegral<int32_t>();
  CalendarDay cursor(month, day, year, rules);
  checkDay(cursor);

  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange(0, 2)) {
      case 0: {
        const auto m = in.ConsumeIntegral<int32_t>();
        const auto d = in.ConsumeIntegral<int32_t>();
        const auto y = in.ConsumeIntegral<int32_t>();
        cursor.setGregorian(m, d, y);
        // A date of the safe years is taken as it is.
        if (y >= tevorin::kMinSafeYear && y <= tevorin::kMaxSafeYear && m >= 1 && m <= 12 &&
            d >= 1 && d <= tevorin::daysInGregorianMonth(m, y)) {
          FUZZ_CHECK(cursor.gregorianYear() == y && cursor.gregorianMonth() == m &&
                     cursor.gregorianDay() == d);
        }
        break;
      }
      case 1:
        cursor.setHebrew(in.ConsumeIntegral<int32_t>(), in.ConsumeIntegral<int32_t>(),
                         in.ConsumeIntegral<int32_t>());
        break;
      default: {
        // A walk stays within the safe years, as every caller's does.
        const int32_t steps = in.ConsumeIntegralInRange(-1000, 1000);
        const tevorin::AbsoluteDay target = cursor.absoluteDay() + steps;
        const CalendarDay first(1, 1, tevorin::kMinSafeYear);
        const CalendarDay last(12, 31, tevorin::kMaxSafeYear);
        if (target < first.absoluteDay() || target > last.absoluteDay()) break;
        for (int32_t i = 0; i < steps; ++i) cursor.nextDay();
        for (int32_t i = 0; i > steps; --i) cursor.previousDay();
        FUZZ_CHECK(cursor.absoluteDay() == target);
        break;
      }
    }
    checkDay(cursor);
  }
  return 0;
}
