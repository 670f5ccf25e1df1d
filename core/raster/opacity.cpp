#include "core/raster/opacity.h"

#include <cstdint>

namespace tessella {

bool IsOpaque(const QImage &pixels) {
  if (!pixels.hasAlphaChannel())
    return true;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto *line = reinterpret_cast<const uint32_t *>(pixels.constScanLine(y));
    uint32_t all = 0xFF000000u; // one test per row lets the loop vectorise
    for (int x = 0; x < pixels.width(); ++x)
      all &= line[x];
    if (all < 0xFF000000u)
      return false;
  }
  return true;
}

} // namespace tessella
