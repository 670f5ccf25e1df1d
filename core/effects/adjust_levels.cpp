// Levels: a tone curve through black at the shadow, white at the highlight and a gamma for the
// middle tones.
#include "core/effects/adjust_effects.h"
#include "core/raster/channel_lut.h"

#include <cmath>

namespace tessella {

void ApplyLevels(QImage &image, const TLevelsParams &params) {
  CheckEffectRange("highlight", params.Highlight, 0, 100);
  CheckEffectRange("midtone", params.Midtone, -100, 100);
  CheckEffectRange("shadow", params.Shadow, 0, 100);
  const double high = params.Highlight / 100.0 * 255.0;
  const double low = params.Shadow / 100.0 * 255.0;
  const double m = params.Midtone / 100.0;
  // Positive midtones lighten (exponent down to 1/2), negative darken (up to 2).
  const double exponent = m >= 0 ? 1.0 / (1.0 + m) : 1.0 - m;
  const TChannelLut lut = MakeChannelLut([&](int v) {
    if (v >= high)
      return 255.0;
    if (v <= low)
      return 0.0;
    return 255.0 * std::pow((v - low) / (high - low), exponent);
  });
  ApplyChannelLuts(image, lut, lut, lut);
}

} // namespace tessella
