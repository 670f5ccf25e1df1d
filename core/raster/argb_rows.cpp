/*
 * Builds the row views declared in the header, refusing any image whose pixels are not 32-bit
 * ARGB.
 */
#include "core/raster/argb_rows.h"

#include "core/base/errors.h"

namespace tessella {

namespace {

void CheckArgbRows(const QImage &image) {
  // A null image passes this check and gives a view with no rows.
  if (!HasArgbRows(image))
    RaiseGPError(TGPStatus::InvalidParameter,
                 "rows of 32-bit pixels asked of an image in format " + std::to_string(int(image.format())));
}

} // namespace

bool HasArgbRows(const QImage &image) {
  const QImage::Format format = image.format();
  return image.isNull() || format == QImage::Format_ARGB32 || format == QImage::Format_RGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

TArgbRows::TArgbRows(QImage &image) {
  CheckArgbRows(image);
  // bits() detaches a shared image here, so writes made through the view never reach other copies.
  FBits = image.bits();
  FStride = image.bytesPerLine();
}

TConstArgbRows::TConstArgbRows(const QImage &image) {
  CheckArgbRows(image);
  FBits = image.constBits();
  FStride = image.bytesPerLine();
}

} // namespace tessella
