// The citations of passages, printed as the tables write them.
#include "reading/passage.h"

namespace tevorin {

namespace {

// Appends "chapter:verse", so {27, 6} becomes "27:6".
void appendVerse(std::string& text, Verse verse) {
  text += std::to_string(verse.chapter);
  text += ':';
  text += std::to_string(verse.verse);
}

}  // namespace

std::string passageText(const Passage& passage, bool hebrewBooks) {
  std::string text;
  for (std::size_t i = 0; i < passage.size(); ++i) {
    const VerseRange& range = passage[i];
    // The book is named at the first range and wherever it changes, after "; "; ranges of the same
    // book follow ", " alone.
    if (i == 0 || range.book != passage[i - 1].book) {
      if (i != 0) text += "; ";
      const BookName& name = kBookNames[static_cast<std::size_t>(range.book)];
      text += hebrewBooks ? name.hebrew : name.english;
      text += ' ';
    } else {
      text += ", ";
    }
    appendVerse(text, range.first);
    // A single verse stays "C:V"; a one-chapter range adds only its last verse ("27:6-13"), a
    // longer one the full "27:6-28:13".
    if (range.last == range.first) continue;
    text += '-';
    if (range.last.chapter == range.first.chapter) {
      text += std::to_string(range.last.verse);
    } else {
      appendVerse(text, range.last);
    }
  }
  return text;
}

}  // namespace tevorin
