// Draws a DataMatrix symbol: square modules of a whole number of pixels inside the frame.
#include "barcode/datamatrix.h"
#include "barcode/matrix_render.h"

namespace tessella {

IGPImage GenerateDataMatrix(const TBarCodeParams1D &params) {
  const TDataMatrixSymbol symbol = EncodeDataMatrixSymbol(DataMatrixByteText(params.RawData));
  return RenderModuleMatrix(params, symbol.Rows, symbol.Cols,
                            [&symbol](int r, int c) { return symbol.Dark(r, c); });
}

} // namespace tessella
