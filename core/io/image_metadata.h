#pragma once
// Moving metadata between images. EXIF is looked at only on images whose raw format may carry
// it: JPEG, TIFF, WebP, HEIF, camera raw files and the in-memory bitmap (images that were
// cloned or drawn).
#include "core/raster/gp_image.h"

namespace tessella {

bool MayCarryExif(TRawFormat format);

// Removes every metadata item of the image: EXIF, ICC profile, XMP and IPTC.
void StripMetadata(const IGPImage &image);

// Sets the source's metadata on the destination, item by item in the source's order, when both
// raw formats may carry EXIF and the source has property items.
void CopyMetadata(const IGPImage &source, const IGPImage &destination);

} // namespace tessella
