#pragma once
// Capturing a photo's EXIF into the store that macros read.
#include "core/raster/gp_image.h"

namespace tessella {

class IExifStore;

// Feeds the image's property items to the store when its raw format may carry EXIF. Never
// raises: a failure keeps whatever was captured before it.
void CaptureExif(const IGPImage &image, IExifStore *store);

} // namespace tessella
