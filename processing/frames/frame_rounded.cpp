// Rounded Image: the picture cut to a rounded rectangle with a border along its outline. Drawn
// with source-copy compositing, so that the border (even a transparent one) replaces the pixels
// under it instead of blending with them.
#include "processing/frames/frame_items.h"

#include "core/raster/drawing.h"
#include "processing/basic/basic_redraw.h"
#include "processing/param_keys.h"

#include <QPainterPath>
#include <QPen>
#include <algorithm>

namespace tessella {

namespace {

// One corner of the outline: the box of its arc, the arc's start angle (clockwise from the x
// axis, the platform's convention) and the two lines that replace the arc for a square corner.
struct TCornerPath {
  QRectF ArcBox;
  double StartAngle;
  QPointF SquareFrom, SquareCorner, SquareTo;
};

// Appends an arc given clockwise; the painter path counts angles anticlockwise.
void AddClockwiseArc(QPainterPath &path, const QRectF &box, double start, double sweep) {
  if (path.elementCount() == 0)
    path.arcMoveTo(box, -start);
  path.arcTo(box, -start, -sweep);
}

void AddLine(QPainterPath &path, const QPointF &point) {
  if (path.elementCount() == 0)
    path.moveTo(point);
  else
    path.lineTo(point);
}

// The outline from the bottom-right corner anticlockwise round to the right side, as one open
// figure; corners not rounded are two lines meeting at the corner point.
QPainterPath RoundedOutline(int W, int H, double width, double D, const bool rounded[4]) {
  const double w = width / 2, r = D / 2;
  const QPointF TL(w, w), TR(W - w, w), BL(w, H - w), BR(W - w, H - w);
  const TCornerPath corners[] = {
      {{BR.x() - D, BR.y() - D, D, D}, 0, {BR.x(), BR.y() - r}, BR, {BR.x() - r, BR.y()}},
      {{BL.x(), BL.y() - D, D, D}, 90, {BL.x() + r, BL.y()}, BL, {BL.x(), BL.y() - r}},
      {{TL.x(), TL.y(), D, D}, 180, {TL.x(), TL.y() + r}, TL, {TL.x() + r, TL.y()}},
      {{TR.x() - D, TR.y(), D, D}, 270, {TR.x() - r, TR.y()}, TR, {TR.x(), TR.y() + r}},
  };
  QPainterPath path;
  for (int i = 0; i < 4; ++i) {
    const TCornerPath &c = corners[i];
    if (rounded[i]) {
      AddClockwiseArc(path, c.ArcBox, c.StartAngle, 90);
    } else {
      AddLine(path, c.SquareFrom);
      path.lineTo(c.SquareCorner);
      path.lineTo(c.SquareTo);
    }
  }
  path.lineTo(BR.x(), BR.y() - r);
  return path;
}

QColor OpaqueColor(TColor color) {
  return ToQColor(color == kColorNone ? MakeGPColor(255, 255, 255, 255) : ColorToGP(color));
}

constexpr TParamKey pBorderColor{TrNoop("BorderColor")}, pCanvasColor{TrNoop("CanvasColor")},
    pTopLeft{TrNoop("TopLeft")}, pTopRight{TrNoop("TopRight")}, pBottomLeft{TrNoop("BottomLeft")},
    pBottomRight{TrNoop("BottomRight")}, pTransparence{TrNoop("Transparence")};

} // namespace

TImageProcessFrameRounded::TImageProcessFrameRounded(QObject *AOwner)
    : TImageProcessFrameBase(AOwner) {
  DeclareItem(kName, {IntParam(pRadius, 10, 0, 50), IntParam(pWidth, 1, 0, 100),
                      ColorParam(pBorderColor, RGBToColor(255, 255, 255)),
                      ColorParam(pCanvasColor, kColorNone), BoolParam(pTopLeft, true),
                      BoolParam(pTopRight, true), BoolParam(pBottomLeft, true),
                      BoolParam(pBottomRight, true), BoolParam(pTransparence, true)});
}

void TImageProcessFrameRounded::Execute() {
  if (!FSource)
    return;
  const int W = FSource->Width(), H = FSource->Height();
  const double D = std::min(W, H) * double(ParamInt(pRadius)) / 50;
  if (D <= 0) {
    FDest = FSource;
    return;
  }
  const int width = ParamInt(pWidth);
  QColor border = OpaqueColor(ParamColor(pBorderColor));
  if (width == 0)
    border.setAlpha(0);
  // Twice the width centred on a line half the width inside the edge; width 0 is one pixel.
  QPen pen(border, 2.0 * width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setMiterLimit(0);
  const bool rounded[4] = {ParamBool(pBottomRight), ParamBool(pBottomLeft), ParamBool(pTopLeft),
                           ParamBool(pTopRight)};
  const QPainterPath outline = RoundedOutline(W, H, width, D, rounded);
  const bool transparent = ParamBool(pTransparence);
  const QColor canvas = OpaqueColor(ParamColor(pCanvasColor));
  FDest = BasicRedraw(*FSource, W, H, true, [&](QPainter &painter) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (!transparent)
      painter.fillRect(QRect(0, 0, W, H), canvas);
    painter.fillPath(outline, MakeTextureBrush(FSource->Pixels()));
    painter.strokePath(outline, pen);
  });
}

} // namespace tessella
