#pragma once

// Every name a day carries: its holiday or fast, and with Rules::moreDays also Israel's modern
// days, the minor observances, Birkat HaChamah, the special Shabbatot, Shabbat Mevarchim and Rosh
// Chodesh (Shulchan Aruch, Orach Chaim 229, 417-697; Israel's laws of its memorial and
// independence days, of Yom HaAliyah and of Sigd).

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "calendar/calendar_day.h"

namespace tevorin {

enum class DayNameKind : uint8_t {
  Holiday,  // the holidays, festival days, eves and fasts that holidayName gives
  ModernDay,
  MinorObservance,
  SunBlessing,  // Birkat HaChamah
  SpecialShabbat,
  ShabbatMevarchim,  // the Sabbath that blesses the coming month
  RoshChodesh,
};

// Rosh Chodesh and the Shabbatot are shown more quietly than the festivals.
constexpr bool isQuietName(DayNameKind kind) {
  return kind == DayNameKind::SpecialShabbat || kind == DayNameKind::ShabbatMevarchim ||
         kind == DayNameKind::RoshChodesh;
}

struct DayName {
  std::string_view text;  // a constant of the engine
  DayNameKind kind = DayNameKind::Holiday;

  bool operator==(const DayName&) const = default;
};

class DayNames;

// The day's holiday or fast first, as holidayName gives it; without Rules::moreDays no other.
DayNames dayNames(const CalendarDay& day);

// The names of one day in the order of DayNameKind, at most one of each kind.
class DayNames {
 public:
  static constexpr std::size_t kCapacity = 7;

  const DayName* begin() const { return names_.data(); }
  const DayName* end() const { return names_.data() + count_; }
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const DayName& operator[](std::size_t i) const { return names_[i]; }

 private:
  friend DayNames dayNames(const CalendarDay& day);
  void add(DayName name) { names_[count_++] = name; }

  std::array<DayName, kCapacity> names_{};
  uint8_t count_ = 0;
};

// The month whose coming a Saturday blesses (Rosh Chodesh falls in the week after it), as
// CalendarDay numbers it; 0 on every other day, and before Tishri, whose Rosh Hashanah is not
// announced.
int32_t monthBlessedOn(const CalendarDay& day);

}  // namespace tevorin
