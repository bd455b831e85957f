// The items of a day, gathered once from the calendar, the user's dates and the sun.
#include "day/day_items.h"

#include <utility>

#include "calendar/date_text.h"
#include "calendar/molad.h"
#include "calendar/omer.h"
#include "calendar/shown_names.h"
#include "reading/passage.h"
#include "reading/torah_reading.h"

namespace tevorin {

namespace {

// By DayNameKind.
constexpr DayItemKind kNameItems[] = {DayItemKind::Holiday,         DayItemKind::ModernDay,
                                      DayItemKind::MinorObservance, DayItemKind::SunBlessing,
                                      DayItemKind::SpecialShabbat,  DayItemKind::ShabbatMevarchim,
                                      DayItemKind::RoshChodesh};

// "Molad Tevet: Wednesday 11:11 and 4 chalakim", the month in the day's name form.
void assignMoladText(std::string& text, const CalendarDay& day, int32_t month) {
  // The molad is computed for the day's Hebrew year and the month that Shabbat Mevarchim blesses,
  // not for the day's own month.
  const Molad molad = moladOf(day.hebrewYear(), month);
  const NameForm form = day.rules().names;
  // Only the Hebrew name form gets the Hebrew word; every other form shares the English prefix.
  text = form == NameForm::Hebrew ? "מולד " : "Molad ";
  text += hebrewMonthNameOf(month, day.isHebrewLeapYear(0), form);
  text += ": ";
  text += weekdayNameOf(molad.weekday());
  text += ' ';
  text += moladTimeText(molad);
}

// "Haftarah: Ezekiel 45:16-46:18", in Hebrew letters in the Hebrew name form.
void assignHaftarahText(std::string& text, const CalendarDay& day, const TorahReading& reading) {
  const NameForm form = day.rules().names;
  text = form == NameForm::Hebrew ? "הפטרה: " : "Haftarah: ";
  // Only the Sephardi form takes the Sephardi custom's haftarah, and only the Hebrew form writes
  // the passage in Hebrew letters.
  text += passageText(form == NameForm::Sephardi ? reading.sephardiHaftarah : reading.haftarah,
                      form == NameForm::Hebrew);
}

// By HolyTimeKind.
constexpr DayItemKind kHolyTimeItems[] = {DayItemKind::CandleLighting, DayItemKind::Havdalah,
                                          DayItemKind::FastBegins, DayItemKind::FastEnds};

}  // namespace

std::string holyTimeItemName(const DayItem& item) {
  // holyTimeKindOf counts from CandleLighting, so the last four DayItemKinds must keep
  // HolyTimeKind's order; item.fast names the fast for FastBegins and FastEnds.
  return holyTimeNameWith(holyTimeKindOf(item.kind), item.fast);
}

DayItems::DayItems(DayItemChoice choice, std::vector<KeptEntry> kept,
                   std::optional<PlaceSunTimes> sun, std::optional<HolyTimes> holy)
    : choice_(choice), kept_(std::move(kept)), sun_(std::move(sun)), holy_(std::move(holy)) {}

// A slot is added only once every existing one is in use; otherwise an earlier item's slot is
// reused, and every field is reset so nothing from a previous day or item shows through, while the
// text keeps its allocated capacity.
DayItem& DayItems::next(DayItemKind kind) {
  if (count_ == items_.size()) items_.emplace_back();
  DayItem& item = items_[count_++];
  item.kind = kind;
  item.text.clear();
  item.key = {};
  item.instant.reset();
  item.date = {};
  item.fast = {};
  item.number = 0;
  item.entry = nullptr;
  item.cycle = {};
  return item;
}

std::span<const DayItem> DayItems::on(const CalendarDay& day) {
  // Each step below adds its items in DayItemKind's order, which on promises its callers; moving a
  // block would break that order.
  count_ = 0;
  const NameForm form = day.rules().names;
  if (choice_.hebrewDate) assignHebrewDateText(next(DayItemKind::HebrewDate).text, day);
  if (choice_.names) {
    for (const DayName& name : dayNames(day)) {
      // kNameItems is indexed by DayNameKind, so both lists must keep the same order.
      DayItem& item = next(kNameItems[static_cast<std::size_t>(name.kind)]);
      item.text = nameInForm(name.text, form);
      item.key = name.text;
    }
    if (day.rules().moreDays) {
      // monthBlessedOn returns 0 on a day that blesses no month, and such a day gets no molad
      // item.
      if (const int32_t month = monthBlessedOn(day); month != 0)
        assignMoladText(next(DayItemKind::Molad).text, day, month);
    }
  }
  for (const KeptEntry* kept : kept_.keptOn(day)) {
    DayItem& item = next(DayItemKind::MyDate);
    item.text = entryText(*kept->entry, form);
    item.entry = kept;
  }
  if (choice_.omer) {
    // omerDay is 0 outside the count, so no Omer item is made then.
    if (const int32_t count = omerDay(day); count != 0) {
      DayItem& item = next(DayItemKind::Omer);
      item.text = omerText(day);
      item.number = count;
    }
  }
  if (choice_.portion) {
    if (const auto portion = shownWeeklyPortion(day)) next(DayItemKind::Portion).text = *portion;
  }
  if (choice_.haftarah) {
    if (const auto reading = torahReading(day))
      assignHaftarahText(next(DayItemKind::Haftarah).text, day, *reading);
  }
  // Most runs choose no cycle: the dump of every day pays nothing for them.
  if (!choice_.learning.empty()) {
    for (const LearningCycle cycle : kLearningCyclesInOrder) {
      if (!choice_.learning.has(cycle)) continue;
      DayItem& item = next(DayItemKind::Learning);
      // The slot is taken before it is known whether the cycle has a reading that day; when
      // appendLearning fails, the slot is given back, and the next call to next clears its partly
      // written text.
      if (!appendLearning(item.text, cycle, day)) {
        --count_;
        continue;
      }
      item.cycle = cycle;
      item.key = learningKey(cycle);
    }
  }
  // Both sun choices need a PlaceSunTimes; without one they add nothing.
  if (sun_ && choice_.sunText) {
    sun_->assignText(next(DayItemKind::SunTimes).text, day.gregorianYear(), day.gregorianMonth(),
                     day.gregorianDay());
  }
  if (sun_ && choice_.sunInstants) {
    const SunInstants instants = sun_->instants(civilDate(day));
    // A rise or set that does not occur gives no item, so Sunrise and Sunset can each be missing.
    if (instants.rise) next(DayItemKind::Sunrise).instant = instants.rise;
    if (instants.set) next(DayItemKind::Sunset).instant = instants.set;
  }
  if (holy_) {
    for (const HolyTime& time : holy_->on(day)) {
      // kHolyTimeItems is indexed by HolyTimeKind, in the same order as the item kinds.
      DayItem& item = next(kHolyTimeItems[static_cast<std::size_t>(time.kind)]);
      item.text = holyTimeText(time, holy_->zone(), choice_.fixedMinutesChoice);
      item.instant = time.instant;
      item.date = time.date;
      item.fast = nameInForm(time.fast, form);
    }
  }
  // The span points into items_, which the next call to on rewrites.
  return {items_.data(), count_};
}

}  // namespace tevorin
