// Colour balance: each level moves its channel by up to the full range (cyan-red moves red,
// magenta-green moves green, yellow-blue moves blue).
#include "core/effects/adjust_effects.h"
#include "core/raster/channel_lut.h"

namespace tessella {

void ApplyColorBalance(QImage &image, const TColorBalanceParams &params) {
  CheckEffectRange("cyan-red", params.CyanRed, -100, 100);
  CheckEffectRange("magenta-green", params.MagentaGreen, -100, 100);
  CheckEffectRange("yellow-blue", params.YellowBlue, -100, 100);
  if (params.CyanRed == 0 && params.MagentaGreen == 0 && params.YellowBlue == 0)
    return;
  auto shift = [](int level) {
    return MakeChannelLut([level](int v) { return v + level * 2.55; });
  };
  ApplyChannelLuts(image, shift(params.CyanRed), shift(params.MagentaGreen),
                   shift(params.YellowBlue));
}

} // namespace tessella
