#pragma once
// Resizing a picture with a Lanczos-3 filter. The filter is separable (each column down, then
// each row across) and antialiased: when it shrinks, its lobes are widened by the reduction so
// that every source pixel contributes and fine detail averages out instead of folding back as
// moiré. Pixels are filtered premultiplied, so transparent parts lend no colour to their
// neighbours.
#include "core/raster/gp_image.h"
#include "core/raster/resize_rule.h"

#include <QImage>
#include <QSize>

namespace tessella {

// The picture resampled to the given size (each side from 1 up). 32-bit pictures keep their
// format (ARGB32, ARGB32 premultiplied or RGB32); any other is taken as ARGB32. The same size
// gives the picture itself. The result's pixels are claimed from the memory budget of the claim
// open on this thread, and its rows are split over the pixel threads. Raises EGPError for a size
// the program refuses or one the budget cannot hold.
QImage ResampleImage(const QImage &source, QSize size);

// The image at the size the rule makes of it (ResizedSize), resampled as above, with its raw
// format, metadata and colour profile; the image itself when the rule leaves its size. The image
// given is not changed.
IGPImage ResizedImage(const IGPImage &image, const TResizeRule &rule);

} // namespace tessella
