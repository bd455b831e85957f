#pragma once

// The user's own dates: a yahrzeit, a birthday or an anniversary, with a name and the date it
// keeps, given as a Gregorian date (after sunset: the next Hebrew day) or as a Hebrew date.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "calendar/anniversaries.h"
#include "calendar/calendar_day.h"

namespace tevorin {

enum class DateKind : uint8_t { Yahrzeit, Birthday, Anniversary };

struct DateEntry {
  DateKind kind = DateKind::Yahrzeit;
  std::string name;
  std::variant<GregorianDate, HebrewDate> date;
  // For a Gregorian date: the event was after sunset, on the next Hebrew day.
  bool afterSunset = false;

  bool operator==(const DateEntry&) const = default;
};

// The yahrzeit rule for a yahrzeit, the birthday rule for the other two.
AnniversaryRule ruleOf(DateKind kind);

// "Yahrzeit", "Birthday", "Anniversary"; in Hebrew letters with NameForm::Hebrew.
std::string_view dateKindName(DateKind kind, NameForm form);

// The Hebrew date the entry keeps: its Hebrew date, or its Gregorian date's (the next one after
// sunset). The entry's Gregorian date lies within the safe years.
HebrewDate keptHebrewDate(const DateEntry& entry);

// A name the user wrote as every view shows it: a tab made a blank, and without the control
// characters (C0, DEL, C1) and the explicit embeddings, overrides and isolates (U+202A..U+202E,
// U+2066..U+2069), which would ring, move the cursor or turn the text around it. The file keeps the
// name as written.
std::string shownName(std::string_view name);

// "Yahrzeit: Miriam", as a day's names show it, the name as shownName gives it.
std::string entryText(const DateEntry& entry, NameForm form);

// An entry with its rule and Hebrew date worked out once, for a walk over many days.
struct KeptEntry {
  const DateEntry* entry;
  AnniversaryRule rule;
  HebrewDate date;
};
std::vector<KeptEntry> keptEntries(std::span<const DateEntry> entries);

// The entries kept on the day, in their order.
std::vector<const DateEntry*> entriesOn(const CalendarDay& day, std::span<const KeptEntry> entries);

// The same for a walk over many days: the days the entries are kept on in a Hebrew year are worked
// out once, when a day of that year is first asked for, so that a day costs a lookup rather than a
// pass over all entries. The DateEntry values the entries point to must outlive the index.
class KeptEntryIndex {
 public:
  explicit KeptEntryIndex(std::vector<KeptEntry> entries);
  // The index points into its own entries: it moves, but is not copied.
  KeptEntryIndex(KeptEntryIndex&&) = default;
  KeptEntryIndex& operator=(KeptEntryIndex&&) = default;
  KeptEntryIndex(const KeptEntryIndex&) = delete;
  KeptEntryIndex& operator=(const KeptEntryIndex&) = delete;

  // The entries kept on the day, in their order, as entriesOn gives them; valid until a day of
  // another year is asked for.
  std::span<const KeptEntry* const> keptOn(const CalendarDay& day) const;
  bool empty() const { return entries_.empty(); }

 private:
  void indexYear(int32_t year) const;

  std::vector<KeptEntry> entries_;
  // The Hebrew year indexed (0 before any), and the entries kept on each of its days, in their
  // order, by month * 31 + day.
  mutable int32_t year_ = 0;
  mutable std::array<std::vector<const KeptEntry*>, 14 * 31> onDay_;
};

// The days the entry is kept on in the Gregorian years firstYear..lastYear, in order.
std::vector<CalendarDay> entryDaysIn(const DateEntry& entry, int32_t firstYear, int32_t lastYear,
                                     Rules rules = {});

}  // namespace tevorin
