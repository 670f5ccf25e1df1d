/*
 * Turns a placement given relative to a photo edge into pixel margins, offsets, gaps and scale,
 * and resizes a text style so its rendering reaches a target width.
 */
#include "watermark/relative_size.h"

#include "core/base/rounding.h"
#include "core/raster/gp_image.h"

#include <algorithm>
#include <cmath>

namespace tessella {

namespace {

constexpr int kMaxFontSize = 16384;
constexpr double kMaxPixels = 1e6; // margins and offsets beyond any photo

// The percent of the edge is rounded half to even: 2.5 % of 4000 gives 100. A non-finite result
// becomes 0, and any other is clamped to ±1e6.
int PercentOf(float percent, double edge) {
  const double pixels = RoundHalfEven(double(percent) * edge / 100);
  return std::isfinite(pixels) ? int(std::clamp(pixels, -kMaxPixels, kMaxPixels)) : 0;
}

} // namespace

double UnitEdge(TSizeUnit unit, QSize photo) {
  switch (unit) {
  case suWidth: return photo.width();
  case suShortEdge: return std::min(photo.width(), photo.height());
  case suLongEdge: return std::max(photo.width(), photo.height());
  case suPixels: break;
  }
  // Pixel units have no edge, so their relative width is 0 and the scale is left as it was.
  return 0;
}

double RelativeWidth(const TWaterMarkPlacement &p, QSize photo) {
  const double width = double(p.RelSize) * UnitEdge(p.SizeUnit, photo) / 100;
  return std::isfinite(width) && width > 0 ? width : 0;
}

TWaterMarkPlacement PixelPlacement(const TWaterMarkPlacement &p, QSize photo, double elementWidth) {
  if (p.SizeUnit == suPixels)
    return p;
  const double edge = UnitEdge(p.SizeUnit, photo);
  TWaterMarkPlacement out = p;
  out.HMargin = PercentOf(p.RelHMargin, edge);
  out.VMargin = PercentOf(p.RelVMargin, edge);
  out.HOffset = PercentOf(p.RelHOffset, edge);
  out.VOffset = PercentOf(p.RelVOffset, edge);
  out.TileHGap = std::max(0, PercentOf(p.RelTileHGap, edge));
  out.TileVGap = std::max(0, PercentOf(p.RelTileVGap, edge));
  const double target = RelativeWidth(p, photo);
  if (target > 0 && elementWidth > 0)
    out.Scale = float(double(p.Scale) * target / elementWidth);
  return out;
}

TTextStyle StyleForWidth(const TTextStyle &style, double renderedWidth, double targetWidth) {
  if (!(renderedWidth > 0) || !(targetWidth > 0) || style.Size <= 0)
    return style;
  // The text is never made wider than a bitmap can be.
  const double wanted = style.Size * std::min(targetWidth, double(kMaxImageSide) / 2) / renderedWidth;
  TTextStyle sized = style;
  sized.Size = int(std::clamp(RoundHalfEven(wanted), 1.0, double(kMaxFontSize)));
  // The outline and shadow widths grow by the same ratio as the rounded size, so they keep their
  // proportion to the glyphs.
  const double grown = double(sized.Size) / style.Size;
  sized.OutlineW = float(style.OutlineW * grown);
  sized.ShadowW = float(style.ShadowW * grown);
  return sized;
}

} // namespace tessella
