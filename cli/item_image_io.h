#pragma once
// Reading the input picture and writing the result of the item and chain verbs, in the format
// the output's extension names.
#include "core/io/image_format.h"
#include "core/raster/gp_image.h"

#include <QString>
#include <functional>

namespace tessella::cli {

// Loads an image file as a 32-bit ARGB memory bitmap; raises ETessellaError when it cannot.
IGPImage LoadInputImage(const QString &path);

// Runs the work done on the picture read from the path; an error it raises names that file first
// ("PATH: ..."), as a batch names each photo's failure.
void NamingInput(const QString &path, const std::function<void()> &work);

// The format of an output path's extension (.png, .jpg, .jpeg, .webp, .tif, ..., any case) that
// this machine writes; raises ECliUsage for any other.
IGPImageFormat FormatOfPath(const QString &path);

// Writes the image in the format of the path's extension; raises ETessellaError when it cannot.
void SaveResult(const IGPImage &image, const QString &path);

} // namespace tessella::cli
