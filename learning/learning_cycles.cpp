// The cycles by key and title, each computed by the file of its family.
#include "learning/learning_cycles.h"

#include "learning/mishna_yomit.h"
#include "learning/nach_yomi.h"
#include "learning/rambam.h"
#include "learning/talmud.h"
#include "learning/tehillim.h"

namespace tevorin {

namespace {

// The English and Hebrew titles of one cycle, long and short, with the key the command line and
// the settings use for it.
struct CycleNames {
  std::string_view key;
  std::string_view english;
  std::string_view hebrew;
  std::string_view shortEnglish;
  std::string_view shortHebrew;
};

// By LearningCycle.
constexpr CycleNames kNames[kLearningCycleCount] = {
    {"daf-yomi", "Daf Yomi", "דף יומי", "Daf", "דף"},
    {"yerushalmi", "Yerushalmi", "ירושלמי יומי", "Yerushalmi", "ירושלמי"},
    {"mishna-yomit", "Mishna Yomit", "משנה יומית", "Mishna", "משנה"},
    {"nach-yomi", "Nach Yomi", "נ״ך יומי", "Nach", "נ״ך"},
    {"rambam-1", "Rambam", "רמב״ם", "Rambam", "רמב״ם"},
    {"rambam-3", "Rambam (3 chapters)", "רמב״ם (ג׳ פרקים)", "Rambam 3", "רמב״ם ג׳"},
    {"tehillim", "Tehillim", "תהלים", "Tehillim", "תהלים"},
};

// Indexes kNames by the enum's value, so the rows of kNames must stay in the order of
// LearningCycle's values.
const CycleNames& namesOf(LearningCycle cycle) {
  return kNames[static_cast<std::size_t>(cycle)];
}

}  // namespace

std::string_view learningKey(LearningCycle cycle) {
  return namesOf(cycle).key;
}

// Compares each key exactly, with no trimming or case folding, so "Daf-Yomi", " daf-yomi" and an
// empty key all give nullopt.
std::optional<LearningCycle> learningCycleOfKey(std::string_view key) {
  for (const LearningCycle cycle : kLearningCyclesInOrder)
    if (namesOf(cycle).key == key) return cycle;
  return std::nullopt;
}

// Gives "daf-yomi, yerushalmi, mishna-yomit, nach-yomi, rambam-1, rambam-3, tehillim".
std::string learningKeyList() {
  std::string list;
  for (const LearningCycle cycle : kLearningCyclesInOrder) {
    if (!list.empty()) list += ", ";
    list += namesOf(cycle).key;
  }
  return list;
}

// Splits at every comma without trimming blanks: "daf-yomi, rambam-1" reads daf-yomi and leaves "
// rambam-1" unknown. A key named twice is added once, since the set keeps one bit per cycle.
LearningKeys learningCyclesOfKeys(std::string_view keys) {
  LearningKeys read;
  for (;;) {
    const std::size_t comma = keys.find(',');
    const std::string_view key = keys.substr(0, comma);
    if (const auto cycle = learningCycleOfKey(key))
      read.cycles.add(*cycle);
    else
      read.unknown.emplace_back(key);
    // Returns only after the piece that follows the last comma, so "" and a trailing comma each
    // give one empty unknown piece.
    if (comma == std::string_view::npos) return read;
    keys.remove_prefix(comma + 1);
  }
}

// Joins with a bare ",", so this text read back by learningCyclesOfKeys gives the same set with
// nothing unknown.
std::string learningKeysText(const LearningCycles& cycles) {
  std::string text;
  for (const LearningCycle cycle : kLearningCyclesInOrder) {
    if (!cycles.has(cycle)) continue;
    if (!text.empty()) text += ',';
    text += namesOf(cycle).key;
  }
  return text;
}

std::string_view learningTitle(LearningCycle cycle, bool hebrew) {
  return hebrew ? namesOf(cycle).hebrew : namesOf(cycle).english;
}

std::string_view learningShortTitle(LearningCycle cycle, bool hebrew) {
  return hebrew ? namesOf(cycle).shortHebrew : namesOf(cycle).shortEnglish;
}

// The day's letters come from the day itself. Yerushalmi and Tehillim take the whole CalendarDay;
// the others take only its absolute day.
bool appendLearning(std::string& out, LearningCycle cycle, const CalendarDay& day) {
  const bool hebrew = day.hebrewNames();
  const AbsoluteDay absolute = day.absoluteDay();
  switch (cycle) {
    case LearningCycle::DafYomi:
      return appendDafYomi(out, absolute, hebrew);
    case LearningCycle::Yerushalmi:
      return appendYerushalmi(out, day, hebrew);
    case LearningCycle::MishnaYomit:
      return appendMishnaYomit(out, absolute, hebrew);
    case LearningCycle::NachYomi:
      return appendNachYomi(out, absolute, hebrew);
    case LearningCycle::RambamOneChapter:
      return appendRambamOneChapter(out, absolute, hebrew);
    case LearningCycle::RambamThreeChapters:
      return appendRambamThreeChapters(out, absolute, hebrew);
    case LearningCycle::Tehillim:
      // Tehillim has a reading on every day, so this case always returns true.
      appendTehillim(out, day, hebrew);
      return true;
  }
  return false;
}

}  // namespace tevorin
