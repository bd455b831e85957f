#pragma once

// The names of the Jewish year in Hebrew letters, without vowel points, as Hebrew calendars print
// them: the months, the holidays, fasts and other named days, and the weekly portions.

#include <cstdint>
#include <optional>
#include <string_view>

namespace tevorin {

// "ניסן" .. "אדר" and "אדר ב׳" for months 1..13; month 12 of a leap year is "אדר א׳". Empty for
// other numbers.
std::string_view hebrewLetterMonthName(int32_t month, bool leapYear);

// The Hebrew text of a name the engine gives in its Sephardi form: a holiday, fast or other named
// day ("Shavuot" is "שבועות", "Rosh Chodesh Adar I" is "ראש חודש אדר א׳"), a weekly portion, the
// pairs read together joined by a hyphen ("Vayakhel Pekudei" is "ויקהל-פקודי"). None for any other
// text, the Ashkenazi forms included.
std::optional<std::string_view> hebrewNameOf(std::string_view sephardiName);

}  // namespace tevorin
