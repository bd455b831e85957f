// The direction of a text by its first letter, and isolated runs of right-to-left text.
#include "views/bidi_text.h"

#include <cstdint>

namespace tevorin {

namespace {

constexpr std::string_view kRightToLeftIsolate = "\u2067";
constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kFirstStrongIsolate = "\u2068";
constexpr std::string_view kPopDirectionalIsolate = "\u2069";

enum class Direction : uint8_t { None, LeftToRight, RightToLeft };

// Hebrew, Arabic, Syriac, Thaana, N'Ko, Samaritan and Mandaic, their presentation forms, and the
// right-to-left scripts of the supplementary planes.
constexpr bool isRightToLeftLetter(char32_t c) {
  return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF) || (c >= 0x10800 && c <= 0x10FFF) ||
         (c >= 0x1E800 && c <= 0x1EFFF);
}

// ASCII letters, and past Latin-1's signs every character outside the punctuation and symbol
// blocks: the letters of the scripts written from left to right.
constexpr bool isLeftToRightLetter(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;
  if (c >= 0x2000 && c <= 0x2BFF) return false;
  if (c >= 0x3000 && c <= 0x303F) return false;
  return !isRightToLeftLetter(c);
}

constexpr Direction directionOf(char32_t c) {
  if (isRightToLeftLetter(c)) return Direction::RightToLeft;
  if (isLeftToRightLetter(c)) return Direction::LeftToRight;
  return Direction::None;
}

// The code point that starts at text[i], moving i past it; a byte that starts none stands for
// itself.
char32_t nextCodePoint(std::string_view text, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(text[i++]);
  int following = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
  char32_t c = following == 3 ? byte & 0x07u : following == 2 ? byte & 0x0Fu : byte & 0x1Fu;
  if (following == 0) return byte;
  for (; following > 0 && i < text.size(); --following) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) break;
    c = (c << 6) | (next & 0x3Fu);
    ++i;
  }
  return c;
}

Direction firstStrong(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const Direction direction = directionOf(nextCodePoint(text, i));
    if (direction != Direction::None) return direction;
  }
  return Direction::None;
}

// A right-to-left letter, or the right-to-left mark, which turns the neutrals beside it as one.
bool holdsRightToLeft(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = nextCodePoint(text, i);
    if (isRightToLeftLetter(c) || c == 0x200F) return true;
  }
  return false;
}

}  // namespace

bool isRightToLeft(std::string_view utf8) {
  return firstStrong(utf8) == Direction::RightToLeft;
}

std::string isolatedText(std::string_view utf8) {
  if (!holdsRightToLeft(utf8)) return std::string(utf8);
  std::string text(isRightToLeft(utf8) ? kRightToLeftIsolate : kLeftToRightIsolate);
  text += utf8;
  text += kPopDirectionalIsolate;
  return text;
}

std::string withQuotesIsolated(std::string_view message, std::span<const std::string> quoted) {
  std::string text;
  std::size_t from = 0;
  for (const std::string& part : quoted) {
    const std::string inQuotes = "'" + part + "'";
    const std::size_t at = message.find(inQuotes, from);
    if (at == std::string_view::npos || !holdsRightToLeft(part)) continue;
    text += message.substr(from, at + 1 - from);
    text += kFirstStrongIsolate;
    text += part;
    text += kPopDirectionalIsolate;
    from = at + 1 + part.size();
  }
  return text += message.substr(from);
}

}  // namespace tevorin
