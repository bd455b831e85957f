// Hebrew numerals (gematria) as Hebrew dates write them, and their reading back.
#include "calendar/hebrew_numerals.h"

#include <vector>

#include "common/plain_text.h"

namespace tevorin {

namespace {

struct Letter {
  std::string_view text;
  int32_t value;
};

// The letters that count, largest first: the numerals are written greedily from this table.
constexpr Letter kLetters[] = {{"ת", 400}, {"ש", 300}, {"ר", 200}, {"ק", 100}, {"צ", 90}, {"פ", 80},
                               {"ע", 70},  {"ס", 60},  {"נ", 50},  {"מ", 40},  {"ל", 30}, {"כ", 20},
                               {"י", 10},  {"ט", 9},   {"ח", 8},   {"ז", 7},   {"ו", 6},  {"ה", 5},
                               {"ד", 4},   {"ג", 3},   {"ב", 2},   {"א", 1}};

constexpr std::string_view kGeresh = "׳";
constexpr std::string_view kGershayim = "״";

// Every Hebrew letter is two bytes in UTF-8.
constexpr std::size_t kLetterBytes = 2;

std::string lettersOf(int32_t number) {
  std::string letters;
  for (const Letter& letter : kLetters) {
    // 15 and 16 are written 9 + 6 and 9 + 7: 10 + 5 and 10 + 6 would spell a name of God.
    if (number == 15 || number == 16) {
      letters += "ט";
      number -= 9;
    }
    for (; number >= letter.value; number -= letter.value) letters += letter.text;
  }
  return letters;
}

// A geresh after a lone letter, gershayim before the last of several.
std::string marked(std::string letters) {
  if (letters.size() == kLetterBytes) return letters += kGeresh;
  letters.insert(letters.size() - kLetterBytes, kGershayim);
  return letters;
}

// What a numeral is read as, sign by sign.
enum Sign : int32_t { Geresh = -1, Gershayim = -2 };

// The letter values and marks of a text; a final letter counts as its plain one. None for any
// other character.
std::optional<std::vector<int32_t>> signsOf(std::string_view text) {
  std::vector<int32_t> signs;
  while (!text.empty()) {
    if (text.front() == '\'' || text.starts_with(kGeresh)) {
      signs.push_back(Geresh);
      text.remove_prefix(text.front() == '\'' ? 1 : kGeresh.size());
      continue;
    }
    if (text.front() == '"' || text.starts_with(kGershayim)) {
      signs.push_back(Gershayim);
      text.remove_prefix(text.front() == '"' ? 1 : kGershayim.size());
      continue;
    }
    // Final kaf, mem, nun, pe and tsadi stand one code point before their plain letters.
    static constexpr std::string_view kFinals[] = {"ך", "ם", "ן", "ף", "ץ"};
    std::string letter(text.substr(0, kLetterBytes));
    for (const std::string_view final : kFinals) {
      if (letter == final) ++letter.back();
    }
    const Letter* found = nullptr;
    for (const Letter& candidate : kLetters) {
      if (candidate.text == letter) found = &candidate;
    }
    if (found == nullptr) return std::nullopt;
    signs.push_back(found->value);
    text.remove_prefix(kLetterBytes);
  }
  return signs;
}

// The value below 1000 of letters as hebrewNumeral writes them, the marks in their places or none.
std::optional<int32_t> plainValue(const std::vector<int32_t>& signs) {
  std::vector<int32_t> letters;
  int32_t value = 0;
  for (const int32_t sign : signs) {
    if (sign > 0) {
      letters.push_back(sign);
      value += sign;
    }
  }
  if (letters.empty() || value >= 1000) return std::nullopt;
  std::vector<int32_t> written;
  if (const auto expected = signsOf(marked(lettersOf(value)))) written = *expected;
  if (signs.size() == letters.size()) std::erase_if(written, [](int32_t sign) { return sign < 0; });
  if (signs != written) return std::nullopt;
  return value;
}

// Numbers past any date's: a longer text is no numeral this program writes.
constexpr int32_t kLargestValue = 999'999;

// The thousands: plain letters, as lettersOf writes them, without their geresh.
std::optional<int32_t> thousandsValue(const std::vector<int32_t>& letters) {
  int64_t thousands = 0;
  for (const int32_t sign : letters) {
    if (sign < 0) return std::nullopt;
    thousands += sign;
  }
  if (thousands == 0 || thousands * 1000 > kLargestValue) return std::nullopt;
  if (signsOf(lettersOf(static_cast<int32_t>(thousands))) != letters) return std::nullopt;
  return static_cast<int32_t>(thousands);
}

}  // namespace

std::string hebrewNumeral(int32_t number) {
  if (number < 1) return {};
  std::string text;
  if (number >= 1000) text = lettersOf(number / 1000) + std::string(kGeresh);
  if (number % 1000 != 0) text += marked(lettersOf(number % 1000));
  return text;
}

std::string hebrewYearNumeral(int32_t year) {
  if (year >= 1000 && year % 1000 == 0)
    return lettersOf(year / 1000) + std::string(kGeresh) + ' ' + std::string(kThousandsWord);
  return hebrewNumeral(year > 5000 && year < 6000 ? year % 1000 : year);
}

std::optional<int32_t> hebrewNumeralValue(std::string_view text) {
  const auto signs = signsOf(text);
  if (!signs || signs->empty()) return std::nullopt;
  // A geresh with letters after it closes the thousands.
  std::size_t split = 0;
  for (std::size_t i = 0; i + 1 < signs->size(); ++i) {
    if ((*signs)[i] == Geresh) {
      split = i + 1;
      break;
    }
  }
  const auto units = plainValue(std::vector<int32_t>(signs->begin() + split, signs->end()));
  if (!units || split == 0) return units;
  const auto thousands =
      thousandsValue(std::vector<int32_t>(signs->begin(), signs->begin() + split - 1));
  if (!thousands) return std::nullopt;
  return *thousands * 1000 + *units;
}

std::optional<int32_t> hebrewYearValue(std::string_view text) {
  if (text.ends_with(kThousandsWord)) {
    const std::string_view thousands = text.substr(0, text.size() - kThousandsWord.size());
    if (thousands.empty() || !isBlank(thousands.back())) return std::nullopt;
    const auto signs = signsOf(trimBlanks(thousands));
    if (!signs || signs->empty()) return std::nullopt;
    std::vector<int32_t> letters = *signs;
    if (letters.back() == Geresh) letters.pop_back();
    const auto value = thousandsValue(letters);
    if (!value) return std::nullopt;
    return *value * 1000;
  }
  const auto value = hebrewNumeralValue(text);
  if (!value) return std::nullopt;
  return *value >= 1000 ? *value : *value + 5000;
}

}  // namespace tevorin
