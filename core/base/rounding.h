#pragma once
// Rounding of coordinates and sizes: "round" goes to the nearest whole number with halves
// to even; "trunc" drops the fraction towards zero.
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdint>

namespace tessella {

inline double RoundHalfEven(double v) { return std::nearbyint(v); }
inline long RoundToInt(double v) { return static_cast<long>(std::nearbyint(v)); }

// A channel value of 0..1 as a byte: rounded (halves away from zero) and clamped to 0..255.
inline uint32_t UnitToByte(float v) {
  return static_cast<uint32_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}

} // namespace tessella
