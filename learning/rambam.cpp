// The daily Rambam: the Mishneh Torah from 29 April 1984, one chapter a day (a cycle of 1,017
// days) or three a day (339 days), both ending together. The opening sections (the transmission
// of the oral law, the positive and the negative commandments, the overview of the contents) are
// read in three days each, in the parts the cycles publish. Where the two cycles group chapters
// differently the three-chapter cycle reads chapters 4 and 5 of the order of prayer on two days
// and chapters 8 and 9 of leavened and unleavened bread (9 being the text of the Haggadah) on one;
// the one-chapter cycle the other way round.
// Sources: the published daily Rambam calendars, checked day by day against the npm package
// @hebcal/learning (tools/learning/compare.mjs).
#include "learning/rambam.h"

#include "learning/learning_text.h"
#include "learning/rambam_table.h"

namespace tevorin {

namespace {

// A chapter, a commandment or a law of the overview ("4:8").
struct Mark {
  int32_t number = 0;
  int32_t law = 0;  // 0 for a chapter or a commandment

  bool operator==(const Mark&) const = default;
};

struct Reading {
  std::size_t section = 0;
  Mark first;
  Mark last;
};

constexpr std::size_t kOpeningSections = 4;
constexpr Mark kOpeningDays[kOpeningSections][3][2] = {
    {{{1}, {21}}, {{22}, {33}}, {{34}, {45}}},
    {{{1}, {83}}, {{84}, {166}}, {{167}, {248}}},
    {{{1}, {122}}, {{123}, {245}}, {{246}, {365}}},
    {{{1, 1}, {4, 8}}, {{5, 1}, {9, 9}}, {{10, 1}, {14, 10}}},
};

constexpr std::size_t kOrderOfPrayer = 15;
constexpr std::size_t kLeavenedBread = 20;
static_assert(kRambamSections[kOrderOfPrayer].english == "The Order of Prayer" &&
              kRambamSections[kOrderOfPrayer].count == 4 &&
              kRambamSections[kLeavenedBread].english == "Leavened and Unleavened Bread" &&
              kRambamSections[kLeavenedBread].count == 9);

constexpr int32_t kChapters = totalOf(kRambamSections);
static_assert(kChapters == 1017 && kChapters % 3 == 0);

// The day's reading of position (from 0) in the one-chapter cycle, or in the three-chapter one.
Reading readingAt(int32_t position, bool threeChapters) {
  std::size_t section = 0;
  for (;; ++section) {
    int32_t count = kRambamSections[section].count;
    if (threeChapters && section == kOrderOfPrayer) ++count;
    if (threeChapters && section == kLeavenedBread) --count;
    if (position < count) break;
    position -= count;
  }
  if (section < kOpeningSections) {
    const auto& day = kOpeningDays[section][position];
    return {section, day[0], day[1]};
  }
  const int32_t chapter = position + 1;
  const bool twoChapters = threeChapters ? section == kLeavenedBread && chapter == 8
                                         : section == kOrderOfPrayer && chapter == 4;
  return {section, {chapter}, {twoChapters ? chapter + 1 : chapter}};
}

void appendMark(std::string& out, const Mark& mark, bool hebrew) {
  appendNumber(out, mark.number, hebrew);
  if (mark.law == 0) return;
  out += ':';
  appendNumber(out, mark.law, hebrew);
}

void appendReading(std::string& out, const Reading& reading, bool hebrew) {
  appendName(out, kRambamSections[reading.section], hebrew);
  out += ' ';
  appendMark(out, reading.first, hebrew);
  if (reading.last == reading.first) return;
  out += '-';
  appendMark(out, reading.last, hebrew);
}

}  // namespace

bool appendRambamOneChapter(std::string& out, AbsoluteDay day, bool hebrew) {
  if (day < kRambamStart) return false;
  appendReading(out, readingAt((day - kRambamStart) % kChapters, false), hebrew);
  return true;
}

bool appendRambamThreeChapters(std::string& out, AbsoluteDay day, bool hebrew) {
  if (day < kRambamStart) return false;
  const int32_t first = (day - kRambamStart) % (kChapters / 3) * 3;
  Reading merged = readingAt(first, true);
  for (int32_t next = first + 1; next < first + 3; ++next) {
    const Reading reading = readingAt(next, true);
    if (reading.section == merged.section) {
      merged.last = reading.last;
      continue;
    }
    appendReading(out, merged, hebrew);
    out += ", ";
    merged = reading;
  }
  appendReading(out, merged, hebrew);
  return true;
}

}  // namespace tevorin
