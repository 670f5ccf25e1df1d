#include "watermark/text_style.h"

namespace tessella {

TTextStyle TTextStyle::FromElement(const TWaterMarkText &e) {
  TTextStyle s;
  s.Family = e.Family;
  s.Size = e.Size;
  s.Style = e.Style;
  s.FG = e.FG;
  s.BG = e.BG;
  s.Glow = e.Glow;
  s.Warp = e.Warp;
  s.Gradient = e.Gradient;
  s.GradientA = e.GradientA;
  s.GradientM = e.GradientM;
  s.Outline = e.Outline;
  s.OutlineW = static_cast<float>(e.OutlineW);
  s.OutlineA = e.OutlineA;
  s.Shadow = e.Shadow;
  s.ShadowW = static_cast<float>(e.ShadowW);
  s.ShadowA = e.ShadowA;
  return s;
}

} // namespace tessella
