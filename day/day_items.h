#pragma once

// What a day says, once for every output: its Hebrew date, its names, the user's dates kept on it,
// the Omer count, the weekly portion and its haftarah, the chosen daily learning, the sun's times
// and the times of Shabbat, the festivals and the fasts, each as an item of a kind with its text in
// the day's name form and letters, and its instant where it has one. The window, the tray, the
// documents, the calendar file and the command line render these items and keep only their own
// format.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "calendar/day_names.h"
#include "calendar/my_dates.h"
#include "learning/learning_cycles.h"
#include "sun/place_sun_times.h"
#include "times/holy_times.h"

namespace tevorin {

// In the order a day's items come.
enum class DayItemKind : uint8_t {
  HebrewDate,  // "11 Tevet 5767"
  // The day's names, in the order of DayNameKind.
  Holiday,
  ModernDay,
  MinorObservance,
  SunBlessing,
  SpecialShabbat,
  ShabbatMevarchim,
  RoshChodesh,
  // With more days, on Shabbat Mevarchim: the molad it announces, "Molad Tevet: Wednesday 11:11
  // and 4 chalakim".
  Molad,
  MyDate,   // "Yahrzeit: Miriam", one item for each entry kept on the day, in the file's order
  Omer,     // "Omer 12", "Lag B'Omer"; number is the count
  Portion,  // the weekly portion read on a Saturday
  // With readings, on a Saturday or festival day: "Haftarah: Ezekiel 45:16-46:18", the Sephardi
  // custom's in the Sephardi name form, the Ashkenazi one's in the others.
  Haftarah,
  Learning,  // "Menachot 63", one item for each chosen cycle that has a reading on the day
  SunTimes,  // "6:06/17:36", as the run's clock gives it
  Sunrise,   // the instants of the sun times
  Sunset,
  // The holy times that fall on the day, in the order they come; text is the clock time, or what
  // the day lacks ("no nightfall (choose Havdalah minutes)") with instant none.
  CandleLighting,
  Havdalah,
  FastBegins,
  FastEnds,
};

// Rosh Chodesh and the Shabbatot, which every output shows more quietly.
constexpr bool isQuietItem(DayItemKind kind) {
  return kind == DayItemKind::SpecialShabbat || kind == DayItemKind::ShabbatMevarchim ||
         kind == DayItemKind::RoshChodesh;
}

// One of the day's names (Holiday to RoshChodesh).
constexpr bool isNameItem(DayItemKind kind) {
  return kind >= DayItemKind::Holiday && kind <= DayItemKind::RoshChodesh;
}

// CandleLighting to FastEnds.
constexpr bool isHolyTimeItem(DayItemKind kind) {
  return kind >= DayItemKind::CandleLighting;
}

// The HolyTimeKind of a holy-time item.
constexpr HolyTimeKind holyTimeKindOf(DayItemKind kind) {
  return static_cast<HolyTimeKind>(static_cast<uint8_t>(kind) -
                                   static_cast<uint8_t>(DayItemKind::CandleLighting));
}

struct DayItem;

// A holy-time item's name: "Candle lighting", "Havdalah", "Tzom Tevet begins", "Tzom Tevet ends".
std::string holyTimeItemName(const DayItem& item);

struct DayItem {
  DayItemKind kind = DayItemKind::HebrewDate;
  std::string text;
  // A name's own text in the engine, the same in every name form and letters: what stays of it
  // from file to file.
  std::string_view key;
  std::optional<std::chrono::sys_seconds> instant;
  // A holy time's day, whose evening or fast it is: the day before for a Havdalah after midnight.
  std::chrono::sys_days date{};
  // A fast's beginning or end: the fast's name in the day's name form and letters ("Tzom Tevet").
  std::string_view fast = {};
  int32_t number = 0;                // the Omer's count
  LearningCycle cycle{};             // a Learning item's cycle; key is its key
  const KeptEntry* entry = nullptr;  // the user's date of a MyDate item
};

// Which items a run wants; the rules, the name form and the letters are the day's own.
struct DayItemChoice {
  bool hebrewDate = true;
  bool names = true;
  bool omer = true;
  bool portion = true;
  bool haftarah = false;
  bool sunText = false;       // needs a PlaceSunTimes
  bool sunInstants = false;   // needs a PlaceSunTimes
  LearningCycles learning{};  // none unless chosen
  // The choice that would give a missing Havdalah a time, as the output names it.
  std::string_view fixedMinutesChoice = kHavdalahMinutesChoice;
};

// The items of one day after another, for one run: its choice of items, the user's dates, the
// place's sun times and, where wanted, its holy times.
class DayItems {
 public:
  // The entries that kept points to must outlive the DayItems; without sun no sun items, without
  // holy no holy times.
  DayItems(DayItemChoice choice, std::vector<KeptEntry> kept,
           std::optional<PlaceSunTimes> sun = std::nullopt,
           std::optional<HolyTimes> holy = std::nullopt);

  // The day's items in the order of DayItemKind; valid until the next call.
  std::span<const DayItem> on(const CalendarDay& day);

  bool hasMyDates() const { return !kept_.empty(); }

 private:
  DayItem& next(DayItemKind kind);

  DayItemChoice choice_;
  KeptEntryIndex kept_;
  std::optional<PlaceSunTimes> sun_;
  std::optional<HolyTimes> holy_;
  // Reused from day to day, so that a walk over centuries does not allocate a text a line.
  std::vector<DayItem> items_;
  std::size_t count_ = 0;
};

}  // namespace tevorin
