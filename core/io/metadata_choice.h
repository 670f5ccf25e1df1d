#pragma once
// What the user keeps of a photo's metadata in the output.
#include "core/raster/gp_image.h"

namespace tessella {

struct TMetadataChoice {
  bool KeepExif = true;       // false: EXIF, IPTC and XMP go; the colour profile always stays
  bool StripGps = false;      // the location goes, the rest stays
  bool KeepCopyright = false; // copyright and artist (and the IPTC and XMP rights) stay even
                              // when the rest of the metadata goes
  bool KeepC2pa = false;      // a C2PA manifest store stays, though it no longer matches
};

// Applies the choice to the image's metadata. The ICC profile is never removed: without it the
// photo's colours would be shown wrongly.
void ApplyMetadataChoice(TGPImage &image, const TMetadataChoice &choice);

} // namespace tessella
