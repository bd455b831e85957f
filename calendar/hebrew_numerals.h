#pragma once

// Numbers in Hebrew letters (gematria) as Hebrew dates are written: each letter stands for a
// value (א 1 .. ט 9, י 10 .. צ 90, ק 100 .. ת 400), largest first, with a geresh (׳, U+05F3)
// after a lone letter and gershayim (״, U+05F4) before the last of several.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tevorin {

// 1 to 9999 and beyond: "א׳", "י״ב"; 15 and 16 are "ט״ו" and "ט״ז", never spelling a name of God;
// thousands stand before the rest as letters with a geresh ("ו׳א׳" for 6001). Empty below 1.
std::string hebrewNumeral(int32_t number);

// A Hebrew year: the thousands are left out for 5001 to 5999 ("תשפ״ז" for 5787) and written from
// 6000 on ("ו׳א׳" for 6001). A year of whole thousands spells the word out ("ו׳ אלפים" for 6000):
// a lone "ו׳" would read back as 5006.
std::string hebrewYearNumeral(int32_t year);

// The value of a numeral as hebrewNumeral writes it; the geresh and gershayim may be typed as ' and
// " or left out, and final letters stand for their plain ones. None for anything else.
std::optional<int32_t> hebrewNumeralValue(std::string_view text);

// A year as hebrewYearNumeral writes it: a numeral without thousands is one of 5000 to 5999, and
// thousands followed by a blank and "אלפים" are a year of whole thousands.
std::optional<int32_t> hebrewYearValue(std::string_view text);

// "אלפים", the word of a year of whole thousands.
inline constexpr std::string_view kThousandsWord = "אלפים";

}  // namespace tevorin
