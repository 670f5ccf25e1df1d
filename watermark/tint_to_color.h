#pragma once
// Recolouring an image element's picture to a colour, keeping its light and dark.
#include "core/color_text.h"
#include "core/gp_image.h"

namespace tessella {

// Returns the recoloured picture (the picture itself for None).
IGPImage TintToColor(const IGPImage &image, TColor color);

} // namespace tessella
