// The words and numbers of a reading.
#include "learning/learning_text.h"

#include "calendar/hebrew_numerals.h"

namespace tevorin {

void appendName(std::string& out, const NamedCount& named, bool hebrew) {
  out += hebrew ? named.hebrew : named.english;
}

// Writes the digits backwards from the end of the buffer: 63 puts '3', then '6'. The do-while
// writes "0" for zero.
void appendNumber(std::string& out, int32_t number, bool hebrew) {
  if (hebrew) {
    out += hebrewNumeral(number);
    return;
  }
  char digits[12];
  char* end = digits + sizeof digits;
  char* start = end;
  do {
    *--start = static_cast<char>('0' + number % 10);
    number /= 10;
  } while (number != 0);
  out.append(start, end);
}

// Joins the two numbers with '-': 12 and 14 give "12-14"; when first equals last, only first is
// written.
void appendRange(std::string& out, int32_t first, int32_t last, bool hebrew) {
  appendNumber(out, first, hebrew);
  if (last == first) return;
  out += '-';
  appendNumber(out, last, hebrew);
}

}  // namespace tevorin
