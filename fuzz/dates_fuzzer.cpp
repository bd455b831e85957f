// Typed dates, Hebrew numerals and the dates file from any bytes: what is read is written back as
// the same value, what is refused is refused with a text, and every entry read keeps its days.
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calendar/date_parsing.h"
#include "calendar/date_text.h"
#include "calendar/hebrew_numerals.h"
#include "fuzz/fuzz_support.h"
#include "settings/dates_file.h"

namespace {

using tevorin::CalendarDay;
using tevorin::DateEntry;
using tevorin::DatesFile;
using tevorin::DateTextError;
using tevorin::GregorianDate;
using tevorin::HebrewDate;
using tevorin::NameForm;

// A refused text must come with a message. An accepted Gregorian date must fall on a calendar day
// and read back equal from its ISO text. An accepted Hebrew date must land on a day showing that
// same Hebrew date, and read back from both the Sephardi and the Hebrew spelling.
void checkDate(std::string_view text) {
  std::variant<GregorianDate, HebrewDate> date;
  try {
    date = tevorin::parseDate(text);
  } catch (const DateTextError& error) {
    FUZZ_CHECK(*error.what() != '\0');
    return;
  }
  if (const auto* gregorian = std::get_if<GregorianDate>(&date)) {
    FUZZ_CHECK(tevorin::dayOfGregorianDate(*gregorian).has_value());
    FUZZ_CHECK(tevorin::parseGregorianDate(tevorin::isoDateText(*gregorian)) == *gregorian);
    return;
  }
  const HebrewDate hebrew = std::get<HebrewDate>(date);
  const auto day = tevorin::dayOfHebrewDate(hebrew);
  FUZZ_CHECK(day && day->hebrewDate() == hebrew);
  FUZZ_CHECK(tevorin::parseHebrewDate(tevorin::hebrewDateText(hebrew, NameForm::Sephardi)) ==
             hebrew);
  FUZZ_CHECK(tevorin::parseHebrewDate(tevorin::hebrewDateText(hebrew, NameForm::Hebrew)) == hebrew);
}

void checkNumeral(std::string_view text) {
  // Only the value must come back, not the text: the numeral written for a value is read again and
  // compared by number.
  if (const auto value = tevorin::hebrewNumeralValue(text)) {
    FUZZ_CHECK(*value >= 1);
    FUZZ_CHECK(tevorin::hebrewNumeralValue(tevorin::hebrewNumeral(*value)) == value);
  }
}

void checkDatesFile(std::string_view text) {
  const DatesFile file = tevorin::parseDatesFile(text);
  // The faults are compared by count only, since the entries are what the written text carries
  // back.
  const DatesFile again = tevorin::parseDatesFile(tevorin::datesFileText(file));
  FUZZ_CHECK(tevorin::entriesOf(again) == tevorin::entriesOf(file));
  FUZZ_CHECK(tevorin::faultsOf(again).size() == tevorin::faultsOf(file).size());
  for (const DateEntry& entry : tevorin::entriesOf(file)) {
    // Each entry also reads back alone from its own line.
    FUZZ_CHECK(tevorin::parseDateEntry(tevorin::dateEntryLine(entry)) == entry);
    // The Gregorian years around the first of the entry's days.
    const auto year = [&](int32_t after) {
      // For a kept Hebrew year of 5785, the range is 2024 to 2026; the clamp keeps extreme years
      // inside the safe span.
      return std::clamp(tevorin::keptHebrewDate(entry).year - 3761 + after, tevorin::kMinSafeYear,
                        tevorin::kMaxSafeYear);
    };
    // Every day the entry yields there must list that entry when it is the only one kept.
    for (const CalendarDay& day : tevorin::entryDaysIn(entry, year(0), year(2)))
      FUZZ_CHECK(!tevorin::entriesOn(day, tevorin::keptEntries(std::span(&entry, 1))).empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The same bytes are tried as a date, a numeral and a whole dates file.
  checkDate(text);
  checkNumeral(text);
  checkDatesFile(text);
  return 0;
}
