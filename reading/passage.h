#pragma once

// A passage of the Torah or the Prophets as the printed editions cite it: a book, then
// chapter:verse ranges of it, and perhaps ranges of a second book ("Hosea 14:2-10; Joel 2:15-27").
// Written once as text in the tables and read at compile time, so that a mistyped citation fails
// the build.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tevorin {

enum class Book : uint8_t {
  Genesis,
  Exodus,
  Leviticus,
  Numbers,
  Deuteronomy,
  Joshua,
  Judges,
  ISamuel,
  IISamuel,
  IKings,
  IIKings,
  Isaiah,
  Jeremiah,
  Ezekiel,
  Hosea,
  Joel,
  Amos,
  Obadiah,
  Micah,
  Habakkuk,
  Zechariah,
  Malachi,
};

struct BookName {
  std::string_view english;
  std::string_view hebrew;
};

// By Book.
inline constexpr BookName kBookNames[] = {
    {"Genesis", "בראשית"},  {"Exodus", "שמות"},       {"Leviticus", "ויקרא"},
    {"Numbers", "במדבר"},   {"Deuteronomy", "דברים"}, {"Joshua", "יהושע"},
    {"Judges", "שופטים"},   {"I Samuel", "שמואל א"},  {"II Samuel", "שמואל ב"},
    {"I Kings", "מלכים א"}, {"II Kings", "מלכים ב"},  {"Isaiah", "ישעיהו"},
    {"Jeremiah", "ירמיהו"}, {"Ezekiel", "יחזקאל"},    {"Hosea", "הושע"},
    {"Joel", "יואל"},       {"Amos", "עמוס"},         {"Obadiah", "עובדיה"},
    {"Micah", "מיכה"},      {"Habakkuk", "חבקוק"},    {"Zechariah", "זכריה"},
    {"Malachi", "מלאכי"},
};

struct Verse {
  int16_t chapter = 0;
  int16_t verse = 0;

  constexpr auto operator<=>(const Verse&) const = default;
};

// One run of verses of one book, first to last inclusive.
struct VerseRange {
  Book book = Book::Genesis;
  Verse first;
  Verse last;

  constexpr bool operator==(const VerseRange&) const = default;
};

class Passage {
 public:
  static constexpr std::size_t kCapacity = 4;

  constexpr Passage() = default;
  // "Book C:V-C:V", "Book C:V-V" or "Book C:V", then more ranges after ", " (the same book) or
  // "; " and a book; throws (a compile error in a constant) on anything else.
  constexpr explicit Passage(std::string_view text);
  // The ranges alone ("1:1-2:3"), of the book given.
  constexpr Passage(Book book, std::string_view ranges) { parse(book, ranges, 0); }
  constexpr explicit Passage(VerseRange range) { add(range); }

  constexpr bool empty() const { return count_ == 0; }
  constexpr std::size_t size() const { return count_; }
  constexpr const VerseRange& operator[](std::size_t i) const { return ranges_[i]; }
  constexpr const VerseRange& front() const { return ranges_[0]; }
  constexpr const VerseRange& back() const { return ranges_[count_ - 1]; }
  constexpr void add(VerseRange range) {
    if (count_ == kCapacity) throw "a passage has at most four ranges";
    ranges_[count_++] = range;
  }

  constexpr bool operator==(const Passage&) const = default;

 private:
  constexpr void parse(Book book, std::string_view text, std::size_t at);

  std::array<VerseRange, kCapacity> ranges_{};
  std::size_t count_ = 0;
};

// "Isaiah 27:6-28:13, 29:22-23", the books' names in Hebrew letters with hebrewBooks.
std::string passageText(const Passage& passage, bool hebrewBooks = false);

// The two passages read as one, the second's last verse ending the first's range where they touch
// (two aliyot given to one reader).
constexpr Passage joinedPassage(const Passage& first, const Passage& second) {
  Passage joined;
  for (std::size_t i = 0; i + 1 < first.size(); ++i) joined.add(first[i]);
  VerseRange last = first.back();
  if (last.book == second.front().book) {
    last.last = second.front().last;
    joined.add(last);
    for (std::size_t i = 1; i < second.size(); ++i) joined.add(second[i]);
    return joined;
  }
  joined.add(last);
  for (std::size_t i = 0; i < second.size(); ++i) joined.add(second[i]);
  return joined;
}

namespace passage_parsing {

constexpr bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

constexpr int16_t number(std::string_view text, std::size_t& at) {
  if (at >= text.size() || !isDigit(text[at])) throw "a passage needs a number here";
  int16_t value = 0;
  while (at < text.size() && isDigit(text[at])) value = value * 10 + (text[at++] - '0');
  return value;
}

constexpr Book book(std::string_view text, std::size_t& at) {
  for (std::size_t i = 0; i < std::size(kBookNames); ++i) {
    const std::string_view name = kBookNames[i].english;
    if (text.substr(at, name.size()) == name && text.size() > at + name.size() &&
        text[at + name.size()] == ' ') {
      at += name.size() + 1;
      return static_cast<Book>(i);
    }
  }
  throw "a passage names an unknown book";
}

}  // namespace passage_parsing

constexpr Passage::Passage(std::string_view text) {
  std::size_t at = 0;
  const Book first = passage_parsing::book(text, at);
  parse(first, text, at);
}

constexpr void Passage::parse(Book current, std::string_view text, std::size_t at) {
  using namespace passage_parsing;
  while (true) {
    VerseRange range{current, {}, {}};
    range.first.chapter = number(text, at);
    if (at >= text.size() || text[at++] != ':') throw "a passage needs chapter:verse";
    range.first.verse = number(text, at);
    range.last = range.first;
    if (at < text.size() && text[at] == '-') {
      ++at;
      const int16_t n = number(text, at);
      if (at < text.size() && text[at] == ':') {
        ++at;
        range.last = {n, number(text, at)};
      } else {
        range.last.verse = n;
      }
    }
    if (range.last < range.first) throw "a range of a passage runs backwards";
    add(range);
    if (at == text.size()) return;
    if (text.substr(at, 2) == ", ") {
      at += 2;
    } else if (text.substr(at, 2) == "; ") {
      at += 2;
      current = book(text, at);
    } else {
      throw "ranges of a passage are joined by \", \" or \"; \"";
    }
  }
}

}  // namespace tevorin
