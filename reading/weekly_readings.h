#pragma once

// The weekly portions' own readings: each portion's seven aliyot and maftir as the common printed
// editions of the Chumash mark them, and its haftarah in the Ashkenazi and the Sephardi custom.

#include <array>
#include <cstdint>

#include "reading/passage.h"

namespace tevorin {

struct PortionReading {
  std::array<Passage, 7> aliyot;
  Passage maftir;
  Passage haftarah;  // the Ashkenazi custom's
  Passage sephardiHaftarah;
};

// By the index of portionNames (calendar/portions.h): 0..52 the single portions, 53..59 the joined.
const PortionReading& portionReading(int32_t portion);

}  // namespace tevorin
