#pragma once
// Recolouring an image element's picture to a colour, keeping its light and dark.
#include "core/base/color_text.h"
#include "core/raster/gp_image.h"

namespace tessella {

// Returns the recoloured picture (the picture itself for None).
IGPImage TintToColor(const IGPImage &image, TColor color);

} // namespace tessella
