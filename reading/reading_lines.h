#pragma once

// A reading as lines of a label and a passage, as the command line prints it and the window shows
// it: the aliyot "1" to "7", "maftir", "haftarah" and, where the Sephardi custom reads another,
// "haftarah-sephardi".

#include <string>
#include <vector>

#include "reading/torah_reading.h"

namespace tevorin {

struct ReadingLine {
  std::string label;
  std::string passage;
};

std::vector<ReadingLine> readingLines(const TorahReading& reading, bool hebrewBooks);

}  // namespace tevorin
