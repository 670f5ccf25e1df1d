#include "app/preview/drag_placement.h"

#include "core/base/translate.h"
#include "watermark/relative_size.h"

#include <cmath>

namespace tessella::app {

namespace {

// Columns and rows of the nine anchors, in TPosType order.
enum TThird { tLow, tMiddle, tHigh };

TThird ThirdOf(double centre, double size) {
  return centre < size / 3 ? tLow : centre > 2 * size / 3 ? tHigh : tMiddle;
}

TThird Column(TPosType anchor) { return TThird(int(anchor) % 3); }
TThird Row(TPosType anchor) { return TThird(int(anchor) / 3); }

// The margin that puts a box of this size at `at` from the given side, as the placement
// measures it (the middle from the centre, the far side inwards).
double MarginFor(TThird side, double at, double box, double size, double half) {
  switch (side) {
  case tLow: return at;
  case tMiddle: return at - (half - box / 2);
  case tHigh: return size - box - at;
  }
  return 0;
}

double PixelMargin(const TWaterMarkPlacement &p, bool horizontal, QSize picture) {
  if (p.SizeUnit == suPixels)
    return horizontal ? p.HMargin : p.VMargin;
  return (horizontal ? p.RelHMargin : p.RelVMargin) * UnitEdge(p.SizeUnit, picture) / 100;
}

// Stores pixel margins in the element's unit: whole pixels, or percent to two decimals.
void StoreMargins(TWaterMarkPlacement &p, double h, double v, QSize picture) {
  if (p.SizeUnit == suPixels) {
    p.HMargin = int(std::lround(h));
    p.VMargin = int(std::lround(v));
    return;
  }
  const double edge = UnitEdge(p.SizeUnit, picture);
  if (!(edge > 0))
    return;
  p.RelHMargin = float(std::round(h / edge * 10000) / 100);
  p.RelVMargin = float(std::round(v / edge * 10000) / 100);
}

double Sign(TThird side) { return side == tHigh ? -1 : 1; }

} // namespace

TWaterMarkPlacement DraggedPlacement(const TWaterMarkPlacement &placement, const TPlacedElement &placed,
                                     QPointF moved, QSize picture) {
  TWaterMarkPlacement p = placement;
  if (p.Location == ptRandom || picture.isEmpty())
    return p;
  if (placed.Tiled || placed.Box.isEmpty()) {
    StoreMargins(p, PixelMargin(p, true, picture) + Sign(Column(p.Location)) * moved.x(),
                 PixelMargin(p, false, picture) + Sign(Row(p.Location)) * moved.y(), picture);
    return p;
  }
  const QRectF box = placed.Box.translated(moved);
  const double W = picture.width(), H = picture.height();
  const TThird column = ThirdOf(box.center().x(), W), row = ThirdOf(box.center().y(), H);
  p.Location = TPosType(int(row) * 3 + int(column));
  // The top middle anchor measures from the whole-number half of the width, as it is drawn.
  const double halfW = p.Location == ptTopMiddle ? std::floor(W / 2) : W / 2;
  StoreMargins(p, MarginFor(column, box.left(), box.width(), W, halfW),
               MarginFor(row, box.top(), box.height(), H, H / 2), picture);
  return p;
}

QString PlacementText(const TWaterMarkPlacement &p) {
  const bool pixels = p.SizeUnit == suPixels;
  const QString h = pixels ? QString::number(p.HMargin) : QString::number(double(p.RelHMargin), 'g', 6);
  const QString v = pixels ? QString::number(p.VMargin) : QString::number(double(p.RelVMargin), 'g', 6);
  const QString unit = pixels ? QStringLiteral(" px") : QStringLiteral(" %");
  return Tr("H-Margin:") + QLatin1Char(' ') + h + unit + QStringLiteral("   ") + Tr("V-Margin:") +
         QLatin1Char(' ') + v + unit;
}

} // namespace tessella::app
