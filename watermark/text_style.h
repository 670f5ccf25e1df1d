#pragma once
// The style a text is drawn with: the fields the text renderer takes. A text element's style
// (watermark_item.h) is this style plus the alphas of its colours; an element's alphas, angle,
// opacity and scale are applied around the renderer.
#include "core/base/color_text.h"
#include "core/raster/font_style.h"

#include <QString>

namespace tessella {

struct TWaterMarkText;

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
  // The widths are floats: fitting a text to a relative size scales them with the font. An
  // element keeps whole pixels in them, as the file and the window take them.
  float OutlineW = 0;
  float OutlineA = 1.0f;
  TColor Shadow = kColorNone;
  float ShadowW = 0;
  float ShadowA = 1.0f;

  // The part of a text element's style that the renderer draws with.
  static TTextStyle FromElement(const TWaterMarkText &element);

  bool operator==(const TTextStyle &) const = default;
};

} // namespace tessella
