#pragma once

// The texts of the month page, without Qt: headers, day box lines, the detail line, the spoken
// texts. Their own words are in the language given, the window's: English but for a Hebrew window.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/calendar_day.h"
#include "common/interface_language.h"
#include "day/day_items.h"

namespace tevorin {

// "March 2007": the month page's Gregorian header.
std::string monthHeaderText(const CalendarDay& day, Language language = Language::English);

// "Adar-Nisan 5767", "Elul-Tishri 5767-5768": the Hebrew months and years from the first to the
// last day of the shown month, each named once when it does not change; in Hebrew letters with
// NameForm::Hebrew, "כסלו-טבת תשפ״ז".
std::string hebrewHeaderText(const CalendarDay& firstDay, const CalendarDay& lastDay);

// "Adar 11": the Hebrew date line of a day box; "י״א אדר" in Hebrew letters.
std::string boxHebrewDateText(const CalendarDay& day);

// What a line of a day box below its dates is, which decides how it looks.
enum class BoxLineKind : uint8_t {
  Holiday,    // a holiday, fast or other named day of the festivals' colour
  QuietName,  // Rosh Chodesh and the special Shabbatot
  HolyTime,   // "Candles 16:15"
  MyDate,     // one of the user's dates
  Omer,
  Learning,  // "Daf: Menachot 63", a chosen daily learning cycle's reading
};

// The day's names, which give a box the named days' background.
constexpr bool isNameLine(BoxLineKind kind) {
  return kind == BoxLineKind::Holiday || kind == BoxLineKind::QuietName;
}

struct BoxLine {
  std::string text;
  BoxLineKind kind;

  bool operator==(const BoxLine&) const = default;
};

// The lines of a day box below its Hebrew date: the day's names (its holiday or fast first), its
// holy times ("Candles 16:15", "Fast 5:12", "Ends 17:41": shorter than in the documents' cells, as
// a box is too narrow for "Fast begins 5:12" and the fast's name stands above them), the user's
// dates kept on it ("Yahrzeit: Miriam"), the Omer count, then the chosen daily learning, each
// cycle by its short name ("Daf: Menachot 63"). A full box keeps its first lines, so the times
// stay whole before the user's dates, the Omer and the learning. A name that says what the Omer
// line would say (Lag B'Omer) stands for it: the box says it once.
std::vector<BoxLine> dayBoxLines(const CalendarDay& day, std::span<const DayItem> items,
                                 Language language = Language::English);

// "Candle lighting 16:15; Havdalah 17:23": the day's holy times for its detail line; empty for
// none.
std::string holyTimesText(std::span<const DayItem> items, Language language = Language::English);

// "Saturday, March 3, 2007 - 13 Adar 5767": the two dates of a day, a Hebrew date in Hebrew letters
// between directional isolates.
std::string dayDatesText(const CalendarDay& day, Language language = Language::English);

// " Saturday, March 3, 2007 - 13 Adar 5767 - Sunrise/Sunset: 6:06/17:36 - Location: Jerusalem,
// Israel": a day's detail line, as the message bar shows it, its sun times those of its SunTimes
// item followed by sunNote. With Rules::moreDays, or when the user has dates kept on the day, the
// day's names and those dates follow the Hebrew date, joined by "; ": a box may then be too small
// for them all. The day's holyTimesText, when it has any, comes before the sun times. The chosen
// daily learning comes last ("Daf Yomi: Menachot 63; Rambam: Sabbath 12"), so that a line too
// long for the message bar keeps the sun times and the place in view. Hebrew runs
// (the date and names of NameForm::Hebrew, a name the user wrote in Hebrew) stand between
// directional isolates, so that the English line keeps its order. In the evening (from the day's
// sunset on the place's clock) the Hebrew date is followed by the day that began at sunset. A day
// with a Haftarah item has it after the place (" - Haftarah: Ezekiel 45:16-46:18"), then the
// daily learning.
std::string dayDetailText(const CalendarDay& day, std::span<const DayItem> items,
                          std::string_view placeName, std::string_view sunNote = {},
                          bool evening = false, Language language = Language::English);

// "Sunday, March 4, 2007 - 14 Adar 5767 - Purim - Sunrise/Sunset: 5:56/17:41 - Location:
// Jerusalem, Israel": all that a day box says, read aloud by a screen reader; the day's names and
// the user's dates (joined by "; "), the Omer count and the holy times come after the dates when
// the day has them, the haftarah and the daily learning after the place. Speech reads in logical
// order: no isolates.
std::string daySpokenText(const CalendarDay& day, std::span<const DayItem> items,
                          std::string_view placeName, std::string_view sunNote = {},
                          Language language = Language::English);

// "February 2007, Shevat-Adar 5767": the grid of the month, read aloud.
std::string monthSpokenText(const CalendarDay& firstDay, const CalendarDay& lastDay,
                            Language language = Language::English);

}  // namespace tevorin
