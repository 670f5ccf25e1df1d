#pragma once
// Reading the input picture and writing the result of the item and chain verbs, in the format
// the output's extension names.
#include "core/io/image_format.h"
#include "core/raster/gp_image.h"

#include <QString>

namespace tessella::cli {

// Loads an image file as a 32-bit ARGB memory bitmap; raises ETessellaError when it cannot.
IGPImage LoadInputImage(const QString &path);

// The format of an output path's extension (.png, .jpg, .jpeg, .webp, .tif, ..., any case) that
// this machine writes; raises ECliUsage for any other.
IGPImageFormat FormatOfPath(const QString &path);

// Writes the image in the format of the path's extension; raises ETessellaError when it cannot.
void SaveResult(const IGPImage &image, const QString &path);

} // namespace tessella::cli
