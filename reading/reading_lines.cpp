// The lines of a reading, one a part.
#include "reading/reading_lines.h"

namespace tevorin {

// Aliyot are labelled "1" upward by position, maftir only when the reading has one, and the
// haftarah always.
std::vector<ReadingLine> readingLines(const TorahReading& reading, bool hebrewBooks) {
  std::vector<ReadingLine> lines;
  for (std::size_t i = 0; i < reading.aliyahCount; ++i)
    lines.push_back({std::to_string(i + 1), passageText(reading.aliyot[i], hebrewBooks)});
  if (!reading.maftir.empty())
    lines.push_back({"maftir", passageText(reading.maftir, hebrewBooks)});
  lines.push_back({"haftarah", passageText(reading.haftarah, hebrewBooks)});
  // The Sephardi line is added only when its passage differs, so a haftarah both customs share
  // prints once.
  if (reading.sephardiHaftarah != reading.haftarah) {
    lines.push_back({"haftarah-sephardi", passageText(reading.sephardiHaftarah, hebrewBooks)});
  }
  return lines;
}

}  // namespace tevorin
