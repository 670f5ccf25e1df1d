#pragma once
// The adjustment effects of the raster platform, applied in place to a whole 32-bit ARGB
// bitmap. Each takes its parameter record with the platform's ranges; a value outside its range
// raises EGPError with InvalidParameter and leaves the image untouched.
#include <QImage>

namespace tessella {

// Radius 0..255 pixels: each pixel spreads over that many pixels in every direction. With
// ExpandEdge the image fades at its edges as if transparent pixels lay outside; without, the
// border pixels repeat.
struct TBlurParams {
  float Radius = 0;
  bool ExpandEdge = false;
};
void ApplyBlur(QImage &image, const TBlurParams &params);

// Unsharp mask: radius 0..255 of the blur it subtracts, amount 0..100 percent of the
// difference added back.
struct TSharpenParams {
  float Radius = 0;
  float Amount = 0;
};
void ApplySharpen(QImage &image, const TSharpenParams &params);

// Brightness -255..255 is added to each channel; contrast -100..100 stretches (positive) or
// flattens (negative, -100 gives flat grey) the values around the middle.
struct TBrightnessContrastParams {
  int BrightnessLevel = 0;
  int ContrastLevel = 0;
};
void ApplyBrightnessContrast(QImage &image, const TBrightnessContrastParams &params);

// Highlight 0..100: inputs at or above that percentage become white; shadow 0..100: inputs at
// or below become black; midtone -100..100 lightens (positive) or darkens the middle tones.
struct TLevelsParams {
  int Highlight = 100;
  int Midtone = 0;
  int Shadow = 0;
};
void ApplyLevels(QImage &image, const TLevelsParams &params);

// Hue -180..180 degrees turns every hue; saturation -100..100 percent (-100 gives grey);
// lightness -100..100 percent (-100 black, 100 white).
struct THueSaturationLightnessParams {
  int HueLevel = 0;
  int SaturationLevel = 0;
  int LightnessLevel = 0;
};
void ApplyHueSaturationLightness(QImage &image, const THueSaturationLightnessParams &params);

// Hue -180..180 degrees of the tint colour; amount -100..100 percent, negative toward the
// opposite hue. The luminance of the pixels stays.
struct TTintParams {
  int Hue = 0;
  int Amount = 0;
};
void ApplyTint(QImage &image, const TTintParams &params);

// Each -100..100: positive adds red, green or blue, negative adds cyan, magenta or yellow.
struct TColorBalanceParams {
  int CyanRed = 0;
  int MagentaGreen = 0;
  int YellowBlue = 0;
};
void ApplyColorBalance(QImage &image, const TColorBalanceParams &params);

} // namespace tessella
