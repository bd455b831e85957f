// The texts of the month page: headers, day box lines, the detail line and what a screen reader
// says.
#include "views/month_text.h"

#include <algorithm>

#include "calendar/date_text.h"
#include "calendar/hebrew_numerals.h"
#include "calendar/shown_names.h"
#include "common/number_text.h"
#include "common/window_words.h"
#include "views/bidi_text.h"
#include "views/evening_date.h"

namespace tevorin {

namespace {

// Hebrew numerals when the day uses Hebrew names, digits otherwise; hebrewHeaderText calls it for
// the first and the last year of the month.
std::string yearText(const CalendarDay& day) {
  return day.hebrewNames() ? hebrewYearNumeral(day.hebrewYear()) : integerText(day.hebrewYear());
}

// The day's names, the molad that Shabbat Mevarchim announces and the user's dates.
std::vector<std::string_view> namesAndEntries(std::span<const DayItem> items) {
  // Views into the items' texts, in the items' order, so the items must outlive the vector.
  std::vector<std::string_view> texts;
  for (const DayItem& item : items)
    if (isNameItem(item.kind) || item.kind == DayItemKind::Molad ||
        item.kind == DayItemKind::MyDate)
      texts.push_back(item.text);
  return texts;
}

// "Saturday, March 3, 2007 - 13 Adar 5767", and ", from sunset 14 Adar" after it in the evening.
std::string datesText(const CalendarDay& day, bool isolated, Language language,
                      bool evening = false) {
  // isolatedText returns a text without right-to-left letters unchanged, so an English-named
  // Hebrew date is isolated only in name.
  const std::string hebrew = hebrewDateText(day);
  std::string text =
      sentenceIn("%1, %2 %3, %4", language,
                 {wordsIn(day.weekdayName(), language), wordsIn(day.gregorianMonthName(), language),
                  integerText(day.gregorianDay()), integerText(day.gregorianYear())}) +
      " - " + (isolated ? isolatedText(hebrew) : hebrew);
  // The evening part names the Hebrew day that began at sunset, from eveningNextDayText, without
  // its year.
  if (!evening) return text;
  const std::string next = eveningNextDayText(day);
  return text + sentenceIn(", from sunset %1", language, {isolated ? isolatedText(next) : next});
}

// " - Purim; Yahrzeit: Miriam", empty for none.
std::string listText(const std::vector<std::string_view>& texts, bool isolated) {
  // The first text gets " - " and each later one "; ", so {"Purim", "Yahrzeit: Miriam"} gives " -
  // Purim; Yahrzeit: Miriam" and no texts give an empty string.
  std::string text;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    text += i == 0 ? " - " : "; ";
    text += isolated ? isolatedText(texts[i]) : std::string(texts[i]);
  }
  return text;
}

// " - Daf Yomi: Menachot 63; Rambam: Sabbath 12", empty for none.
std::string learningText(const CalendarDay& day, std::span<const DayItem> items, bool isolated) {
  std::string text;
  for (const DayItem& item : items) {
    // Only Learning items count; a reading is isolated only when the day uses Hebrew names, as its
    // title is then Hebrew.
    if (item.kind != DayItemKind::Learning) continue;
    text += text.empty() ? " - " : "; ";
    const std::string reading =
        std::string(learningTitle(item.cycle, day.hebrewNames())) + ": " + item.text;
    text += isolated && day.hebrewNames() ? isolatedText(reading) : reading;
  }
  return text;
}

// The first item of the kind; an empty view when there is none, which the callers take as absent.
std::string_view itemText(std::span<const DayItem> items, DayItemKind kind) {
  for (const DayItem& item : items)
    if (item.kind == kind) return item.text;
  return {};
}

std::string sunAndPlaceText(std::span<const DayItem> items, std::string_view placeName,
                            std::string_view sunNote, Language language) {
  std::string text;
  // The holy times come first, and only when there are any. The sun note is translated and
  // appended to the SunTimes text, for example "6:06/17:36" followed by kZoneUnknownNote.
  if (const std::string holy = holyTimesText(items, language); !holy.empty()) text = " - " + holy;
  const std::string sun =
      std::string(itemText(items, DayItemKind::SunTimes)) + std::string(wordsIn(sunNote, language));
  text += " - " + sentenceIn("Sunrise/Sunset: %1", language, {sun});
  text += " - " + sentenceIn("Location: %1", language, {placeName});
  return text;
}

// " - Haftarah: Ezekiel 45:16-46:18" at the end of a line, for a day that has one.
std::string haftarahText(std::span<const DayItem> items, bool isolated) {
  // A day without a Haftarah item adds nothing.
  const std::string_view haftarah = itemText(items, DayItemKind::Haftarah);
  if (haftarah.empty()) return {};
  return " - " + (isolated ? isolatedText(haftarah) : std::string(haftarah));
}

// By HolyTimeKind.
constexpr std::string_view kHolyTimeBoxNames[] = {"Candles", "Havdalah", "Fast", "Ends"};

// holyTimeKindOf indexes kHolyTimeBoxNames, so the array's order must match HolyTimeKind's.
std::string holyTimeBoxText(const DayItem& item, Language language) {
  const std::string_view name =
      kHolyTimeBoxNames[static_cast<std::size_t>(holyTimeKindOf(item.kind))];
  return std::string(wordsIn(name, language)) + " " + item.text;
}

}  // namespace

std::string monthHeaderText(const CalendarDay& day, Language language) {
  return std::string(wordsIn(day.gregorianMonthName(), language)) + " " +
         integerText(day.gregorianYear());
}

std::string hebrewHeaderText(const CalendarDay& firstDay, const CalendarDay& lastDay) {
  // Names are compared as text: a month whose first and last days share a Hebrew month and year
  // gives one name and one year, for example "Adar 5767".
  std::string text = firstDay.hebrewMonthName();
  if (lastDay.hebrewMonthName() != text) text += "-" + lastDay.hebrewMonthName();
  text += " " + yearText(firstDay);
  if (lastDay.hebrewYear() != firstDay.hebrewYear()) text += "-" + yearText(lastDay);
  return text;
}

std::string boxHebrewDateText(const CalendarDay& day) {
  return hebrewMonthDayText(day);
}

std::string dayDatesText(const CalendarDay& day, Language language) {
  return datesText(day, true, language);
}

std::vector<BoxLine> dayBoxLines(const CalendarDay& day, std::span<const DayItem> items,
                                 Language language) {
  // Separate passes over the items build the groups in a fixed order (names, holy times, user's
  // dates, Omer, learning), each group in the items' order, so a box that cuts its last lines
  // loses the learning first.
  std::vector<BoxLine> lines;
  const std::string_view omer = itemText(items, DayItemKind::Omer);
  bool omerNamed = false;
  for (const DayItem& item : items) {
    if (!isNameItem(item.kind)) continue;
    lines.push_back(
        {item.text, isQuietItem(item.kind) ? BoxLineKind::QuietName : BoxLineKind::Holiday});
    // A name whose text equals the Omer item's text stands for the Omer line, which is then left
    // out.
    omerNamed = omerNamed || item.text == omer;
  }
  for (const DayItem& item : items)
    if (isHolyTimeItem(item.kind))
      lines.push_back({holyTimeBoxText(item, language), BoxLineKind::HolyTime});
  for (const DayItem& item : items)
    if (item.kind == DayItemKind::MyDate) lines.push_back({item.text, BoxLineKind::MyDate});
  if (!omer.empty() && !omerNamed) lines.push_back({std::string(omer), BoxLineKind::Omer});
  for (const DayItem& item : items) {
    if (item.kind != DayItemKind::Learning) continue;
    lines.push_back(
        {std::string(learningShortTitle(item.cycle, day.hebrewNames())) + ": " + item.text,
         BoxLineKind::Learning});
  }
  return lines;
}

std::string holyTimesText(std::span<const DayItem> items, Language language) {
  std::string text;
  for (const DayItem& item : items) {
    if (!isHolyTimeItem(item.kind)) continue;
    if (!text.empty()) text += "; ";
    // A Hebrew fast's name keeps its order inside the English line.
    const std::string_view fast =
        language == Language::Hebrew ? nameInForm(item.fast, NameForm::Hebrew) : item.fast;
    text +=
        holyTimeNameWith(holyTimeKindOf(item.kind), isolatedText(fast), language) + " " + item.text;
  }
  return text;
}

std::string dayDetailText(const CalendarDay& day, std::span<const DayItem> items,
                          std::string_view placeName, std::string_view sunNote, bool evening,
                          Language language) {
  // The detail line starts with a blank.
  std::string text = " " + datesText(day, true, language, evening);
  const bool withEntries = std::ranges::any_of(
      items, [](const DayItem& item) { return item.kind == DayItemKind::MyDate; });
  // Names and the user's dates join the line only with moreDays or when at least one MyDate item
  // is present.
  if (day.rules().moreDays || withEntries) text += listText(namesAndEntries(items), true);
  return text + sunAndPlaceText(items, placeName, sunNote, language) + haftarahText(items, true) +
         learningText(day, items, true);
}

std::string daySpokenText(const CalendarDay& day, std::span<const DayItem> items,
                          std::string_view placeName, std::string_view sunNote, Language language) {
  // Speech lists the names and dates always and without isolates. The Omer follows as its own
  // part, even when a name already says it.
  std::string text = datesText(day, false, language) + listText(namesAndEntries(items), false);
  if (const std::string_view omer = itemText(items, DayItemKind::Omer); !omer.empty())
    text += " - " + std::string(omer);
  return text + sunAndPlaceText(items, placeName, sunNote, language) + haftarahText(items, false) +
         learningText(day, items, false);
}

std::string monthSpokenText(const CalendarDay& firstDay, const CalendarDay& lastDay,
                            Language language) {
  // The Gregorian header, then the Hebrew months and years, joined by ", ".
  return monthHeaderText(firstDay, language) + ", " + hebrewHeaderText(firstDay, lastDay);
}

}  // namespace tevorin
