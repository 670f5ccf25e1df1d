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

} // namespace

std::vector<QPainterPath> ColumnGroups(const QPainterPath &path, const QTransform &transform) {
  std::vector<TFigure> figures;
  for (QPainterPath &figure : Figures(path)) {
    // The control points bound the curves, so the columns are never too narrow.
    const QRectF box = transform.mapRect(figure.controlPointRect());
    figures.push_back({std::move(figure), std::floor(box.left()) - 1, std::ceil(box.right()) + 1});
  }
  std::stable_sort(figures.begin(), figures.end(),
                   [](const TFigure &a, const TFigure &b) { return a.Left < b.Left; });

  std::vector<QPainterPath> groups;
  double groupRight = 0;
  for (const TFigure &figure : figures) {
    if (groups.empty() || figure.Left > groupRight) {
      groups.emplace_back();
      groups.back().setFillRule(path.fillRule());
      groupRight = figure.Right;
    }
    groups.back().addPath(figure.Path);
    groupRight = std::max(groupRight, figure.Right);
  }
  return groups;
}

void FillPathByColumns(QPainter &painter, const QPainterPath &path, const QBrush &brush) {
  for (const QPainterPath &group : ColumnGroups(path, painter.transform()))
    painter.fillPath(group, brush);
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
