/*
 * Tiles 6-pixel squares counted from origin, clipped to area, and restores the painter's state
 * afterward.
 */
#include "app/shell/checkerboard.h"

#include <cmath>
#include <cstdlib>

namespace tessella::app {

void PaintCheckerboard(QPainter &painter, const QRect &area, QPoint origin) {
  constexpr int kSquare = 6;
  const QColor grey(0xB0, 0xB0, 0xB0), white(0xFF, 0xFF, 0xFF);
  painter.save();
  painter.setClipRect(area);
  // floor keeps the first square at or before area's edge even left of origin: area.left() −
  // origin.x() = −7 gives column −2, starting 12 pixels before origin.
  const int firstColumn = int(std::floor(double(area.left() - origin.x()) / kSquare));
  const int firstRow = int(std::floor(double(area.top() - origin.y()) / kSquare));
  for (int row = firstRow; origin.y() + row * kSquare <= area.bottom(); ++row)
    for (int column = firstColumn; origin.x() + column * kSquare <= area.right(); ++column)
      painter.fillRect(origin.x() + column * kSquare, origin.y() + row * kSquare, kSquare, kSquare,
                       (std::abs(column) % 2) == (std::abs(row) % 2) ? grey : white);
  painter.restore();
}

} // namespace tessella::app
