// The user's dates: which rule each keeps, on which days, and how a day names it.
#include "calendar/my_dates.h"

#include <utility>

namespace tevorin {

namespace {

// By DateKind: the English name and the Hebrew one.
constexpr std::string_view kKindNames[][2] = {
    {"Yahrzeit", "יארצייט"}, {"Birthday", "יום הולדת"}, {"Anniversary", "יום שנה"}};

}  // namespace

AnniversaryRule ruleOf(DateKind kind) {
  return kind == DateKind::Yahrzeit ? AnniversaryRule::Yahrzeit : AnniversaryRule::Birthday;
}

// Rows of kKindNames are indexed by the DateKind value, so their order must stay Yahrzeit,
// Birthday, Anniversary.
std::string_view dateKindName(DateKind kind, NameForm form) {
  const std::string_view* names = kKindNames[static_cast<std::size_t>(kind)];
  return names[form == NameForm::Hebrew ? 1 : 0];
}

// Only a Gregorian date goes through hebrewDateOfEvent, which reads afterSunset; a Hebrew date is
// returned as stored and afterSunset is ignored.
HebrewDate keptHebrewDate(const DateEntry& entry) {
  if (const auto* gregorian = std::get_if<GregorianDate>(&entry.date))
    return hebrewDateOfEvent(*gregorian, entry.afterSunset);
  return std::get<HebrewDate>(entry.date);
}

std::string shownName(std::string_view name) {
  // Reading past the end gives 0, so the look-ahead of a multi-byte test cannot leave the string;
  // a truncated sequence fails its range test and its lead byte is kept.
  const auto at = [&](std::size_t i) {
    return i < name.size() ? static_cast<unsigned char>(name[i]) : 0u;
  };
  std::string shown;
  shown.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned byte = at(i);
    if (byte == '\t') {
      shown += ' ';
    } else if (byte < 0x20 || byte == 0x7F) {
      // C0 and DEL
    } else if (byte == 0xC2 && at(i + 1) >= 0x80 && at(i + 1) <= 0x9F) {
      ++i;  // C1: U+0080..U+009F
    } else if (byte == 0xE2 && ((at(i + 1) == 0x80 && at(i + 2) >= 0xAA && at(i + 2) <= 0xAE) ||
                                (at(i + 1) == 0x81 && at(i + 2) >= 0xA6 && at(i + 2) <= 0xA9))) {
      // Example: U+202E is E2 80 AE; i += 2 plus the loop's ++i drops all three bytes.
      i += 2;  // U+202A..U+202E, U+2066..U+2069
    } else {
      shown += name[i];
    }
  }
  return shown;
}

std::string entryText(const DateEntry& entry, NameForm form) {
  return std::string(dateKindName(entry.kind, form)) + ": " + shownName(entry.name);
}

std::vector<KeptEntry> keptEntries(std::span<const DateEntry> entries) {
  std::vector<KeptEntry> kept;
  for (const DateEntry& entry : entries)
    kept.push_back({&entry, ruleOf(entry.kind), keptHebrewDate(entry)});
  return kept;
}

std::vector<const DateEntry*> entriesOn(const CalendarDay& day,
                                        std::span<const KeptEntry> entries) {
  std::vector<const DateEntry*> on;
  for (const KeptEntry& kept : entries) {
    // An empty optional from anniversaryIn never equals the day's date, so such an entry is left
    // out.
    if (anniversaryIn(kept.rule, day.hebrewYear(), kept.date) == day.hebrewDate())
      on.push_back(kept.entry);
  }
  return on;
}

KeptEntryIndex::KeptEntryIndex(std::vector<KeptEntry> entries) : entries_(std::move(entries)) {}

std::span<const KeptEntry* const> KeptEntryIndex::keptOn(const CalendarDay& day) const {
  // With no entries, indexYear is never run.
  if (entries_.empty()) return {};
  if (day.hebrewYear() != year_) indexYear(day.hebrewYear());
  // Month 1..13 and day 1..30 give at most 13 * 31 + 30 = 433, inside the 434 buckets.
  return onDay_[static_cast<std::size_t>(day.hebrewMonth() * 31 + day.hebrewDay())];
}

void KeptEntryIndex::indexYear(int32_t year) const {
  // Every bucket is cleared before refilling, so spans handed out for the previous year no longer
  // hold.
  for (std::vector<const KeptEntry*>& entries : onDay_) entries.clear();
  for (const KeptEntry& kept : entries_) {
    const std::optional<HebrewDate> on = anniversaryIn(kept.rule, year, kept.date);
    // Only dates that land in the asked year are filed; others are dropped.
    if (on && on->year == year)
      onDay_[static_cast<std::size_t>(on->month * 31 + on->day)].push_back(&kept);
  }
  year_ = year;
}

std::vector<CalendarDay> entryDaysIn(const DateEntry& entry, int32_t firstYear, int32_t lastYear,
                                     Rules rules) {
  return anniversariesIn(ruleOf(entry.kind), keptHebrewDate(entry), firstYear, lastYear, rules);
}

}  // namespace tevorin
