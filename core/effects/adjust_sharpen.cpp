// Sharpen as an unsharp mask: the difference between the image and its blur, scaled by the
// amount, is added back to every colour channel; alpha stays.
#include "core/effects/adjust_effects.h"
#include "core/raster/argb_rows.h"
#include "core/raster/channel_lut.h"
#include "core/raster/parallel_rows.h"

#include <algorithm>

namespace tessella {

void ApplySharpen(QImage &image, const TSharpenParams &params) {
  CheckEffectRange("sharpen radius", params.Radius, 0, 255);
  CheckEffectRange("sharpen amount", params.Amount, 0, 100);
  if (params.Amount == 0 || image.isNull())
    return;
  QImage blurred = image.copy();
  ApplyBlur(blurred, {params.Radius, false});
  const int amount = static_cast<int>(params.Amount * 256.0f / 100.0f + 0.5f);
  const int width = image.width();
  const TConstArgbRows blurredRows(blurred);
  ForEachScanLine(image, [&](uint32_t *line, int y) {
    const uint32_t *soft = blurredRows[y];
    for (int x = 0; x < width; ++x) {
      const uint32_t p = line[x], q = soft[x];
      uint32_t out = p & 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        const int v = int((p >> shift) & 0xFF), s = int((q >> shift) & 0xFF);
        const int sharp = v + (((v - s) * amount) >> 8);
        out |= uint32_t(std::clamp(sharp, 0, 255)) << shift;
      }
      line[x] = out;
    }
  });
}

} // namespace tessella
