#pragma once

// The depressions of the sun's centre below the horizon, in degrees, that the times of the day,
// of Shabbat and of the fasts are counted from (as the established calendars of these times
// count them).

namespace tevorin {

inline constexpr double kDawnDepression = 16.1;        // Alot Hashachar; a minor fast begins
inline constexpr double kMisheyakirDepression = 11.5;  // light enough to tell blue from white
inline constexpr double kNightfallDepression = 8.5;    // three small stars: Tzeit, Havdalah
inline constexpr double kFastEndDepression = 7.083;    // three medium stars: a minor fast ends
inline constexpr double kTishaBavEndDepression = 6.45;

}  // namespace tevorin
