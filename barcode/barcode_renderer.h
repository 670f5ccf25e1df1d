#pragma once
// Turns a bar pattern into a bitmap, draws the human-readable label, and stamps a barcode onto
// another image.
#include "barcode/barcode_types.h"

namespace tessella {

// The W x H bitmap (LocRect's size) of the request's bar pattern inside a margin of
// FrameWidth, with the label when IncludeLabel is set. Raises EGENERATE_IMAGE-1 for an empty
// pattern and EGENERATE_IMAGE-2/-3 when a module would be narrower than a pixel.
IGPImage RenderBars(const TBarCodeParams1D &params);

// A copy of the bitmap with RawData written in a band at the label position.
IGPImage DrawBarcodeLabel(const IGPImage &bitmap, const TBarCodeParams1D &params);

// ITF-14: a copy of the bitmap with RawData centred below the bars and the lower bearer
// redrawn above it.
IGPImage DrawItf14Label(const IGPImage &bitmap, const TBarCodeParams1D &params);

// With a target: a copy of it with the barcode drawn into LocRect, or the target itself when
// no barcode results. Without one: the bare barcode, or nullptr.
IGPImage DrawBarcodeOn(const IGPImage &target, const TBarCodeParams1D &params);

// Pixel columns [First, Last) of a bar from left over width: both edges rounded to the nearest
// pixel (halves up), so bars of one width cover the same number of columns.
struct TColumnSpan {
  int First, Last;
};
TColumnSpan PixelColumns(double left, double width);

} // namespace tessella
