// Hue, saturation and lightness: each pixel goes to HSL, its hue turns, its saturation and
// lightness move toward their ends by the percentages, and it comes back to RGB.
#include "core/effects/adjust_effects.h"
#include "core/base/rounding.h"
#include "core/raster/channel_lut.h"
#include "core/raster/parallel_rows.h"

#include <algorithm>
#include <cmath>

namespace tessella {

namespace {

// Moves v (0..1) toward 1 for positive, toward 0 for negative percentages.
inline float Stretch(float v, float percent) {
  // Percent runs from -1 to 1: v = 0.4 with 0.5 gives 0.4 + 0.6 * 0.5 = 0.7, with -0.5 gives 0.2;
  // 1 always gives 1 and -1 always gives 0.
  return percent >= 0 ? v + (1.0f - v) * percent : v * (1.0f + percent);
}

// t arrives as h plus or minus one third with h in 0..1, so one wrap into 0..1 is enough.
inline float HueToChannel(float p, float q, float t) {
  if (t < 0)
    t += 1;
  if (t > 1)
    t -= 1;
  if (t < 1.0f / 6)
    return p + (q - p) * 6 * t;
  if (t < 0.5f)
    return q;
  if (t < 2.0f / 3)
    return p + (q - p) * (2.0f / 3 - t) * 6;
  return p;
}

uint32_t AdjustPixel(uint32_t p, float hueTurn, float saturation, float lightness) {
  const float r = ((p >> 16) & 0xFF) / 255.0f, g = ((p >> 8) & 0xFF) / 255.0f,
              b = (p & 0xFF) / 255.0f;
  // Converts to HSL: lightness is the mean of the extremes, and the hue is found in sixths from
  // the largest channel, then divided by 6.
  const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
  float l = (mx + mn) / 2, s = 0, h = 0;
  const float d = mx - mn;
  if (d > 0) {
    s = l > 0.5f ? d / (2 - mx - mn) : d / (mx + mn);
    if (mx == r)
      h = (g - b) / d + (g < b ? 6 : 0);
    else if (mx == g)
      h = (b - r) / d + 2;
    else
      h = (r - g) / d + 4;
    h /= 6;
  }
  // hueTurn lies in -0.5..0.5, so adding 1 keeps the argument positive: h = 0.9 with a turn of
  // 0.25 gives fmod(2.15, 1) = 0.15.
  h = std::fmod(h + hueTurn + 1.0f, 1.0f);
  s = Stretch(s, saturation);
  l = Stretch(l, lightness);
  float nr = l, ng = l, nb = l;
  // With zero saturation every channel equals the lightness, a grey.
  if (s > 0) {
    const float q = l < 0.5f ? l * (1 + s) : l + s - l * s;
    const float pp = 2 * l - q;
    nr = HueToChannel(pp, q, h + 1.0f / 3);
    ng = HueToChannel(pp, q, h);
    nb = HueToChannel(pp, q, h - 1.0f / 3);
  }
  // Alpha is carried over unchanged.
  return (p & 0xFF000000u) | (UnitToByte(nr) << 16) | (UnitToByte(ng) << 8) | UnitToByte(nb);
}

} // namespace

void ApplyHueSaturationLightness(QImage &image, const THueSaturationLightnessParams &params) {
  CheckEffectRange("hue", params.HueLevel, -180, 180);
  CheckEffectRange("saturation", params.SaturationLevel, -100, 100);
  CheckEffectRange("lightness", params.LightnessLevel, -100, 100);
  if (params.HueLevel == 0 && params.SaturationLevel == 0 && params.LightnessLevel == 0)
    return;
  // Degrees become fractions of a full turn: 90 gives 0.25.
  const float hueTurn = params.HueLevel / 360.0f;
  const float saturation = params.SaturationLevel / 100.0f;
  const float lightness = params.LightnessLevel / 100.0f;
  const int width = image.width();
  ForEachScanLine(image, [&](uint32_t *line, int) {
    for (int x = 0; x < width; ++x)
      line[x] = AdjustPixel(line[x], hueTurn, saturation, lightness);
  });
}

} // namespace tessella
