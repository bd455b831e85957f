#pragma once

// The readings of the festival days and of the Saturdays of their intermediate days, as the
// Shulchan Aruch orders them (Orach Chaim 488-494, 584, 601, 621, 659-669).

#include <array>
#include <cstddef>
#include <cstdint>

#include "reading/passage.h"

namespace tevorin {

enum class Festival : uint8_t {
  RoshHashanah1,
  RoshHashanah2,
  YomKippur,
  Sukkot1,
  Sukkot2,
  SukkotShabbatCholHamoed,
  ShminiAtzeret,
  SimchatTorah,  // and Israel's Shmini Atzeret, which is both
  Pesach1,
  Pesach2,
  PesachShabbatCholHamoed,
  Pesach7,
  Pesach8,
  Shavuot1,
  Shavuot2,
};

struct FestivalReading {
  std::array<Passage, 7> aliyot;
  std::size_t aliyahCount = 0;
  Passage maftir;
  Passage haftarah;  // the Ashkenazi custom's
  Passage sephardiHaftarah;
};

// The festival's reading on a weekday or on a Saturday, which calls seven.
FestivalReading festivalReading(Festival festival, bool saturday);

// The offering of the day of Sukkot, 1 to 7 (Numbers 29).
Passage sukkotOffering(int32_t day);

}  // namespace tevorin
