#pragma once
// Colours of the program's files and dialogs. TColor is 0x00BBGGRR; kColorNone (0x1FFFFFFF)
// means no colour; values with the top bit set are system colours, resolved to RGB through a
// fixed table of default system colours wherever a colour is converted.
#include "core/raster/drawing.h"

#include <QString>
#include <cstdint>

namespace tessella {

using TColor = int32_t;
constexpr TColor kColorNone = 0x1FFFFFFF;
constexpr TColor kColorDefault = 0x20000000;

// The colour with system colours replaced by their RGB value.
TColor ColorToRGB(TColor color);

// An opaque (or the given alpha) platform colour from a TColor.
TGPColor ColorToGP(TColor color, uint8_t alpha = 255);
// The colour (system colours resolved) as an opaque QColor.
inline QColor OpaqueQColor(TColor color) { return ToQColor(ColorToGP(color)); }

// Builds a TColor from red, green and blue.
constexpr TColor RGBToColor(uint8_t r, uint8_t g, uint8_t b) {
  return TColor(r) | (TColor(g) << 8) | (TColor(b) << 16);
}

// None gives the translated "None"; any other colour "#RRGGBB" in upper-case hexadecimal.
QString ColorToText(TColor color);

// The translated "None" or "None" (any case) give None; a standard colour name ("clRed",
// "clBtnFace") gives that colour; otherwise characters 2-3, 4-5 and 6-7 are the red, green
// and blue pairs. Text that does not form a number gives None.
TColor TextToColor(const QString &text);

// The standard colour name of a colour ("clRed"), or an empty string.
QString ColorToIdent(TColor color);

} // namespace tessella
