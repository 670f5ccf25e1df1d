#pragma once
// Moving metadata between images. EXIF is looked at only on images whose raw format may carry
// it: JPEG, TIFF, PNG, WebP, HEIF, camera raw files and the in-memory bitmap (images that were
// cloned or drawn).
#include "core/raster/gp_image.h"

namespace tessella {

bool MayCarryExif(TRawFormat format);

// Removes every metadata item of the image: EXIF, ICC profile, XMP and IPTC.
void StripMetadata(const IGPImage &image);

// Sets all of the source's metadata on the destination: its EXIF items (in the source's order,
// replacing items of the same tag), its other EXIF entries, ICC profile, XMP packet and IPTC
// data. Nothing happens when either is missing or both are one image.
void CopyMetadata(const TGPImage &source, TGPImage &destination);
void CopyMetadata(const IGPImage &source, const IGPImage &destination);

} // namespace tessella
