#include "core/io/load_error.h"

#include "core/base/translate.h"
#include "core/raster/gp_image.h"

namespace tessella {

void FailLoad(const QString &name, const QString &reason, TGPStatus status) {
  RaiseGPError(status, Tr("cannot load \"%1\": %2").arg(name, reason).toStdString());
}

void CheckImageSize(const QString &name, int64_t width, int64_t height) {
  if (width <= 0 || height <= 0)
    FailLoad(name, Tr("image size %1 x %2 has no pixels").arg(width).arg(height));
  if (!IsAcceptableImageSize(width, height))
    FailLoad(name, Tr("image size %1 x %2 is too large").arg(width).arg(height), TGPStatus::ValueOverflow);
}

} // namespace tessella
