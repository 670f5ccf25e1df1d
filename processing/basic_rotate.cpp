// Rotate Image: turns the picture clockwise about its centre onto a canvas that holds the
// whole turned picture, or only the largest centred rectangle that lies inside it.
#include "processing/basic_items.h"
#include "processing/basic_redraw.h"

#include <QPainterPath>
#include <QRegion>
#include <QTransform>
#include <cmath>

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
  return {int(std::trunc(maxX - minX)), int(std::trunc(maxY - minY))};
}

// The largest centred rectangle inside the turned image: among the horizontal strips of its
// region, the one whose top-left corner mirrors into the region on all four sides and spans
// the largest area (the first strip when none does).
QSize LargestInnerRectangle(int w, int h, double angle) {
  QPainterPath path;
  path.addRect(0, 0, w, h);
  path.translate(-w / 2.0, -h / 2.0);
  const QPolygonF turned = QTransform().rotate(angle).map(path).toFillPolygon();
  const QRegion region(turned.toPolygon(), Qt::WindingFill);
  QRect best;
  int64_t bestArea = 0;
  bool first = true;
  for (const QRect &strip : region) {
    if (first) {
      best = strip;
      first = false;
    }
    const int x = strip.left(), y = strip.top();
    if (x == 0 || y == 0 || !region.contains(QPoint(x, y)) || !region.contains(QPoint(x, -y)) ||
        !region.contains(QPoint(-x, -y)) || !region.contains(QPoint(-x, y)))
      continue;
    const int64_t area = int64_t(std::abs(2 * x)) * std::abs(2 * y);
    if (area > bestArea) {
      bestArea = area;
      best = strip;
    }
  }
  return {std::abs(2 * best.left()), std::abs(2 * best.top())};
}

} // namespace

TImageProcessRotate::TImageProcessRotate(QObject *AOwner) : TImageProcessBasicBase(AOwner) {
  DeclareItem(kName, {FloatParam("Angle", 0, -180, 180), BoolParam("Extend", true)});
}

void TImageProcessRotate::Execute() {
  if (!FSource)
    return;
  const double angle = ParamFloat(0);
  const int w = FSource->Width(), h = FSource->Height();
  const QTransform rotation = QTransform()
                                  .translate(w / 2.0, h / 2.0)
                                  .rotate(angle)
                                  .translate(-w / 2.0, -h / 2.0);
  const QSize size = ParamBool(1) ? TurnedBoundingBox(w, h, rotation)
                                  : LargestInnerRectangle(w, h, angle);
  const QImage &source = FSource->Pixels;
  FDest = BasicRedraw(*FSource, size.width(), size.height(), true, [&](QPainter &painter) {
    const double cx = size.width() / 2.0, cy = size.height() / 2.0;
    painter.setTransform(QTransform().translate(cx, cy).rotate(angle).translate(-cx, -cy));
    painter.drawImage(QRectF((size.width() - w) / 2.0, (size.height() - h) / 2.0, w, h), source);
  });
}

} // namespace tessella
