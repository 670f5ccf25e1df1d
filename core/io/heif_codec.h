#pragma once
// HEIF files (HEIC from phones, AVIF) through libheif: decoding the primary picture upright with
// its EXIF, XMP and ICC profile, and encoding AVIF or HEIC with them.
#include "core/raster/gp_image.h"

#include <QByteArray>
#include <QString>

namespace tessella {

bool IsHeifStream(const QByteArray &bytes);

// The primary picture, already turned by the file's own rotation and mirror, with its metadata
// (orientation tag reset to 1). Raises EGPError naming the file for damaged or absurd files.
IGPImage DecodeHeif(const QByteArray &bytes, const QString &name);

// The primary picture's metadata as DecodeHeif gives it, without decoding the picture.
IGPImage HeifMetadata(const QByteArray &bytes, const QString &name);

enum class THeifCodec { Avif, Hevc };

// Whether libheif on this machine has an HEVC encoder.
bool HeifCanEncodeHevc();

// Encodes at quality 1..100 with the image's EXIF, XMP and ICC profile.
QByteArray EncodeHeif(const TGPImage &image, int quality, THeifCodec codec);

} // namespace tessella
