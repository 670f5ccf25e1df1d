// Extend Canvas: a larger (or, with negative widths, smaller) canvas in the canvas colour with
// the picture at the left and top widths, an inner edge just around the picture and an outer
// edge along the canvas border.
#include "processing/basic/basic_items.h"
#include "processing/basic/basic_redraw.h"

#include "core/base/errors.h"
#include "core/raster/drawing.h"

#include <QPainterPath>
#include <algorithm>

namespace tessella {

namespace {

// Edge colours draw opaque; no colour draws white.
QColor EdgeColor(TColor color) {
  return ToQColor(color == kColorNone ? MakeGPColor(255, 255, 255, 255) : ColorToGP(color));
}

// The outline of a rectangle by an inset pen of the given width: the band of that width just
// inside the rectangle, corners included.
void DrawEdge(QPainter &painter, const QRectF &rect, int width, TColor color) {
  QPainterPath band;
  band.setFillRule(Qt::OddEvenFill);
  band.addRect(rect);
  if (const QRectF inside = rect.adjusted(width, width, -width, -width); inside.isValid())
    band.addRect(inside);
  painter.fillPath(band, EdgeColor(color));
}

constexpr TParamKey pTop{TrNoop("TopWidth")}, pBottom{TrNoop("BottomWidth")},
    pLeft{TrNoop("LeftWidth")}, pRight{TrNoop("RightWidth")}, pInnerWidth{TrNoop("InnerEdgeWidth")},
    pOuterWidth{TrNoop("OuterEdgeWidth")}, pCanvas{TrNoop("CanvasColor")},
    pInnerColor{TrNoop("InnerEdgeColor")}, pOuterColor{TrNoop("OuterEdgeColor")};

} // namespace

TImageProcessExtend::TImageProcessExtend(QObject *AOwner) : TImageProcessBasicBase(AOwner) {
  DeclareItem(kName, {IntParam(pTop, 0, -500, 500), IntParam(pBottom, 0, -500, 500),
                      IntParam(pLeft, 0, -500, 500), IntParam(pRight, 0, -500, 500),
                      IntParam(pInnerWidth, 0, 0, 500), IntParam(pOuterWidth, 0, 0, 500),
                      ColorParam(pCanvas, RGBToColor(255, 255, 255)),
                      ColorParam(pInnerColor, RGBToColor(0, 0, 0)),
                      ColorParam(pOuterColor, RGBToColor(0, 0, 0))});
}

void TImageProcessExtend::Execute() {
  if (!FSource)
    return;
  const int64_t top = ParamInt(pTop), bottom = ParamInt(pBottom), left = ParamInt(pLeft),
                right = ParamInt(pRight), inner = ParamInt(pInnerWidth),
                outer = ParamInt(pOuterWidth);
  const int w = FSource->Width(), h = FSource->Height();
  // Negative widths shrink the canvas, to one pixel a side at the least.
  const int64_t newWidth = std::max<int64_t>(1, int64_t(w) + left + right);
  const int64_t newHeight = std::max<int64_t>(1, int64_t(h) + top + bottom);
  if (!IsAcceptableImageSize(newWidth, newHeight))
    RaiseGPError(TGPStatus::InvalidParameter, "canvas " + std::to_string(newWidth) + " x " +
                                                  std::to_string(newHeight));
  const TColor canvas = ParamColor(pCanvas);
  const QImage &source = FSource->Pixels();
  FDest = BasicRedraw(*FSource, int(newWidth), int(newHeight), true, [&](QPainter &painter) {
    if (canvas != kColorNone)
      painter.fillRect(QRect(0, 0, int(newWidth), int(newHeight)), ToQColor(ColorToGP(canvas)));
    if (inner > 0)
      DrawEdge(painter, QRectF(left - inner, top - inner, w + 2 * inner, h + 2 * inner),
               int(inner), ParamColor(pInnerColor));
    if (outer > 0)
      DrawEdge(painter, QRectF(0, 0, newWidth, newHeight), int(outer), ParamColor(pOuterColor));
    painter.drawImage(QRectF(left, top, w, h), source);
  });
}

} // namespace tessella
