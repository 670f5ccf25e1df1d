#pragma once
// WebP files through libwebp: decoding with the EXIF, XMP and ICC chunks, and encoding lossy
// or lossless with them.
#include "core/raster/gp_image.h"

#include <QByteArray>
#include <QString>

namespace tessella {

bool IsWebpStream(const QByteArray &bytes);

// The picture (the first frame of an animation is refused) with its metadata, as stored: not
// yet turned upright. Raises EGPError naming the file for damaged or absurd files.
IGPImage DecodeWebp(const QByteArray &bytes, const QString &name);

// Lossy at quality 1..100, or lossless; the image's EXIF, XMP and ICC profile go along.
QByteArray EncodeWebp(const TGPImage &image, int quality, bool lossless);

} // namespace tessella
