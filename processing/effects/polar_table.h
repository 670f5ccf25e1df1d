#pragma once
// The frame shared by the polar displacement tables (swirl, sphere, time warp, moire, water),
// made one row at a time for DisplaceRows: only columns 1..W-1 of rows 1..H-1 are computed;
// row 0 and column 0 keep zero entries and so show the source pixel (0, 0).
#include "processing/pixel_routines.h"

#include <algorithm>
#include <cmath>

namespace tessella {

// How a computed coordinate becomes an entry: it is kept when 0 < v < size - Margin; otherwise
// the entry is the pixel's own coordinate (KeepOwn) or 0. Integer entries round (halves to
// even) or truncate.
struct TAxisRule {
  int Margin;
  bool KeepOwn;
  bool Round;
};

constexpr double kWholeTolerance = 1e-9;

// One pixel and its offset from the centre (W div 2, H div 2). With r the distance and theta
// the angle of the offset, cos(theta) = RX / r and sin(theta) = RY / r, so the maps turn and
// stretch the offset instead of going through the angle.
struct TPolarPoint {
  int X, Y;
  double RX, RY;
  double R() const { return std::sqrt(RX * RX + RY * RY); }
};

// The coordinate of an entry under the rule: v, or the fallback when v is out of range.
inline double AxisEntry(double v, int own, int size, const TAxisRule &rule) {
  // A value a rounding error away from a whole number is that number (r * sin(theta) of a
  // pixel straight below the centre is its row offset, not one less).
  if (const double whole = std::nearbyint(v); std::abs(v - whole) < kWholeTolerance)
    v = whole;
  if (v > 0 && v < size - rule.Margin)
    return v;
  return rule.KeepOwn ? own : 0;
}

// Stores entry i of a table: single precision when smooth, else rounded or truncated.
inline void SetEntry(TDisplacementTable &row, size_t i, double x, double y, bool round) {
  if (row.IsSmooth()) {
    row.FX[i] = static_cast<float>(x);
    row.FY[i] = static_cast<float>(y);
    return;
  }
  auto whole = [&](double v) { return static_cast<int32_t>(round ? std::nearbyint(v) : std::trunc(v)); };
  row.X[i] = whole(x);
  row.Y[i] = whole(y);
}

// The rows of the table of map(point) -> {nx, ny} under the rule.
template <typename Map>
TRowFill PolarRows(int width, int height, const TAxisRule &rule, Map map) {
  const int cx = width / 2, cy = height / 2;
  return [=](int y, TDisplacementTable &row) {
    for (int x = 0; x < width; ++x) {
      if (x == 0 || y == 0) {
        SetEntry(row, size_t(x), 0, 0, rule.Round);
        continue;
      }
      const auto [nx, ny] = map(TPolarPoint{x, y, double(x - cx), double(y - cy)});
      SetEntry(row, size_t(x), AxisEntry(nx, x, width, rule), AxisEntry(ny, y, height, rule),
               rule.Round);
    }
  };
}

} // namespace tessella
