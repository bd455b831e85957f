// Mishna Yomit: two mishnayot a day from 20 May 1947 through the 4,192 mishnayot of the 63
// tractates in their order, a cycle of 2,096 days; a day's pair may span two chapters or two
// tractates.
// Sources: the published Mishna Yomit calendar and the chapter lengths of the Mishnah, checked
// day by day against the npm package @hebcal/learning (tools/learning/compare.mjs).
#include "learning/mishna_yomit.h"

#include "learning/learning_text.h"
#include "learning/mishna_table.h"

namespace tevorin {

namespace {

constexpr int32_t kMishnayot = [] {
  int32_t total = 0;
  for (const uint8_t count : kMishnaChapters) total += count;
  return total;
}();
static_assert(kMishnayot == 4192);
static_assert(std::size(kMishnaChapters) == static_cast<std::size_t>(totalOf(kMishnaTractates)));

struct Mishna {
  std::size_t tractate = 0;
  int32_t chapter = 0;  // from 1
  int32_t mishna = 0;   // from 1
};

constexpr Mishna mishnaAt(int32_t position) {
  Mishna found;
  std::size_t chapterIndex = 0;
  for (;; ++found.tractate) {
    const int32_t chapters = kMishnaTractates[found.tractate].count;
    for (found.chapter = 1; found.chapter <= chapters; ++found.chapter, ++chapterIndex) {
      if (position < kMishnaChapters[chapterIndex]) {
        found.mishna = position + 1;
        return found;
      }
      position -= kMishnaChapters[chapterIndex];
    }
  }
}

void appendChapterAndMishna(std::string& out, const Mishna& mishna, bool hebrew) {
  appendNumber(out, mishna.chapter, hebrew);
  out += ':';
  appendNumber(out, mishna.mishna, hebrew);
}

}  // namespace

bool appendMishnaYomit(std::string& out, AbsoluteDay day, bool hebrew) {
  if (day < kMishnaYomitStart) return false;
  const int32_t first = (day - kMishnaYomitStart) % (kMishnayot / 2) * 2;
  const Mishna one = mishnaAt(first);
  const Mishna two = mishnaAt(first + 1);
  appendName(out, kMishnaTractates[one.tractate], hebrew);
  out += ' ';
  appendChapterAndMishna(out, one, hebrew);
  out += '-';
  if (two.tractate != one.tractate) {
    appendName(out, kMishnaTractates[two.tractate], hebrew);
    out += ' ';
    appendChapterAndMishna(out, two, hebrew);
  } else if (two.chapter != one.chapter) {
    appendChapterAndMishna(out, two, hebrew);
  } else {
    appendNumber(out, two.mishna, hebrew);
  }
  return true;
}

}  // namespace tevorin
