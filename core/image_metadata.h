#pragma once
// Moving metadata between images. EXIF is looked at only on images whose raw format may carry
// it: JPEG, TIFF and the in-memory bitmap (images that were cloned or drawn).
#include "core/gp_image.h"

namespace tessella {

class IExifStore;

bool MayCarryExif(TRawFormat format);

// Feeds the image's property items to the store when its raw format may carry EXIF. Never
// raises: a failure keeps whatever was captured before it.
void CaptureExif(const IGPImage &image, IExifStore *store);

// Removes every metadata item of the image: EXIF, ICC profile, XMP and IPTC.
void StripMetadata(const IGPImage &image);

// Sets the source's metadata on the destination, item by item in the source's order, when both
// raw formats may carry EXIF and the source has property items.
void CopyMetadata(const IGPImage &source, const IGPImage &destination);

} // namespace tessella
