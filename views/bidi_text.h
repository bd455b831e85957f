#pragma once

// Text written in both directions: which way a text runs, and how a right-to-left run (a Hebrew
// date or name) keeps its order inside a line of English (the Unicode Bidirectional Algorithm,
// UAX #9, its isolates).

#include <span>
#include <string>
#include <string_view>

namespace tevorin {

// True when the first letter of the UTF-8 text, past digits, blanks and punctuation, belongs to a
// script written from right to left (Hebrew, Arabic and their neighbours); false without letters.
bool isRightToLeft(std::string_view utf8);

// The text between directional isolates when it holds a right-to-left letter or mark: RLI
// (U+2067) .. PDI (U+2069) when it begins right to left, LRI (U+2066) .. PDI otherwise. Any other
// text is returned as it is, so that English lines stay byte for byte what they were.
std::string isolatedText(std::string_view utf8);

// A message with each of the quoted texts that holds a right-to-left letter, found as 'text' in
// their order, put between FSI (U+2068) and PDI (U+2069) inside its quotes: the quoted text keeps
// its own order, and the message around it its.
std::string withQuotesIsolated(std::string_view message, std::span<const std::string> quoted);

}  // namespace tevorin
