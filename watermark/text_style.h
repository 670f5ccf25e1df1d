#pragma once
// The styling handed to the text renderer, filled from a text element for each drawing: only the
// fields the renderer draws with (an element's alphas, angle, opacity and scale are applied around it).
#include "core/base/color_text.h"
#include "watermark/watermark_item.h"

#include <QString>

namespace tessella {

struct TTextStyle {
  QString Family;
  int Size = 12; // em size in pixels
  TGPFontStyle Style = 0;
  TColor FG = 0;
  TColor BG = kColorNone;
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

  // The style of a text element. The element keeps whole pixels for the widths, as the file and
  // the window take them; here they are floats, since fitting a text to a relative size scales
  // them with the font.
  static TTextStyle FromElement(const TWaterMarkText &element);

  bool operator==(const TTextStyle &) const = default;
};

} // namespace tessella
