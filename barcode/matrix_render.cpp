/*
 * Paints a module matrix into a new bitmap. The module side m is the smaller inner dimension of
 * the rectangle divided by the larger of rows and columns. Each dark cell becomes an m-by-m square
 * in the fore colour, offset by the frame.
 */
#include "barcode/matrix_render.h"

#include <QPainter>
#include <algorithm>

namespace tessella {

IGPImage RenderModuleMatrix(const TBarCodeParams1D &params, int rows, int cols,
                            const std::function<bool(int, int)> &dark) {
  const int f = params.FrameWidth;
  const int room = std::min(params.LocRect.Width - 2 * f, params.LocRect.Height - 2 * f);
  // For example, a 100x80 rectangle with frame 5 and a 21x21 symbol gives room 70, m 3 and a 73x73
  // bitmap. A negative room clamps m to 0.
  const int m = std::max(0, room / std::max(rows, cols));
  IGPImage bitmap = CreateBitmap(2 * f + m * cols, 2 * f + m * rows);
  // A fully transparent back colour leaves the bitmap unfilled.
  if (qAlpha(params.BackColor) != 0)
    bitmap->Fill(ToQColor(params.BackColor));
  QPainter painter(bitmap->PaintDevice());
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor fore = ToQColor(params.ForeColor);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (dark(r, c))
        painter.fillRect(f + c * m, f + r * m, m, m, fore);
  painter.end();
  return bitmap->Clone();
}

} // namespace tessella
