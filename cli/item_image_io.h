#pragma once
// Reading the input picture and writing the PNG result of the item and chain verbs.
#include "core/raster/gp_image.h"

#include <QString>

namespace tessella::cli {

// Loads an image file as a 32-bit ARGB memory bitmap; raises ETessellaError when it cannot.
IGPImage LoadInputImage(const QString &path);

// Writes the image as PNG; raises ETessellaError when it cannot.
void SavePng(const IGPImage &image, const QString &path);

} // namespace tessella::cli
