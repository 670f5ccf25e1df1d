#pragma once
// Rounding of coordinates and sizes: "round" goes to the nearest whole number with halves
// to even; "trunc" drops the fraction towards zero.
#include <cfenv>
#include <cmath>

namespace tessella {

inline double RoundHalfEven(double v) { return std::nearbyint(v); }
inline long RoundToInt(double v) { return static_cast<long>(std::nearbyint(v)); }

} // namespace tessella
