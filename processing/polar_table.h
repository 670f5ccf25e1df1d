#pragma once
// The frame shared by the polar displacement tables (swirl, sphere, time warp, moire, water):
// only columns 1..W-1 of rows 1..H-1 are filled; row 0 and column 0 keep zero entries and so
// show the source pixel (0, 0).
#include "core/parallel_rows.h"
#include "processing/pixel_routines.h"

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

// Fills a table from map(point) -> {nx, ny} under the rule.
template <typename Map>
TDisplacementTable BuildPolarTable(int width, int height, bool smooth, const TAxisRule &rule,
                                   Map map) {
  TDisplacementTable table = TDisplacementTable::Create(width, height, smooth);
  const int cx = width / 2, cy = height / 2;
  auto entry = [&](double v, int own, int size, float &f, int32_t &i) {
    // A value a rounding error away from a whole number is that number (r * sin(theta) of a
    // pixel straight below the centre is its row offset, not one less).
    if (const double whole = std::nearbyint(v); std::abs(v - whole) < kWholeTolerance)
      v = whole;
    if (v > 0 && v < size - rule.Margin) {
      f = static_cast<float>(v);
      i = static_cast<int32_t>(rule.Round ? std::nearbyint(v) : std::trunc(v));
    } else {
      f = rule.KeepOwn ? float(own) : 0.0f;
      i = rule.KeepOwn ? own : 0;
    }
  };
  ParallelRows(height, [&](int begin, int end) {
    for (int y = std::max(begin, 1); y < end; ++y)
      for (int x = 1; x < width; ++x) {
        const auto [nx, ny] = map(TPolarPoint{x, y, double(x - cx), double(y - cy)});
        const size_t i = table.Index(x, y);
        float fx, fy;
        int32_t ix, iy;
        entry(nx, x, width, fx, ix);
        entry(ny, y, height, fy, iy);
        if (smooth) {
          table.FX[i] = fx;
          table.FY[i] = fy;
        } else {
          table.X[i] = ix;
          table.Y[i] = iy;
        }
      }
  });
  return table;
}

} // namespace tessella
