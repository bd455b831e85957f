// Nach Yomi: one chapter a day from 1 November 2007 through the 742 chapters of the Prophets and
// the Writings in the order of the Hebrew Bible (Joshua to II Chronicles).
// Sources: the published Nach Yomi calendar, checked day by day against the npm package
// @hebcal/learning (tools/learning/compare.mjs).
#include "learning/nach_yomi.h"

#include "learning/learning_text.h"
#include "learning/tanakh_table.h"

namespace tevorin {

namespace {

constexpr int32_t kNachChapters = totalOf(kNachBooks);
static_assert(kNachChapters == 742);

}  // namespace

bool appendNachYomi(std::string& out, AbsoluteDay day, bool hebrew) {
  if (day < kNachYomiStart) return false;
  const TablePosition place = positionIn(kNachBooks, (day - kNachYomiStart) % kNachChapters);
  appendName(out, kNachBooks[place.index], hebrew);
  out += ' ';
  appendNumber(out, place.offset + 1, hebrew);
  return true;
}

}  // namespace tevorin
