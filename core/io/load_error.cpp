/*
 * Every load failure goes through FailLoad, so all of them share one form and carry a status.
 * Before pixels are allocated, a picture is refused if a side is zero or less, then if it is past
 * the size limits, and finally if the memory claim turns it down.
 */
#include "core/io/load_error.h"

#include "core/base/translate.h"
#include "core/raster/gp_image.h"
#include "core/raster/memory_budget.h"

namespace tessella {

namespace {

constexpr int64_t kMegabyte = 1000 * 1000;

// Rounds up to whole megabytes of 1,000,000 bytes: 1,500,001 bytes reads as 2 MB.
QString InMegabytes(int64_t bytes) { return QString::number((bytes + kMegabyte - 1) / kMegabyte); }

} // namespace

void FailLoad(const QString &name, const QString &reason, TGPStatus status) {
  RaiseGPError(status, Tr("cannot load \"%1\": %2").arg(name, reason).toStdString());
}

void CheckImageSize(const QString &name, int64_t width, int64_t height) {
  if (width <= 0 || height <= 0)
    FailLoad(name, Tr("image size %1 x %2 has no pixels").arg(width).arg(height));
  if (!IsAcceptableImageSize(width, height))
    FailLoad(name, Tr("image size %1 x %2 is too large (at most %3 pixels, %4 on a side)")
                       .arg(width)
                       .arg(height)
                       .arg(MaxImagePixels())
                       .arg(kMaxImageSide),
             TGPStatus::ValueOverflow);
}

void AdmitDecodedSize(const QString &name, int64_t width, int64_t height, int64_t bytesPerPixel) {
  CheckImageSize(name, width, height);
  // For example, 6000 x 4000 at 4 bytes per pixel claims 96,000,000 bytes, reported as 96 MB.
  const int64_t bytes = width * height * bytesPerPixel;
  // A refused claim raises OutOfMemory, unlike the ValueOverflow for a picture past the size
  // limits.
  if (!ClaimDecodedMemory(bytes))
    FailLoad(name, Tr("image size %1 x %2 needs %3 MB decoded, more than the memory limit of %4 MB")
                       .arg(width)
                       .arg(height)
                       .arg(InMegabytes(bytes), InMegabytes(OpenClaimLimit())),
             TGPStatus::OutOfMemory);
}

} // namespace tessella
