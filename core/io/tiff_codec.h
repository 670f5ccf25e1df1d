#pragma once
// TIFF files through libtiff, straight from and into memory: the first page of 8- and 16-bit
// RGB, RGBA and greyscale files is decoded here, and photos are written as 8-bit RGB(A).
#include "core/raster/gp_image.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

namespace tessella {

// The first page as 32-bit ARGB with its colour profile, as stored (not yet turned upright);
// nothing when the file's layout is one this reader leaves to the general reader (palette,
// CMYK, YCbCr, separate planes, other depths). Raises EGPError naming the file for damaged
// files and absurd sizes, checked before the pixels are allocated.
std::optional<IGPImage> DecodeTiff(const QByteArray &bytes, const QString &name);

// The image as an 8-bit RGB TIFF (RGBA when any pixel is not opaque), compressed losslessly,
// with its EXIF, XMP, IPTC and ICC profile.
QByteArray EncodeTiff(const TGPImage &image);

} // namespace tessella
