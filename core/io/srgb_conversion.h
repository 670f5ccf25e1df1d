#pragma once
// Converting a photo to sRGB for the web: browsers and viewers that ignore embedded profiles
// show sRGB, so a photo in a wider space (Display P3, Adobe RGB) looks dull there unless its
// pixels are converted.
#include "core/raster/gp_image.h"

namespace tessella {

// Converts the pixels from the image's embedded RGB profile to sRGB (perceptual intent) and
// embeds the sRGB profile in its place. An image without a profile is taken as sRGB already and
// left alone, and so is one whose profile cannot be read or does not describe RGB.
void ConvertToSrgb(TGPImage &image);

} // namespace tessella
