// Typed dates of both calendars read into dates, with one line naming what is wrong.
#include "calendar/date_parsing.h"

#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "calendar/hebrew_numerals.h"
#include "common/plain_text.h"
#include "common/window_words.h"

namespace tevorin {

namespace {

// A run of decimal digits as a number; none for an empty run, another character or a value past
// int32_t.
std::optional<int32_t> digitsValue(std::string_view digits) {
  // std::from_chars would accept a leading '-', so the first character must be a digit before it
  // is called. An out-of-range result refuses a value past int32_t, and the end check refuses
  // trailing characters: "12a" stops at 'a' and gives none.
  int32_t value = 0;
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// Adar as typed without a number: the month of a common year, in a leap year a question.
constexpr int32_t kPlainAdar = 0;

// One row of kMonthNames: a spelling as typed and the month it stands for, with kPlainAdar for a
// bare Adar whose month depends on the year.
struct MonthName {
  std::string_view name;
  int32_t month;
};

// The program's names first, then the spellings users type; Hebrew ones as Hebrew calendars print
// them, with or without the geresh.
constexpr MonthName kMonthNames[] = {
    {"Nisan", Nisan},
    {"Nissan", Nisan},
    {"Iyar", Iyar},
    {"Iyyar", Iyar},
    {"Sivan", Sivan},
    {"Tammuz", Tammuz},
    {"Tamuz", Tammuz},
    {"Av", Av},
    {"Elul", Elul},
    {"Tishri", Tishri},
    {"Tishrei", Tishri},
    {"Heshvan", Heshvan},
    {"Cheshvan", Heshvan},
    {"Marcheshvan", Heshvan},
    {"Marheshvan", Heshvan},
    {"Kislev", Kislev},
    {"Tevet", Tevet},
    {"Teves", Tevet},
    {"Teveth", Tevet},
    {"Shevat", Shevat},
    {"Shvat", Shevat},
    {"Sh'vat", Shevat},
    {"Adar", kPlainAdar},
    {"Adar I", Adar},
    {"Adar 1", Adar},
    {"Adar II", AdarII},
    {"Adar 2", AdarII},
    {"Menachem Av", Av},
    {"ניסן", Nisan},
    {"אייר", Iyar},
    {"איר", Iyar},
    {"סיון", Sivan},
    {"סיוון", Sivan},
    {"תמוז", Tammuz},
    {"אב", Av},
    {"מנחם אב", Av},
    {"אלול", Elul},
    {"תשרי", Tishri},
    {"חשון", Heshvan},
    {"חשוון", Heshvan},
    {"מרחשון", Heshvan},
    {"מרחשוון", Heshvan},
    {"כסלו", Kislev},
    {"טבת", Tevet},
    {"שבט", Shevat},
    {"אדר", kPlainAdar},
    {"אדר א׳", Adar},
    {"אדר א'", Adar},
    {"אדר א", Adar},
    {"אדר ב׳", AdarII},
    {"אדר ב'", AdarII},
    {"אדר ב", AdarII},
};

// Text copied from the web: direction marks and isolates, vowel points and cantillation are left
// out, and no-break spaces are blanks.
std::string withoutMarks(std::string_view text) {
  std::string plain;
  // The result is never longer than the input, because each skipped sequence of two or three bytes
  // becomes nothing or one blank.
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // Reading past the end gives 0, which no test below matches. A sequence cut short at the end
    // of the text is therefore copied, not read beyond it.
    const auto byte = [&](std::size_t at) {
      return i + at < text.size() ? static_cast<unsigned char>(text[i + at]) : 0u;
    };
    const unsigned first = byte(0);
    // U+0591..U+05C7 but the maqaf, paseq, sof pasuq and inverted nun, which are punctuation.
    const bool point =
        (first == 0xD6 && byte(1) >= 0x91 && byte(1) <= 0xBF && byte(1) != 0xBE) ||
        (first == 0xD7 && byte(1) > 0x80 && byte(1) <= 0x87 && byte(1) != 0x83 && byte(1) != 0x86);
    // U+061C, U+200E, U+200F, U+202A..U+202E, U+2066..U+2069, U+FEFF.
    const bool mark =
        (first == 0xD8 && byte(1) == 0x9C) ||
        (first == 0xE2 && byte(1) == 0x80 &&
         (byte(2) == 0x8E || byte(2) == 0x8F || (byte(2) >= 0xAA && byte(2) <= 0xAE))) ||
        (first == 0xE2 && byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9) ||
        (first == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF);
    // U+00A0, U+2007, U+202F.
    const bool space = (first == 0xC2 && byte(1) == 0xA0) ||
                       (first == 0xE2 && byte(1) == 0x80 && (byte(2) == 0x87 || byte(2) == 0xAF));
    // The length only matters when a test matched. Their lead bytes 0xC2, 0xD6, 0xD7 and 0xD8
    // start two-byte sequences, and 0xE2 and 0xEF start three-byte ones. Every other byte is
    // copied singly, so other letters pass through unchanged.
    const std::size_t length = first < 0xE0 ? 2 : 3;
    if (point || mark) {
      i += length;
    } else if (space) {
      plain += ' ';
      i += length;
    } else {
      plain += text[i++];
    }
  }
  return plain;
}

// Each word is a view into text, so the caller's string must outlive the result. Runs of blanks
// count as one separator: "3  Tevet 5787" gives three words.
std::vector<std::string_view> blankSeparated(std::string_view text) {
  std::vector<std::string_view> words;
  while (true) {
    text = trimBlanks(text);
    if (text.empty()) return words;
    std::size_t end = 0;
    while (end < text.size() && !isBlank(text[end])) ++end;
    words.push_back(text.substr(0, end));
    text.remove_prefix(end);
  }
}

// The table is searched in order and the first name equalIgnoringCase accepts wins.
std::optional<int32_t> monthOf(std::string_view name) {
  for (const MonthName& candidate : kMonthNames) {
    if (equalIgnoringCase(candidate.name, name)) return candidate.month;
  }
  // "ט״ו בשבט": a Hebrew month with the prefix ב, "of".
  constexpr std::string_view kOf = "ב";
  // ב is stripped only when a further non-ASCII byte follows, and the rest is looked up again. So
  // "בשבט" gives Shevat, while a lone "ב" or one followed by Latin letters gives none.
  if (name.size() > kOf.size() && name.starts_with(kOf) &&
      static_cast<unsigned char>(name[kOf.size()]) >= 0x80)
    return monthOf(name.substr(kOf.size()));
  return std::nullopt;
}

// Digits are tried first, so "15" is 15; any other text is read as a Hebrew numeral.
std::optional<int32_t> dayValue(std::string_view text) {
  if (const auto digits = digitsValue(text)) return digits;
  return hebrewNumeralValue(text);
}

std::optional<int32_t> yearValue(std::string_view text) {
  if (const auto digits = digitsValue(text)) return digits;
  return hebrewYearValue(text);
}

}  // namespace

// what() gets the English sentence with its arguments filled in. The sentence and arguments are
// also kept, so textIn can build the line again in another language.
DateTextError::DateTextError(std::string_view sentence, std::vector<std::string> arguments,
                             std::vector<std::string> quoted)
    : std::runtime_error(sentenceIn(sentence, Language::English, arguments)),
      quoted(std::move(quoted)),
      sentence_(sentence),
      arguments_(std::move(arguments)) {}

// An empty sentence_ marks an error made by the message constructor, whose text has no sentence to
// translate.
std::string DateTextError::textIn(Language language) const {
  return sentence_.empty() ? std::string(what()) : sentenceIn(sentence_, language, arguments_);
}

GregorianDate parseGregorianDate(std::string_view text) {
  const std::size_t firstDash = text.find('-');
  // The second dash is searched only after the first. So "2024-03-05" splits into "2024", "03" and
  // "05", and any further dash stays in dayText, which then fails the length or digit check.
  const std::size_t secondDash =
      text.find('-', firstDash == std::string_view::npos ? 0 : firstDash + 1);
  const auto notADate = [&] {
    return DateTextError("'%1' is not a date of the form YYYY-MM-DD", {std::string(text)}, {});
  };
  if (firstDash == std::string_view::npos || secondDash == std::string_view::npos) throw notADate();
  const std::string_view yearText = text.substr(0, firstDash);
  const std::string_view monthText = text.substr(firstDash + 1, secondDash - firstDash - 1);
  const std::string_view dayText = text.substr(secondDash + 1);
  // Month and day take at most two digits, so "2024-003-05" is a form error, not a range error.
  if (monthText.size() > 2 || dayText.size() > 2) throw notADate();
  const std::optional<int32_t> month = digitsValue(monthText);
  const std::optional<int32_t> day = digitsValue(dayText);
  // A year of any number of digits is a date; only its range is wrong.
  const bool yearDigits =
      !yearText.empty() && yearText.find_first_not_of("0123456789") == std::string_view::npos;
  if (!yearDigits || !month || !day) throw notADate();
  // A year that is all digits but past int32_t, such as "99999999999", gives none here and is
  // reported as out of range, not as a bad form.
  const std::optional<int32_t> year = digitsValue(yearText);
  if (!year || *year < kMinSafeYear || *year > kMaxSafeYear) {
    throw DateTextError(
        "'%1': the year must lie within %2..%3",
        {std::string(text), std::to_string(kMinSafeYear), std::to_string(kMaxSafeYear)}, {});
  }
  // The month is checked first, because daysInGregorianMonth gives 31 for any month above 12.
  if (*month < 1 || *month > 12 || *day < 1 || *day > daysInGregorianMonth(*month, *year)) {
    throw DateTextError("'%1' is not a date of the calendar", {std::string(text)}, {});
  }
  return {*year, *month, *day};
}

HebrewDate parseHebrewDate(std::string_view written) {
  const std::string text = withoutMarks(written);
  const std::vector<std::string_view> words = blankSeparated(text);
  // At least three words are needed: day, month and year. Only the lower bound of the day is
  // checked here; its upper bound waits until the month and year are known.
  const std::optional<int32_t> day = words.size() >= 3 ? dayValue(words.front()) : std::nullopt;
  if (!day || *day < 1)
    throw DateTextError("'%1' is not a Hebrew date of the form D MONTH YYYY", {text}, {text});

  // "ו׳ אלפים", a year of whole thousands, is two words.
  const std::size_t yearWords = words.size() >= 4 && words.back() == kThousandsWord ? 2 : 1;
  std::string monthText(words[1]);
  // Every word between the day and the year words joins the month, so "Adar II" and "מנחם אב" are
  // looked up as one name.
  for (std::size_t i = 2; i + yearWords < words.size(); ++i) (monthText += ' ') += words[i];
  const std::optional<int32_t> typed = monthOf(monthText);
  if (!typed) {
    throw DateTextError("'%1': '%2' is not the name of a Hebrew month", {text, monthText},
                        {text, monthText});
  }

  const std::string yearText =
      yearWords == 1 ? std::string(words.back())
                     : std::string(words[words.size() - 2]) + ' ' + std::string(words.back());
  // A two-word year can only be Hebrew letters with the thousands word, so it skips the digit
  // reading.
  const std::optional<int32_t> year =
      yearWords == 1 ? yearValue(yearText) : hebrewYearValue(yearText);
  // Digits past int32_t are a year, only far out of range.
  if (!year && yearText.find_first_not_of("0123456789") != std::string::npos) {
    throw DateTextError("'%1': '%2' is not a year: digits (5787) or Hebrew letters (תשפ״ז)",
                        {text, yearText}, {text, yearText});
  }
  if (!year || *year < kMinSafeHebrewYear || *year > kMaxSafeHebrewYear) {
    throw DateTextError(
        "'%1': the year must lie within %2..%3",
        {text, std::to_string(kMinSafeHebrewYear), std::to_string(kMaxSafeHebrewYear)}, {text});
  }
  const bool leap = isHebrewLeapYear(*year);
  if (*typed == kPlainAdar && leap) {
    throw DateTextError("'%1': %2 is a leap year, with Adar I and Adar II",
                        {text, std::to_string(*year)}, {text});
  }
  if ((*typed == Adar || *typed == AdarII) && !leap) {
    throw DateTextError("'%1': %2 is a common year, with one Adar", {text, std::to_string(*year)},
                        {text});
  }
  const int32_t month = *typed == kPlainAdar ? Adar : *typed;
  // The length comes from the free function for the parsed year, so 30 Heshvan passes only in a
  // year with a long Heshvan.
  const int32_t length = hebrewMonthLength(month, *year);
  if (*day > length) {
    // %5, the month in Hebrew letters, is for the Hebrew sentence.
    throw DateTextError("'%1': %2 %3 has %4 days",
                        {text, std::string(hebrewMonthNameOf(month, leap, NameForm::Sephardi)),
                         std::to_string(*year), std::to_string(length),
                         std::string(hebrewMonthNameOf(month, leap, NameForm::Hebrew))},
                        {text});
  }
  const HebrewDate date{*year, month, *day};
  // The safe Hebrew years reach past the ends of the safe Gregorian days: 1 Tishri 3761 comes
  // before 18 Tevet 3761. So dayOfHebrewDate settles the first and last days.
  if (!dayOfHebrewDate(date)) {
    throw DateTextError(
        "'%1' lies outside the days the program knows, 18 Tevet 3761 to 28 Heshvan 13760", {text},
        {text});
  }
  return date;
}

std::variant<GregorianDate, HebrewDate> parseDate(std::string_view typed) {
  // Marks go before the blank test, so a no-break space between parts counts as a blank, and a
  // direction mark at either end does not keep the text from being trimmed.
  const std::string text = withoutMarks(typed);
  const std::string_view date = trimBlanks(text);
  // Any blank or tab inside selects the Hebrew form, so "2024 - 03 - 05" gets a Hebrew-date error
  // naming "- 03 -" as the month.
  if (date.find_first_of(" \t") != std::string_view::npos) return parseHebrewDate(date);
  if (date.find('-') == std::string_view::npos) {
    throw DateTextError("'%1' is not a date of the form YYYY-MM-DD or D MONTH YYYY", {text},
                        {text});
  }
  return parseGregorianDate(date);
}

// The rules reach only the resulting day; parsing reads every name form whatever rules.names says.
CalendarDay parseDay(std::string_view text, Rules rules) {
  const auto date = parseDate(text);
  // Both parsers refuse what the calendar lacks, so a day is always there.
  if (const auto* gregorian = std::get_if<GregorianDate>(&date))
    return *dayOfGregorianDate(*gregorian, rules);
  return *dayOfHebrewDate(std::get<HebrewDate>(date), rules);
}

}  // namespace tevorin
