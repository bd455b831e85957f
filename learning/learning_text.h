#pragma once

// How the daily cycles write a reading: a name in English or in Hebrew letters and numbers in
// digits or as Hebrew numerals ("Menachot 63", "מנחות ס״ג").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tevorin {

// A book, tractate or section of laws and how many pages, chapters or days it takes.
struct NamedCount {
  std::string_view english;
  std::string_view hebrew;
  int32_t count = 0;
};

void appendName(std::string& out, const NamedCount& named, bool hebrew);

// 63, or ס״ג in Hebrew letters.
void appendNumber(std::string& out, int32_t number, bool hebrew);

// "12-14"; a range of one number is written as that number.
void appendRange(std::string& out, int32_t first, int32_t last, bool hebrew);

// The entry of counts that the position (from 0) falls in, and the position within it; the
// position is less than the sum of the counts.
struct TablePosition {
  std::size_t index = 0;
  int32_t offset = 0;
};
template <std::size_t N>
constexpr TablePosition positionIn(const NamedCount (&table)[N], int32_t position) {
  std::size_t index = 0;
  while (position >= table[index].count) position -= table[index++].count;
  return {index, position};
}

template <std::size_t N>
constexpr int32_t totalOf(const NamedCount (&table)[N]) {
  int32_t total = 0;
  for (const NamedCount& named : table) total += named.count;
  return total;
}

}  // namespace tevorin
