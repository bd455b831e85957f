#pragma once

// The user's choices that change what the calendar says of a day: whose festival days and portion
// readings (Israel's or the diaspora's), which spelling of the names, and how many days are named.

#include <cstdint>

namespace tevorin {

// The spelling of the holiday and portion names that differ ("Shavuot" or "Shavuos"), or Hebrew
// letters for the Hebrew date and every name of the Jewish year ("כ״ה כסלו תשפ״ז", "שבועות"); the
// Gregorian month and weekday names stay English in every form.
enum class NameForm : uint8_t { Sephardi, Ashkenazi, Hebrew };

struct Rules {
  // Israel keeps one day of each festival, and reads its portions accordingly.
  bool inIsrael = false;
  NameForm names = NameForm::Sephardi;
  // Rosh Chodesh, the special Shabbatot, Israel's modern days and the minor observances are named
  // beside the holidays and fasts.
  bool moreDays = false;

  bool operator==(const Rules&) const = default;
};

}  // namespace tevorin
