#pragma once

// The daily learning cycles a run may choose, their keys and titles, and a day's text of each.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"

namespace tevorin {

// In the order a day's readings come.
enum class LearningCycle : uint8_t {
  DafYomi,
  Yerushalmi,
  MishnaYomit,
  NachYomi,
  RambamOneChapter,
  RambamThreeChapters,
  Tehillim,
};
inline constexpr std::size_t kLearningCycleCount = 7;

// A set of cycles, each chosen at most once.
class LearningCycles {
 public:
  constexpr void add(LearningCycle cycle) { bits_ |= bit(cycle); }
  constexpr bool has(LearningCycle cycle) const { return (bits_ & bit(cycle)) != 0; }
  constexpr bool empty() const { return bits_ == 0; }
  bool operator==(const LearningCycles&) const = default;

 private:
  static constexpr uint8_t bit(LearningCycle cycle) {
    return static_cast<uint8_t>(1U << static_cast<uint8_t>(cycle));
  }
  uint8_t bits_ = 0;
};

inline constexpr std::array<LearningCycle, kLearningCycleCount> kLearningCyclesInOrder = {
    LearningCycle::DafYomi,  LearningCycle::Yerushalmi,       LearningCycle::MishnaYomit,
    LearningCycle::NachYomi, LearningCycle::RambamOneChapter, LearningCycle::RambamThreeChapters,
    LearningCycle::Tehillim,
};

// "daf-yomi", "yerushalmi", "mishna-yomit", "nach-yomi", "rambam-1", "rambam-3", "tehillim": what
// the command line and the settings call a cycle.
std::string_view learningKey(LearningCycle cycle);
std::optional<LearningCycle> learningCycleOfKey(std::string_view key);
// The keys joined with ", ", for a message naming them.
std::string learningKeyList();

// A comma-separated list of keys ("daf-yomi,rambam-1"): the cycles it names, and each piece that
// names none, in its order (an empty piece too).
struct LearningKeys {
  LearningCycles cycles;
  std::vector<std::string> unknown;
};
LearningKeys learningCyclesOfKeys(std::string_view keys);
// The keys of the cycles in their order, joined with ","; empty for none.
std::string learningKeysText(const LearningCycles& cycles);

// "Daf Yomi", or in Hebrew letters "דף יומי".
std::string_view learningTitle(LearningCycle cycle, bool hebrew);
// "Daf", "דף": the cycle named within a narrow day box.
std::string_view learningShortTitle(LearningCycle cycle, bool hebrew);

// Appends the day's reading of the cycle in the day's letters (Hebrew with NameForm::Hebrew);
// false, appending nothing, on a day the cycle has none: before it began, and the Yerushalmi's
// days without a page.
bool appendLearning(std::string& out, LearningCycle cycle, const CalendarDay& day);

}  // namespace tevorin
