// Tint: every pixel moves toward the fully saturated colour of the hue by the amount, keeping
// its luminance (a negative amount moves toward the opposite hue).
#include "core/effects/adjust_effects.h"
#include "core/raster/channel_lut.h"

#include <array>
#include <cmath>

namespace tessella {

namespace {

// Red, green and blue (0..1) of the fully saturated, fully bright colour of a hue in degrees.
std::array<double, 3> HueColor(double hue) {
  const double h = std::fmod(std::fmod(hue, 360.0) + 360.0, 360.0) / 60.0;
  auto channel = [h](double n) {
    const double k = std::fmod(n + h, 6.0);
    return 1.0 - std::max(0.0, std::min({k, 4.0 - k, 1.0}));
  };
  return {channel(5), channel(3), channel(1)};
}

} // namespace

void ApplyTint(QImage &image, const TTintParams &params) {
  CheckEffectRange("hue", params.Hue, -180, 180);
  CheckEffectRange("amount", params.Amount, -100, 100);
  if (params.Amount == 0)
    return;
  const std::array<double, 3> tint = HueColor(params.Hue);
  const double luma = 0.299 * tint[0] + 0.587 * tint[1] + 0.114 * tint[2];
  auto shift = [&](int c) {
    const double offset = params.Amount / 100.0 * (tint[static_cast<size_t>(c)] - luma) * 255.0;
    return MakeChannelLut([offset](int v) { return v + offset; });
  };
  ApplyChannelLuts(image, shift(0), shift(1), shift(2));
}

} // namespace tessella
