// The day's times as lines of text: the zmanim, then the holy times.
#include "day/day_times.h"

#include <optional>

#include "common/window_words.h"
#include "day/day_items.h"
#include "sun/precise_sun.h"
#include "times/clock_text.h"
#include "times/zmanim.h"

namespace tevorin {

std::vector<DayTimeLine> dayTimeLines(const CalendarDay& day, const GeoLocation& place,
                                      const std::shared_ptr<const ZoneClock>& zone,
                                      const HolyTimeRules& rules,
                                      std::string_view fixedMinutesChoice, Language language) {
  std::vector<DayTimeLine> lines;
  PreciseSun sun(place.latitude, place.longitude);
  // Each zman comes from one PreciseSun for the place and the day's civil date, read on the
  // place's clock.
  const DayZmanim zmanim = zmanimOn(sun, civilDate(day), *zone);
  for (std::size_t i = 0; i < kZmanCount; ++i)
    lines.push_back(
        {std::string(wordsIn(zmanName(Zman(i)), language)), clockText(zmanim.times[i], *zone)});
  // Every item but the holy times is off (haftarah, sun and learning are off by default) and there
  // are no user dates, so on yields only holy-time items.
  DayItems items({.hebrewDate = false,
                  .names = false,
                  .omer = false,
                  .portion = false,
                  .fixedMinutesChoice = fixedMinutesChoice},
                 {}, std::nullopt, HolyTimes(place, zone, rules));
  for (const DayItem& time : items.on(day)) {
    // The name is built in the chosen language, and the fast's name is already in the day's name
    // form.
    lines.push_back({holyTimeNameWith(holyTimeKindOf(time.kind), time.fast, language), time.text});
  }
  return lines;
}

}  // namespace tevorin
