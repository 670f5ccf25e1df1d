/*
 * Recolours a picture toward a colour by converting that colour to hue, saturation and lightness
 * and running fixed adjustment steps. Each step works on a fresh ARGB32 copy that keeps the
 * metadata. A colour whose saturation rounds to 0 greys the picture and then shifts its lightness.
 * Any other colour tints the picture with the hue, then adjusts saturation and lightness.
 */
#include "watermark/tint_to_color.h"

#include "core/base/rounding.h"
#include "core/effects/adjust_effects.h"
#include "core/io/image_metadata.h"
#include "core/raster/color_matrix.h"

#include <algorithm>

namespace tessella {

namespace {

struct THsl {
  double H = 0, S = 0, L = 0; // each 0..1
};

THsl ColorToHsl(TColor color) {
  const uint32_t c = uint32_t(ColorToRGB(color));
  // Red is taken from the low byte and blue from bits 16 to 23.
  const double r = (c & 0xFF) / 255.0, g = ((c >> 8) & 0xFF) / 255.0, b = ((c >> 16) & 0xFF) / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b}), d = max - min;
  THsl hsl;
  hsl.L = (max + min) / 2;
  if (d == 0)
    return hsl;
  // The saturation divides the spread by 1 - |2L - 1|. Because d is above zero here, L lies
  // strictly between 0 and 1, so the divisor is positive.
  hsl.S = d / (1 - std::abs(2 * hsl.L - 1));
  // The hue is counted in sixths. Pure green (r 0, g 1, b 0) gives h = 0 / 1 + 2 = 2, so H = 2/6,
  // which is 120 degrees.
  double h = max == r ? (g - b) / d : max == g ? (b - r) / d + 2 : (r - g) / d + 4;
  hsl.H = (h < 0 ? h + 6 : h) / 6;
  return hsl;
}

// Each step works on a fresh copy that keeps the picture's metadata.
IGPImage FreshCopy(const IGPImage &image) {
  IGPImage copy = CreateBitmap(image->Width(), image->Height());
  QImage pixels = image->Pixels().convertToFormat(QImage::Format_ARGB32);
  pixels.detach();
  copy->SetPixels(std::move(pixels));
  CopyMetadata(image, copy);
  return copy;
}

TColorMatrix GrayMatrix() {
  TColorMatrix m = TColorMatrix::Identity();
  const float weights[3] = {0.299f, 0.587f, 0.114f};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      m.M[row][col] = weights[row];
  return m;
}

} // namespace

IGPImage TintToColor(const IGPImage &image, TColor color) {
  if (color == kColorNone || !image || image->IsEmpty())
    return image;
  const THsl hsl = ColorToHsl(color);
  int hue = static_cast<int>(RoundToInt(360 * hsl.H));
  // Hues above 180 degrees become negative: 300 becomes -60.
  if (hue > 180)
    hue -= 360;
  const int sat = std::min(100, static_cast<int>(RoundToInt(100 * hsl.S)));
  const int light = static_cast<int>(RoundToInt(100 * hsl.L));

  IGPImage step = FreshCopy(image);
  if (sat == 0) {
    step->EditPixels([&](QImage &pixels) { ApplyColorMatrix(pixels, GrayMatrix()); });
    step = FreshCopy(step);
    step->EditPixels([&](QImage &pixels) { ApplyHueSaturationLightness(pixels, {0, 0, light - 50}); });
    return step;
  }
  // The tint strength follows lightness below 50: light 30 gives 60, and 50 or more gives 100.
  step->EditPixels([&](QImage &pixels) { ApplyTint(pixels, {hue, light < 50 ? 2 * light : 100}); });
  step = FreshCopy(step);
  // Scales the lightness shift by 0.618: light 80 gives 30 * 0.618 = 18.54, about 19.
  int lightness = static_cast<int>(RoundToInt((light - 50) * 0.618));
  if (hue > 30 && light >= 50 && sat == 100)
    lightness += 25;
  step->EditPixels([&](QImage &pixels) {
    // Saturation 100 adds the full 100. A lower saturation s lowers it by 100 - s, so 40 gives
    // -60.
    ApplyHueSaturationLightness(pixels, {0, sat == 100 ? 100 : sat - 100, lightness});
  });
  return step;
}

} // namespace tessella
