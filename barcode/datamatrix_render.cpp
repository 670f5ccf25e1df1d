// Draws a DataMatrix symbol: square modules of a whole number of pixels inside the frame.
#include "barcode/datamatrix.h"

#include <QPainter>
#include <algorithm>

namespace tessella {

IGPImage GenerateDataMatrix(const TBarCodeParams1D &params) {
  const TDataMatrixSymbol symbol = EncodeDataMatrixSymbol(DataMatrixByteText(params.RawData));
  const int f = params.FrameWidth;
  const int room = std::min(params.LocRect.Width - 2 * f, params.LocRect.Height - 2 * f);
  // A rectangle too small for the symbol gives an empty frame, not an error.
  const int m = std::max(0, room / std::max(symbol.Rows, symbol.Cols));
  IGPImage bitmap = CreateBitmap(2 * f + m * symbol.Cols, 2 * f + m * symbol.Rows);
  if (qAlpha(params.BackColor) != 0)
    bitmap->Pixels.fill(ToQColor(params.BackColor));
  QPainter painter(&bitmap->Pixels);
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor fore = ToQColor(params.ForeColor);
  for (int r = 0; r < symbol.Rows; ++r)
    for (int c = 0; c < symbol.Cols; ++c)
      if (symbol.Dark(r, c))
        painter.fillRect(f + c * m, f + r * m, m, m, fore);
  painter.end();
  return bitmap->Clone();
}

} // namespace tessella
