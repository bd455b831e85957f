// The molad of each month of the fixed calendar, counted in whole parts from the molad of creation
// (Rambam, Hilchot Kiddush HaChodesh 6:3-8), as the postponements of Rosh Hashanah count it.
#include "calendar/molad.h"

#include "calendar/hebrew_year.h"

namespace tevorin {

namespace {

// Creation's molad, Sunday night 23:00 and 204 parts, on the civil day before Hebrew day 1 began;
// Hebrew day 1, 1 Tishri of year 1, is AbsoluteDay -1373427.
constexpr AbsoluteDay kCreationEve = -1373428;
constexpr int64_t kCreationParts = 23 * kPartsPerHour + 204;

// Months from creation's molad to Tishri of the year (years from 1).
constexpr int64_t monthsBeforeYear(int32_t year) {
  const int64_t past = year - 1;
  return 235 * (past / 19) + 12 * (past % 19) + (7 * (past % 19) + 1) / 19;
}

// Before about year 3761 the parts are below AbsoluteDay 0: the day is the one they fall in.
int64_t dayOf(const Molad& molad) {
  return molad.parts / kPartsPerDay - (molad.parts % kPartsPerDay < 0 ? 1 : 0);
}

int64_t partsOfDay(const Molad& molad) {
  return molad.parts - dayOf(molad) * kPartsPerDay;
}

}  // namespace

AbsoluteDay Molad::day() const {
  return static_cast<AbsoluteDay>(dayOf(*this));
}

Weekday Molad::weekday() const {
  // AbsoluteDay 1 is a Monday.
  return Weekday((day() % 7 + 7) % 7 + 1);
}

int32_t Molad::hour() const {
  return static_cast<int32_t>(partsOfDay(*this) / kPartsPerHour);
}

int32_t Molad::minute() const {
  return static_cast<int32_t>(partsOfDay(*this) % kPartsPerHour / 18);
}

int32_t Molad::chalakim() const {
  return static_cast<int32_t>(partsOfDay(*this) % 18);
}

std::string moladTimeText(const Molad& molad) {
  std::string text = std::to_string(molad.hour());
  text += ':';
  text += static_cast<char>('0' + molad.minute() / 10);
  text += static_cast<char>('0' + molad.minute() % 10);
  text += " and ";
  text += std::to_string(molad.chalakim());
  text += " chalakim";
  return text;
}

int32_t monthFromTishri(int32_t hebrewYear, int32_t month) {
  if (month >= Tishri && month <= Adar) return month - Tishri;
  if (month == AdarII) return 6;
  return month + 5 + (isHebrewLeapYear(hebrewYear) ? 1 : 0);
}

int32_t monthAtPlace(int32_t hebrewYear, int32_t fromTishri) {
  const bool leap = isHebrewLeapYear(hebrewYear);
  if (fromTishri <= 5) return Tishri + fromTishri;
  if (leap && fromTishri == 6) return AdarII;
  return fromTishri - 5 - (leap ? 1 : 0);
}

Molad moladOf(int32_t hebrewYear, int32_t month) {
  const int64_t months = monthsBeforeYear(hebrewYear) + monthFromTishri(hebrewYear, month);
  const int64_t fromCreation = kCreationParts + months * kPartsPerMonth;
  return {fromCreation + kCreationEve * kPartsPerDay};
}

}  // namespace tevorin
