// The day's halachic times: dawn and nightfall by the sun's depression, the others as "hours" of
// the day, each a twelfth of the time from sunrise to sunset (the Gra), or from 72 minutes before
// sunrise to 72 after sunset (the Magen Avraham).
#include "times/zmanim.h"

#include <cmath>

#include "times/sun_depressions.h"

namespace tevorin {

namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

using Instant = std::optional<sys_seconds>;

constexpr std::string_view kZmanNames[] = {
    "Alot Hashachar",
    "Misheyakir",
    "Sunrise",
    "Sof Zman Shma (MGA)",
    "Sof Zman Shma (GRA)",
    "Sof Zman Tfilla (GRA)",
    "Chatzot",
    "Mincha Gedola",
    "Mincha Ketana",
    "Plag Hamincha",
    "Sunset",
    "Tzeit Hakochavim",
};

// The Magen Avraham's day reaches 72 minutes beyond sunrise and sunset.
constexpr seconds kMagenAvrahamMargin = std::chrono::minutes(72);

// The moment `hours` of the 12 hours of the day from start to end have passed.
Instant hoursInto(const Instant& start, const Instant& end, double hours) {
  if (!start || !end) return std::nullopt;
  const double length = static_cast<double>((*end - *start).count());
  return *start + seconds(std::llround(length * hours / 12));
}

}  // namespace

std::string_view zmanName(Zman zman) {
  return kZmanNames[static_cast<std::size_t>(zman)];
}

DayZmanim zmanimOn(PreciseSun& sun, std::chrono::sys_days date, const ZoneClock& zone) {
  const SunCrossings horizon = sun.crossingsAround(date, kSunriseZenith, zone);
  const Instant& rise = horizon.rising;
  const Instant& set = horizon.setting;
  const Instant dawn = sun.crossingsAround(date, zenithAtDepression(kDawnDepression), zone).rising;
  const Instant misheyakir =
      sun.crossingsAround(date, zenithAtDepression(kMisheyakirDepression), zone).rising;
  const Instant nightfall =
      sun.crossingsAround(date, zenithAtDepression(kNightfallDepression), zone).setting;
  const Instant dayStart = rise ? Instant(*rise - kMagenAvrahamMargin) : std::nullopt;
  const Instant dayEnd = set ? Instant(*set + kMagenAvrahamMargin) : std::nullopt;

  DayZmanim zmanim;
  const auto put = [&](Zman zman, const Instant& instant) {
    zmanim.times[static_cast<std::size_t>(zman)] = instant;
  };
  put(Zman::AlotHashachar, dawn);
  put(Zman::Misheyakir, misheyakir);
  put(Zman::Sunrise, rise);
  put(Zman::SofZmanShmaMga, hoursInto(dayStart, dayEnd, 3));
  put(Zman::SofZmanShmaGra, hoursInto(rise, set, 3));
  put(Zman::SofZmanTfillaGra, hoursInto(rise, set, 4));
  put(Zman::Chatzot, hoursInto(rise, set, 6));
  put(Zman::MinchaGedola, hoursInto(rise, set, 6.5));
  put(Zman::MinchaKetana, hoursInto(rise, set, 9.5));
  put(Zman::PlagHamincha, hoursInto(rise, set, 10.75));
  put(Zman::Sunset, set);
  put(Zman::TzeitHakochavim, nightfall);
  return zmanim;
}

}  // namespace tevorin
