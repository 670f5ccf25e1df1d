#include "core/raster/opacity.h"

#include "core/raster/argb_rows.h"

#include <cstdint>

namespace tessella {

bool IsOpaque(const QImage &pixels) {
  if (!pixels.hasAlphaChannel())
    return true;
  const TConstArgbRows rows(pixels);
  const int width = pixels.width(); // a call in the loop's test would be made for every pixel
  for (int y = 0; y < pixels.height(); ++y) {
    const uint32_t *line = rows[y];
    uint32_t all = 0xFF000000u; // one test per row lets the loop vectorise
    for (int x = 0; x < width; ++x)
      all &= line[x];
    if (all < 0xFF000000u)
      return false;
  }
  return true;
}

} // namespace tessella
