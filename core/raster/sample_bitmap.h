#pragma once
// The preview's copy of an image.
#include "core/raster/gp_image.h"

#include <QImage>

namespace tessella {

// Makes the preview bitmap the image's size, clears it to the colour 0x1FFFFFFF and draws the
// whole image over it with its alpha scaled by alphaFactor (1 draws it as it is).
void ImageToSampleBitmap(const IGPImage &image, QImage &preview, float alphaFactor);

} // namespace tessella
