// Which reading a Saturday or festival day takes: the weekly portion, the festival's own reading,
// and what changes them. Source: Shulchan Aruch, Orach Chaim 425 (Rosh Chodesh on a Saturday and
// on a Sunday), 428 (the haftarot of the three weeks and of consolation, moved by their Saturdays
// rather than by the portions), 684-685 (Chanukah and the four portions of Adar and Nisan) and
// 430 (Shabbat HaGadol), with the Mishnah Berurah on Rosh Chodesh Elul on a Saturday.
#include "reading/torah_reading.h"

#include <cstdint>

#include "calendar/portions.h"
#include "reading/festival_readings.h"
#include "reading/weekly_readings.h"

namespace tevorin {

namespace {

enum class FourPortions { None, Shekalim, Zachor, Parah, HaChodesh };

struct SpecialReading {
  Passage maftir;
  Passage haftarah;
  Passage sephardiHaftarah;
};

// By FourPortions, from Shekalim.
constexpr SpecialReading kFourPortions[] = {
    {Passage("Exodus 30:11-16"), Passage("II Kings 12:1-17"), Passage("II Kings 11:17-12:17")},
    {Passage("Deuteronomy 25:17-19"), Passage("I Samuel 15:2-34"), Passage("I Samuel 15:1-34")},
    {Passage("Numbers 19:1-22"), Passage("Ezekiel 36:16-38"), Passage("Ezekiel 36:16-36")},
    {Passage("Exodus 12:1-20"), Passage("Ezekiel 45:16-46:18"), Passage("Ezekiel 45:18-46:15")},
};

constexpr Passage kRoshChodeshMaftir("Numbers 28:9-15");
constexpr Passage kRoshChodeshHaftarah("Isaiah 66:1-24");
constexpr Passage kMacharChodesh("I Samuel 20:18-42");
constexpr Passage kShabbatHaGadol("Malachi 3:4-24");
// Shuva's haftarah ends with Joel's call to the fast in the Ashkenazi custom when Ha'azinu is read,
// with Micah's forgiveness in the Sephardi one and with Vayeilech in both.
constexpr Passage kShuvaJoel("Hosea 14:2-10; Joel 2:15-27");
constexpr Passage kShuvaMicah("Hosea 14:2-10; Micah 7:18-20");
constexpr Passage kChanukahFirstShabbat("Zechariah 2:14-4:7");
constexpr Passage kChanukahSecondShabbat("I Kings 7:40-50");
// Ki Teitzei's haftarah with Re'eh's, which Rosh Chodesh Elul took from its Saturday.
constexpr Passage kKiTeitzeiAfterRoshChodesh("Isaiah 54:1-10, 54:11-55:5");

// The offerings of the eight days of Chanukah (Numbers 7), by day.
constexpr Passage kChanukahOfferings[] = {Passage("Numbers 7:1-17"),  Passage("Numbers 7:18-23"),
                                          Passage("Numbers 7:24-29"), Passage("Numbers 7:30-35"),
                                          Passage("Numbers 7:36-41"), Passage("Numbers 7:42-47"),
                                          Passage("Numbers 7:48-53"), Passage("Numbers 7:54-8:4")};

// The three Saturdays before 9 Av, counted back from it: Chazon first.
constexpr Passage kThreeWeeks[] = {Passage("Isaiah 1:1-27"), Passage("Jeremiah 2:4-28, 3:4"),
                                   Passage("Jeremiah 1:1-2:3")};
constexpr Passage kThreeWeeksSephardi[] = {
    Passage("Isaiah 1:1-27"), Passage("Jeremiah 2:4-28, 4:1-2"), Passage("Jeremiah 1:1-2:3")};
// The seven Saturdays after 9 Av.
constexpr Passage kConsolation[] = {Passage("Isaiah 40:1-26"),    Passage("Isaiah 49:14-51:3"),
                                    Passage("Isaiah 54:11-55:5"), Passage("Isaiah 51:12-52:12"),
                                    Passage("Isaiah 54:1-10"),    Passage("Isaiah 60:1-22"),
                                    Passage("Isaiah 61:10-63:9")};
constexpr std::size_t kKiTeitzeiConsolation = 4;
// Rosh Chodesh Av on a Saturday: the Sephardi custom adds the first and last verses of Rosh
// Chodesh's haftarah to the three weeks' one.
constexpr Passage kRoshChodeshAvSephardi("Jeremiah 2:4-28, 4:1-2; Isaiah 66:1, 66:23");
// Indexes of portionNames.
constexpr int32_t kAchreiMot = 28;
constexpr int32_t kKedoshim = 29;
constexpr int32_t kHaAzinu = 52;

int32_t purimMonth(const CalendarDay& day) {
  return day.isHebrewLeapYear(0) ? AdarII : Adar;
}

bool isRoshChodesh(const CalendarDay& day) {
  return day.hebrewDay() == 30 || (day.hebrewDay() == 1 && day.hebrewMonth() != Tishri);
}

FourPortions fourPortions(const CalendarDay& day) {
  const int32_t month = day.hebrewMonth();
  const int32_t d = day.hebrewDay();
  const int32_t purim = purimMonth(day);
  if ((month == purim - 1 && d >= 25) || (month == purim && d == 1)) return FourPortions::Shekalim;
  if (month == purim && d >= 7 && d <= 13) return FourPortions::Zachor;
  if (month == purim && d >= 17 && d <= 23) return FourPortions::Parah;
  if ((month == purim && d >= 24) || (month == Nisan && d == 1)) return FourPortions::HaChodesh;
  return FourPortions::None;
}

// 1..8 on the days of Chanukah, else 0.
int32_t chanukahDay(const CalendarDay& day) {
  if (day.hebrewMonth() != Kislev && day.hebrewMonth() != Tevet) return 0;
  const int32_t n = day.absoluteDay() - day.hebrewToAbsolute(Kislev, 25, 0) + 1;
  return n >= 1 && n <= 8 ? n : 0;
}

// The Sukkot day (1..7) of Tishri 15..21.
int32_t sukkotDay(const CalendarDay& day) {
  return day.hebrewDay() - 14;
}

std::optional<Festival> festivalOf(const CalendarDay& day) {
  const bool israel = day.inIsrael();
  const bool saturday = day.dayOfWeek() == Saturday;
  const int32_t d = day.hebrewDay();
  switch (day.hebrewMonth()) {
    case Tishri:
      if (d == 1) return Festival::RoshHashanah1;
      if (d == 2) return Festival::RoshHashanah2;
      if (d == 10) return Festival::YomKippur;
      if (d == 15) return Festival::Sukkot1;
      if (d == 16 && !israel) return Festival::Sukkot2;
      if (d >= 16 && d <= 21 && saturday) return Festival::SukkotShabbatCholHamoed;
      if (d == 22) return israel ? Festival::SimchatTorah : Festival::ShminiAtzeret;
      if (d == 23 && !israel) return Festival::SimchatTorah;
      return std::nullopt;
    case Nisan:
      if (d == 15) return Festival::Pesach1;
      if (d == 16 && !israel) return Festival::Pesach2;
      if (d >= 16 && d <= 20 && saturday) return Festival::PesachShabbatCholHamoed;
      if (d == 21) return Festival::Pesach7;
      if (d == 22 && !israel) return Festival::Pesach8;
      return std::nullopt;
    case Sivan:
      if (d == 6) return Festival::Shavuot1;
      if (d == 7 && !israel) return Festival::Shavuot2;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

void setHaftarah(TorahReading& reading, const Passage& ashkenazi, const Passage& sephardi) {
  reading.haftarah = ashkenazi;
  reading.sephardiHaftarah = sephardi;
}

TorahReading festivalDayReading(const CalendarDay& day, Festival festival) {
  const FestivalReading text = festivalReading(festival, day.dayOfWeek() == Saturday);
  TorahReading reading;
  reading.aliyot = text.aliyot;
  reading.aliyahCount = text.aliyahCount;
  reading.maftir = text.maftir;
  setHaftarah(reading, text.haftarah, text.sephardiHaftarah);
  if (festival == Festival::SukkotShabbatCholHamoed) {
    // The diaspora, unsure which day of the seven it is, reads the day before's offering too.
    const int32_t sukkot = sukkotDay(day);
    reading.maftir = day.inIsrael()
                         ? sukkotOffering(sukkot)
                         : joinedPassage(sukkotOffering(sukkot - 1), sukkotOffering(sukkot));
  }
  return reading;
}

// The weekly portion's aliyot in six, the seventh given to Rosh Chodesh, when a third reading takes
// the maftir.
void giveSeventhToRoshChodesh(TorahReading& reading) {
  reading.aliyot[5] = joinedPassage(reading.aliyot[5], reading.aliyot[6]);
  reading.aliyot[6] = kRoshChodeshMaftir;
}

// The Saturdays' haftarot set by their place before or after 9 Av, whatever portion is read.
bool setSummerHaftarah(TorahReading& reading, const CalendarDay& day) {
  if (day.hebrewMonth() != Tammuz && day.hebrewMonth() != Av && day.hebrewMonth() != Elul)
    return false;
  const int32_t tishaBAv = day.hebrewToAbsolute(Av, 9, 0);
  const int32_t days = day.absoluteDay() - tishaBAv;
  if (days <= 0 && days > -21) {
    const auto before = static_cast<std::size_t>(-days / 7);
    const bool roshChodeshAv = day.hebrewMonth() == Av && day.hebrewDay() == 1;
    setHaftarah(reading, kThreeWeeks[before],
                roshChodeshAv ? kRoshChodeshAvSephardi : kThreeWeeksSephardi[before]);
    return true;
  }
  if (days <= 0) return false;
  const auto after = static_cast<std::size_t>((days - 1) / 7);
  if (isRoshChodesh(day)) {
    setHaftarah(reading, kRoshChodeshHaftarah, kRoshChodeshHaftarah);
  } else if (after == kKiTeitzeiConsolation && day.hebrewDay() == 14) {
    setHaftarah(reading, kKiTeitzeiAfterRoshChodesh, kKiTeitzeiAfterRoshChodesh);
  } else {
    setHaftarah(reading, kConsolation[after], kConsolation[after]);
  }
  return true;
}

TorahReading weeklyReading(const CalendarDay& day, int32_t portion);

// Achrei Mot's Ashkenazi haftarah, when its own Saturday read another, is read with Kedoshim, even
// when the Saturdays of Pesach came between them.
bool achreiMotsHaftarahMoved(const CalendarDay& kedoshim) {
  CalendarDay before = kedoshim;
  do {
    for (int i = 0; i < 7; ++i) before.previousDay();
  } while (!weeklyPortionIndex(before));
  if (weeklyPortionIndex(before) != kAchreiMot) return false;
  return weeklyReading(before, kAchreiMot).haftarah != portionReading(kAchreiMot).haftarah;
}

bool beforeRoshChodesh(const CalendarDay& day) {
  CalendarDay sunday = day;
  sunday.nextDay();
  return isRoshChodesh(sunday);
}

TorahReading weeklyReading(const CalendarDay& day, int32_t portion) {
  const PortionReading& text = portionReading(portion);
  TorahReading reading;
  reading.aliyot = text.aliyot;
  reading.aliyahCount = reading.aliyot.size();
  reading.maftir = text.maftir;
  setHaftarah(reading, text.haftarah, text.sephardiHaftarah);

  const bool roshChodesh = isRoshChodesh(day);
  const int32_t chanukah = chanukahDay(day);
  if (const FourPortions four = fourPortions(day); four != FourPortions::None) {
    const SpecialReading& special = kFourPortions[static_cast<std::size_t>(four) - 1];
    if (roshChodesh) giveSeventhToRoshChodesh(reading);
    reading.maftir = special.maftir;
    setHaftarah(reading, special.haftarah, special.sephardiHaftarah);
  } else if (chanukah != 0) {
    if (roshChodesh) giveSeventhToRoshChodesh(reading);
    reading.maftir = kChanukahOfferings[chanukah - 1];
    const Passage& haftarah = chanukah == 8 ? kChanukahSecondShabbat : kChanukahFirstShabbat;
    setHaftarah(reading, haftarah, haftarah);
  } else if (day.hebrewMonth() == Tishri && day.hebrewDay() < 10) {
    setHaftarah(reading, portion == kHaAzinu ? kShuvaJoel : kShuvaMicah, kShuvaMicah);
  } else {
    if (roshChodesh) reading.maftir = kRoshChodeshMaftir;
    if (setSummerHaftarah(reading, day)) return reading;
    if (day.hebrewMonth() == Nisan && day.hebrewDay() >= 8 && day.hebrewDay() <= 14) {
      setHaftarah(reading, kShabbatHaGadol, kShabbatHaGadol);
    } else if (roshChodesh) {
      setHaftarah(reading, kRoshChodeshHaftarah, kRoshChodeshHaftarah);
    } else if (beforeRoshChodesh(day)) {
      setHaftarah(reading, kMacharChodesh, kMacharChodesh);
    } else if (portion == kKedoshim && achreiMotsHaftarahMoved(day)) {
      reading.haftarah = portionReading(kAchreiMot).haftarah;
    }
  }
  return reading;
}

}  // namespace

std::optional<TorahReading> torahReading(const CalendarDay& day) {
  if (const auto festival = festivalOf(day)) return festivalDayReading(day, *festival);
  if (day.dayOfWeek() != Saturday) return std::nullopt;
  if (const auto portion = weeklyPortionIndex(day)) return weeklyReading(day, *portion);
  return std::nullopt;
}

}  // namespace tevorin
