// Brightness and contrast: the brightness is added, then the values are stretched or
// flattened around the middle grey.
#include "core/effects/adjust_effects.h"
#include "core/raster/channel_lut.h"

#include <algorithm>

namespace tessella {

void ApplyBrightnessContrast(QImage &image, const TBrightnessContrastParams &params) {
  CheckEffectRange("brightness", params.BrightnessLevel, -255, 255);
  CheckEffectRange("contrast", params.ContrastLevel, -100, 100);
  if (params.BrightnessLevel == 0 && params.ContrastLevel == 0)
    return;
  const double c = params.ContrastLevel;
  // 100 gives a factor of 200, a threshold at the middle; -100 a factor of 0, flat grey.
  const double factor = c >= 0 ? 100.0 / std::max(100.0 - c, 0.5) : (100.0 + c) / 100.0;
  const TChannelLut lut = MakeChannelLut(
      [&](int v) { return (v + params.BrightnessLevel - 127.5) * factor + 127.5; });
  ApplyChannelLuts(image, lut, lut, lut);
}

} // namespace tessella
