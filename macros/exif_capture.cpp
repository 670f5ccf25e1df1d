#include "macros/exif_capture.h"

#include "core/io/image_metadata.h"
#include "macros/exif_store.h"

namespace tessella {

void CaptureExif(const IGPImage &image, IExifStore *store) {
  if (!store || !image || !MayCarryExif(image->RawFormat))
    return;
  try {
    store->SetExif(image);
  } catch (...) {
    // Capture is best effort: what was captured so far stays.
  }
}

} // namespace tessella
