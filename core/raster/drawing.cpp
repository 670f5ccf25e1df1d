/*
 * Wraps QPainter work the program needs: render hints, images drawn through a colour matrix,
 * angled gradient and offset texture brushes, perspective-warped paths, and fonts checked against
 * the installed families. DrawImageWithMatrix picks the cheapest of three routes: a direct draw
 * for an identity matrix, a painter opacity fade for a pure alpha scale, or else a copy of the
 * source area passed through ApplyColorMatrix. FlattenPath turns curves into lines by recursive
 * halving and feeds WarpPath, which maps the lines through a quad-to-quad perspective transform.
 */
#include "core/raster/drawing.h"

#include "core/base/errors.h"

#include <QFontDatabase>
#include <QLinearGradient>
#include <QPolygon>
#include <QTransform>
#include <cmath>
#include <numbers>

namespace tessella {

void SetHighQuality(QPainter &painter) {
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
}

void DrawImageWithMatrix(QPainter &painter, const QRectF &target, const QImage &source,
                         const QRectF &sourceRect, const TColorMatrix &matrix) {
  if (matrix.IsIdentity()) {
    painter.drawImage(target, source, sourceRect);
    return;
  }
  // Only M[3][3] may differ from the identity, and it is not negative, so the matrix just scales
  // alpha; a negative factor goes through the copy below.
  if (matrix.M[3][3] >= 0 && [&] {
        TColorMatrix rest = matrix;
        rest.M[3][3] = 1.0f;
        return rest.IsIdentity();
      }()) {
    // A pure opacity matrix: let the painter fade the image without a copy.
    const qreal old = painter.opacity();
    painter.setOpacity(old * matrix.M[3][3]);
    painter.drawImage(target, source, sourceRect);
    painter.setOpacity(old);
    return;
  }
  // toAlignedRect is the smallest whole-pixel rectangle around the source area, so only that part
  // is copied. The source rectangle is then shifted into the copy: for example, sourceRect (10.5,
  // 3.25, 20×10) gives the aligned rect (10, 3, 21×11) and (0.5, 0.25, 20×10) within it.
  QImage part = source.copy(sourceRect.toAlignedRect());
  ApplyColorMatrix(part, matrix);
  painter.drawImage(target, part, QRectF(sourceRect.topLeft() - sourceRect.toAlignedRect().topLeft(),
                                         sourceRect.size()));
}

QBrush MakeLinearGradientBrush(const QRectF &rect, TGPColor color1, TGPColor color2,
                               double angleDegrees) {
  const double rad = angleDegrees * std::numbers::pi / 180.0;
  const QPointF dir(std::cos(rad), std::sin(rad));
  // The gradient spans the projection of the rectangle onto its direction.
  const double half = (rect.width() * std::abs(dir.x()) + rect.height() * std::abs(dir.y())) / 2.0;
  const QPointF c = rect.center();
  QLinearGradient gradient(c - dir * half, c + dir * half);
  gradient.setColorAt(0.0, ToQColor(color1));
  gradient.setColorAt(1.0, ToQColor(color2));
  // Inside the rectangle the ramp runs once from color1 to color2; only points beyond the end
  // corners see it repeat.
  gradient.setSpread(QGradient::RepeatSpread);
  return QBrush(gradient);
}

QBrush MakeTextureBrush(const QImage &texture, double dx, double dy) {
  QBrush brush(texture);
  brush.setTransform(QTransform::fromTranslate(dx, dy));
  return brush;
}

namespace {

// Splits the cubic at t = 0.5 (de Casteljau) until both control points lie within flatness of the
// chord, appending only each piece's end point, since the caller already holds p0.
void FlattenCubic(const QPointF &p0, const QPointF &p1, const QPointF &p2, const QPointF &p3,
                  double flatness, QPolygonF &out, int depth = 0) {
  // Distance of the control points from the chord bounds the deviation of the curve.
  const QPointF d = p3 - p0;
  const double len = std::hypot(d.x(), d.y());
  auto dist = [&](const QPointF &p) {
    if (len < 1e-12)
      return std::hypot(p.x() - p0.x(), p.y() - p0.y());
    return std::abs((p.x() - p0.x()) * d.y() - (p.y() - p0.y()) * d.x()) / len;
  };
  // The depth cap bounds the output at 2^16 points per curve, even when flatness is zero or not a
  // number.
  if (depth >= 16 || std::max(dist(p1), dist(p2)) <= flatness) {
    out << p3;
    return;
  }
  const QPointF p01 = (p0 + p1) / 2, p12 = (p1 + p2) / 2, p23 = (p2 + p3) / 2;
  const QPointF p012 = (p01 + p12) / 2, p123 = (p12 + p23) / 2, mid = (p012 + p123) / 2;
  FlattenCubic(p0, p01, p012, mid, flatness, out, depth + 1);
  FlattenCubic(mid, p123, p23, p3, flatness, out, depth + 1);
}

} // namespace

QList<QPolygonF> FlattenPath(const QPainterPath &path, double flatness) {
  QList<QPolygonF> figures;
  QPolygonF current;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    // Each move starts a new polygon; one left with a single point (a lone move) is dropped.
    if (e.isMoveTo()) {
      if (current.size() > 1)
        figures << current;
      current = QPolygonF() << QPointF(e.x, e.y);
    } else if (e.isLineTo()) {
      current << QPointF(e.x, e.y);
    } else if (e.isCurveTo()) {
      // A curve with no earlier point starts from the origin.
      const QPointF p0 = current.isEmpty() ? QPointF() : current.last();
      const QPointF c1(e.x, e.y);
      const QPointF c2(path.elementAt(i + 1).x, path.elementAt(i + 1).y);
      const QPointF p3(path.elementAt(i + 2).x, path.elementAt(i + 2).y);
      FlattenCubic(p0, c1, c2, p3, flatness, current);
      // Skips the two data elements that carried the second control point and the end point.
      i += 2;
    }
  }
  if (current.size() > 1)
    figures << current;
  return figures;
}

QPainterPath WarpPath(const QPainterPath &path, const QRectF &sourceRect, const TWarpQuad &quad,
                      double flatness) {
  // The source corners run clockwise, so the quad's lower-right (index 3) must come before its
  // lower-left (index 2).
  const QPolygonF from = QPolygonF() << sourceRect.topLeft() << sourceRect.topRight()
                                     << sourceRect.bottomRight() << sourceRect.bottomLeft();
  // The quad is given upper-left, upper-right, lower-left, lower-right.
  const QPolygonF to = QPolygonF() << quad[0] << quad[1] << quad[3] << quad[2];
  QTransform perspective;
  QPainterPath warped;
  warped.setFillRule(path.fillRule());
  // A degenerate quad yields an empty path that still carries the fill rule.
  if (!QTransform::quadToQuad(from, to, perspective))
    return warped;
  for (const QPolygonF &figure : FlattenPath(path, flatness)) {
    QPolygonF mapped = perspective.map(figure);
    warped.addPolygon(mapped);
    // A polygon whose last point equals its first is closed again, so a stroke joins it instead of
    // leaving two caps.
    if (figure.isClosed())
      warped.closeSubpath();
  }
  return warped;
}

bool FontFamilyExists(const QString &family) { return QFontDatabase::hasFamily(family); }

QFont MakeFont(const QString &family, double size, TFontUnit unit, TGPFontStyle styleBits) {
  if (!FontFamilyExists(family))
    RaiseGPError(TGPStatus::FontFamilyNotFound, family.toStdString());
  QFont font(family);
  // Pixel sizes are rounded to whole pixels and kept at least 1: 12.6 gives 13 and 0.3 gives 1.
  // Point sizes keep their fraction.
  if (unit == TFontUnit::Pixel)
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  else
    font.setPointSizeF(size);
  ApplyFontStyle(font, styleBits);
  return font;
}

} // namespace tessella
