#pragma once
// The styling handed to the text renderer, filled from a text element for each drawing.
#include "core/base/color_text.h"
#include "watermark/watermark_item.h"

#include <QString>

namespace tessella {

struct TTextStyle {
  QString Family;
  int Size = 12; // em size in pixels
  TGPFontStyle Style = 0;
  TColor FG = 0;
  float FGA = 1.0f; // not used by the renderer
  TColor BG = kColorNone;
  float BGA = 0; // not used by the renderer
  bool Glow = false;
  bool Warp = false;
  TColor Gradient = kColorNone;
  int GradientM = 0;
  float GradientA = 1.0f;
  TColor Outline = kColorNone;
  float OutlineW = 0;
  float OutlineA = 1.0f;
  TColor Shadow = kColorNone;
  float ShadowW = 0;
  float ShadowA = 1.0f;
  float Angle = 0, Opaque = 1.0f, Scale = 1.0f; // not used by the renderer

  // The style of a text element (the two widths become floats).
  static TTextStyle FromElement(const TWaterMarkText &element);

  bool operator==(const TTextStyle &) const = default;
};

} // namespace tessella
