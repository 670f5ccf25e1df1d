#pragma once
// The checkerboard that shows through transparent pixels: 6 × 6 squares, grey (B0B0B0) where
// column and row have the same parity, white elsewhere.
#include <QPainter>

namespace tessella::app {

// Paints the squares over area, counted from origin.
void PaintCheckerboard(QPainter &painter, const QRect &area, QPoint origin);

} // namespace tessella::app
