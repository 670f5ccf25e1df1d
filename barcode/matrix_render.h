#pragma once
// Draws a two-dimensional symbol (DataMatrix, QR code): square modules of a whole number of
// pixels, as large as the request's rectangle allows, inside a margin of FrameWidth.
#include "barcode/barcode_types.h"

#include <functional>

namespace tessella {

// dark(row, column) tells a dark module. A rectangle too small for the symbol gives an empty
// frame, not an error.
IGPImage RenderModuleMatrix(const TBarCodeParams1D &params, int rows, int cols,
                            const std::function<bool(int, int)> &dark);

} // namespace tessella
