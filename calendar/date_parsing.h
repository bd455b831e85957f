#pragma once

// Dates as a person types them: YYYY-MM-DD of the Gregorian calendar, or D MONTH YYYY of the
// Hebrew one in the program's month names, common variants of them, or Hebrew letters.

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calendar/calendar_day.h"
#include "common/interface_language.h"

namespace tevorin {

// A text that is no date the program knows; what() is the one line the user sees, quoting the text
// and naming the fault.
class DateTextError : public std::runtime_error {
 public:
  explicit DateTextError(const std::string& message, std::vector<std::string> quoted = {})
      : std::runtime_error(message), quoted(std::move(quoted)) {}
  // A sentence of the window's catalogue (common/window_words.h) with its arguments; what() is its
  // English.
  DateTextError(std::string_view sentence, std::vector<std::string> arguments,
                std::vector<std::string> quoted);

  // The line in the window's language; what() for a message the catalogue does not know.
  std::string textIn(Language language) const;

  // The texts the line quotes between ' and ', in its order, so that a window can keep a
  // right-to-left one in its own order.
  std::vector<std::string> quoted;

 private:
  std::string sentence_;
  std::vector<std::string> arguments_;
};

// YYYY-MM-DD; the date must exist and its year lie within kMinSafeYear..kMaxSafeYear. Throws
// DateTextError.
GregorianDate parseGregorianDate(std::string_view text);

// D MONTH YYYY, parts separated by blanks: "3 Tevet 5787". The month is one of the program's names
// or a common variant ("Cheshvan", "Marcheshvan", "Tishrei", "Teves", "Shvat", "Adar 1", "Adar 2"),
// in any case; "Adar" is the month of a common year, "Adar I" and "Adar II" those of a leap year.
// Hebrew letters are read too: "כ״ה כסלו תשפ״ז", a year without thousands being one of 5000 to
// 5999. The date must exist and lie within the Gregorian years kMinSafeYear..kMaxSafeYear. Throws
// DateTextError naming the fault: the form, an unknown month, a day the month lacks, the year.
HebrewDate parseHebrewDate(std::string_view text);

// A date of either calendar: blanks around it are dropped; with a blank inside it is D MONTH YYYY,
// else YYYY-MM-DD. Throws DateTextError.
std::variant<GregorianDate, HebrewDate> parseDate(std::string_view text);

// The day of such a date, with the rules given. Throws DateTextError.
CalendarDay parseDay(std::string_view text, Rules rules = {});

}  // namespace tevorin
