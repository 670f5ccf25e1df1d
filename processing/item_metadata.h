#pragma once
// The metadata of an item's result: every item, whatever it redraws, keeps the photo's metadata.
#include "core/raster/gp_image.h"

namespace tessella {

// Gives the target all of the source's metadata (EXIF, IPTC, XMP, ICC profile) in place of its
// own, the orientation set to upright: the result's pixels are what is to be shown.
void CopyItemMetadata(const TGPImage &source, TGPImage &target);

} // namespace tessella
