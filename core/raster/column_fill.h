#pragma once
// Filling and stroking long paths (a line of text, its outline) in groups of figures that
// share no pixel column. The antialiasing rasterizer slows down more than linearly with the
// number of edges on a scan line; a closed figure adds nothing to the pixels outside its own
// columns, so the groups, filled one after the other, give exactly the pixels of one fill. A
// group of touching figures as wide as the line is filled in bands of columns.
#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <vector>

namespace tessella {

// The figures of a path gathered into groups whose device columns (under the transform, one
// pixel of margin on each side) do not meet, left to right; each group keeps the fill rule.
std::vector<QPainterPath> ColumnGroups(const QPainterPath &path, const QTransform &transform);

// painter.fillPath(path, brush), drawn group by group.
void FillPathByColumns(QPainter &painter, const QPainterPath &path, const QBrush &brush);

// painter.strokePath(path, pen): the pen's outline of the path filled group by group. A
// cosmetic or dashed pen, or a transform that is more than a move, strokes in one piece.
void StrokePathByColumns(QPainter &painter, const QPainterPath &path, const QPen &pen);

} // namespace tessella
