/*
 * Builds 256-entry byte tables from a function and maps each pixel's red, green and blue through
 * them, with alpha untouched; it also checks effect parameters against a range.
 */
#include "core/raster/channel_lut.h"

#include "core/base/errors.h"
#include "core/raster/parallel_rows.h"

#include <algorithm>
#include <cmath>

namespace tessella {

TChannelLut MakeChannelLut(const std::function<double(int value)> &fn) {
  TChannelLut lut{};
  // For a function v*1.2, the value 200 maps to 240, while 220 gives 264, which is clamped to 255.
  for (int v = 0; v < 256; ++v)
    lut[static_cast<size_t>(v)] =
        static_cast<uint8_t>(std::clamp(std::lround(fn(v)), 0L, 255L));
  return lut;
}

void ApplyChannelLuts(QImage &image, const TChannelLut &red, const TChannelLut &green,
                      const TChannelLut &blue) {
  const int width = image.width();
  // Lines are independent, as each pixel's result depends only on that pixel.
  ForEachScanLine(image, [&](uint32_t *line, int) {
    for (int x = 0; x < width; ++x) {
      const uint32_t p = line[x];
      line[x] = (p & 0xFF000000u) | (uint32_t(red[(p >> 16) & 0xFF]) << 16) |
                (uint32_t(green[(p >> 8) & 0xFF]) << 8) | blue[p & 0xFF];
    }
  });
}

void CheckEffectRange(const char *what, double value, double lo, double hi) {
  // The test is written as a negated "inside", so a NaN value, for which every comparison is
  // false, is refused too.
  if (!(value >= lo && value <= hi))
    RaiseGPError(TGPStatus::InvalidParameter,
                 std::string(what) + " " + std::to_string(value) + " outside " +
                     std::to_string(lo) + ".." + std::to_string(hi));
}

} // namespace tessella
