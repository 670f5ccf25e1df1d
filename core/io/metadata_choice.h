#pragma once
// What the user keeps of a photo's metadata in the output.
#include "core/raster/gp_image.h"

namespace tessella {

struct TMetadataChoice {
  bool KeepExif = true;       // false: EXIF, IPTC and XMP go; the colour profile always stays
  bool StripGps = false;      // the location goes, the rest stays
  bool KeepCopyright = false; // copyright and artist stay even when the rest of EXIF goes
};

// Applies the choice to the image's metadata. The ICC profile is never removed: without it the
// photo's colours would be shown wrongly.
void ApplyMetadataChoice(TGPImage &image, const TMetadataChoice &choice);

} // namespace tessella
