// Rotate Image: turns the picture clockwise about its centre onto a canvas that holds the
// whole turned picture, or only the largest centred rectangle that lies inside it.
#include "processing/basic/basic_items.h"
#include "processing/basic/basic_redraw.h"
#include "processing/param_keys.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessella {

namespace {

// The bounding box of the turned image, from its corners about the centre, each coordinate
// truncated.
QSize TurnedBoundingBox(int w, int h, const QTransform &rotation) {
  const int e = w / 2, f = h / 2;
  const QPoint corners[4] = {{e, f}, {-e, f}, {-e, -f}, {e, -f}};
  double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
  for (const QPoint &c : corners) {
    const double x = std::trunc(c.x() * rotation.m11() + c.y() * rotation.m12());
    const double y = std::trunc(c.x() * rotation.m21() + c.y() * rotation.m22());
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  // A picture narrower than two pixels keeps one pixel rather than vanishing.
  return {std::max(1, int(std::trunc(maxX - minX))), std::max(1, int(std::trunc(maxY - minY)))};
}

// The largest centred rectangle that lies wholly inside the turned image. When the shorter
// side is too short for the rectangle to touch all four turned sides, two corners touch the
// long sides; otherwise each corner touches a side.
QSize LargestInnerRectangle(int w, int h, double angle) {
  const double radians = angle * std::numbers::pi / 180.0;
  const double sinA = std::abs(std::sin(radians)), cosA = std::abs(std::cos(radians));
  const bool wide = w >= h;
  const double longSide = wide ? w : h, shortSide = wide ? h : w;
  double width, height;
  if (shortSide <= 2.0 * sinA * cosA * longSide || std::abs(sinA - cosA) < 1e-10) {
    const double half = 0.5 * shortSide;
    width = wide ? half / sinA : half / cosA;
    height = wide ? half / cosA : half / sinA;
  } else {
    const double cos2A = cosA * cosA - sinA * sinA;
    width = (w * cosA - h * sinA) / cos2A;
    height = (h * cosA - w * sinA) / cos2A;
  }
  return {std::max(1, int(std::trunc(width))), std::max(1, int(std::trunc(height)))};
}

constexpr TParamKey pExtend{TrNoop("Extend")};

} // namespace

TImageProcessRotate::TImageProcessRotate(QObject *AOwner) : TImageProcessBasicBase(AOwner) {
  DeclareItem(kName, {FloatParam(pAngle, 0, -180, 180), BoolParam(pExtend, true)});
}

void TImageProcessRotate::Execute() {
  if (!FSource)
    return;
  const double angle = ParamFloat(pAngle);
  const int w = FSource->Width(), h = FSource->Height();
  const QTransform rotation = QTransform()
                                  .translate(w / 2.0, h / 2.0)
                                  .rotate(angle)
                                  .translate(-w / 2.0, -h / 2.0);
  const QSize size = ParamBool(pExtend) ? TurnedBoundingBox(w, h, rotation)
                                        : LargestInnerRectangle(w, h, angle);
  // No turn onto a canvas of the same size draws every pixel where it was.
  if (angle == 0 && size == QSize(w, h)) {
    FDest = BasicCopy(*FSource);
    return;
  }
  const QImage &source = FSource->Pixels();
  FDest = BasicRedraw(*FSource, size.width(), size.height(), true, [&](QPainter &painter) {
    const double cx = size.width() / 2.0, cy = size.height() / 2.0;
    painter.setTransform(QTransform().translate(cx, cy).rotate(angle).translate(-cx, -cy));
    painter.drawImage(QRectF((size.width() - w) / 2.0, (size.height() - h) / 2.0, w, h), source);
  });
}

} // namespace tessella
