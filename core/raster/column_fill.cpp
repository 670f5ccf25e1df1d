#include "core/raster/column_fill.h"

#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>

namespace tessella {

namespace {

struct TFigure {
  QPainterPath Path;
  double Left = 0, Right = 0; // device columns touched, margin included
};

std::vector<QPainterPath> Figures(const QPainterPath &path) {
  std::vector<QPainterPath> figures;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.isMoveTo() || figures.empty()) {
      figures.emplace_back();
      figures.back().moveTo(e);
    } else if (e.isLineTo()) {
      figures.back().lineTo(e);
    } else if (e.isCurveTo()) {
      figures.back().cubicTo(e, path.elementAt(i + 1), path.elementAt(i + 2));
      i += 2;
    }
  }
  return figures;
}

// Figures whose columns meet, and the columns they span together.
struct TFigureGroup {
  std::vector<TFigure> Figures;
  double Left = 0, Right = 0;

  QPainterPath Path(Qt::FillRule rule) const {
    QPainterPath path;
    path.setFillRule(rule);
    for (const TFigure &figure : Figures)
      path.addPath(figure.Path);
    return path;
  }
};

std::vector<TFigureGroup> FigureGroups(const QPainterPath &path, const QTransform &transform) {
  std::vector<TFigure> figures;
  for (QPainterPath &figure : Figures(path)) {
    // The control points bound the curves, so the columns are never too narrow.
    const QRectF box = transform.mapRect(figure.controlPointRect());
    figures.push_back({std::move(figure), std::floor(box.left()) - 1, std::ceil(box.right()) + 1});
  }
  std::stable_sort(figures.begin(), figures.end(),
                   [](const TFigure &a, const TFigure &b) { return a.Left < b.Left; });

  std::vector<TFigureGroup> groups;
  for (TFigure &figure : figures) {
    if (groups.empty() || figure.Left > groups.back().Right)
      groups.push_back({{}, figure.Left, figure.Right});
    groups.back().Right = std::max(groups.back().Right, figure.Right);
    groups.back().Figures.push_back(std::move(figure));
  }
  return groups;
}

// A group wider than this is filled band by band, each band clipped to its own columns.
constexpr int kBandWidth = 256;

// Touching figures (letters with an outline, a line of W's) make one group as wide as the
// line. Each band of device columns is filled with the figures that reach into it, clipped to
// it: a closed figure outside a band's columns adds nothing to its pixels, so the bands give
// the pixels of one fill, with few edges on each scan line. Only a plain move keeps a band's
// clip on whole pixels.
void FillInBands(QPainter &painter, const TFigureGroup &group, Qt::FillRule rule, QBrush brush) {
  const QTransform move = painter.transform();
  brush.setTransform(brush.transform() * move);
  painter.save();
  painter.resetTransform();
  const int height = painter.device()->height();
  for (double left = group.Left; left < group.Right; left += kBandWidth) {
    QPainterPath band;
    band.setFillRule(rule);
    for (const TFigure &figure : group.Figures)
      if (figure.Left < left + kBandWidth && figure.Right > left)
        band.addPath(move.map(figure.Path));
    painter.save();
    painter.setClipRect(QRect(int(left), 0, kBandWidth, height), Qt::IntersectClip);
    painter.fillPath(band, brush);
    painter.restore();
  }
  painter.restore();
}

} // namespace

std::vector<QPainterPath> ColumnGroups(const QPainterPath &path, const QTransform &transform) {
  std::vector<QPainterPath> groups;
  for (const TFigureGroup &group : FigureGroups(path, transform))
    groups.push_back(group.Path(path.fillRule()));
  return groups;
}

void FillPathByColumns(QPainter &painter, const QPainterPath &path, const QBrush &brush) {
  const bool bandsStayOnPixels = painter.transform().type() <= QTransform::TxTranslate;
  for (const TFigureGroup &group : FigureGroups(path, painter.transform())) {
    if (bandsStayOnPixels && group.Right - group.Left > kBandWidth)
      FillInBands(painter, group, path.fillRule(), brush);
    else
      painter.fillPath(group.Path(path.fillRule()), brush);
  }
}

void StrokePathByColumns(QPainter &painter, const QPainterPath &path, const QPen &pen) {
  const bool plainPen = !pen.isCosmetic() && pen.style() == Qt::SolidLine;
  if (!plainPen || painter.transform().type() > QTransform::TxTranslate) {
    painter.strokePath(path, pen);
    return;
  }
  QPainterPathStroker stroker(pen);
  FillPathByColumns(painter, stroker.createStroke(path), pen.brush());
}

} // namespace tessella
