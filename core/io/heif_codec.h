#pragma once
// HEIF files (HEIC from phones, AVIF) through libheif: decoding the primary picture upright with
// its EXIF, XMP and ICC profile, and encoding AVIF or HEIC with them.
#include "core/raster/gp_image.h"
#include "core/raster/resize_rule.h"

#include <QByteArray>
#include <QString>

namespace tessella {

bool IsHeifStream(const QByteArray &bytes);

// Which picture of the file: the primary one, or for a small view its stored thumbnail (phones
// store one), the primary one when there is none.
enum class THeifPicture { Primary, ThumbnailIfAny };

// The picture, already turned by the file's own rotation and mirror, with the primary picture's
// metadata (orientation tag reset to 1). With a rule that reduces the picture to at most half
// its size, a stored thumbnail showing the whole picture is taken instead when it covers the
// rule's size (the smallest such). Raises EGPError naming the file for damaged or absurd files.
IGPImage DecodeHeif(const QByteArray &bytes, const QString &name, THeifPicture which = THeifPicture::Primary,
                    const TResizeRule &shrinkFor = {});

// The primary picture's metadata as DecodeHeif gives it, without decoding the picture.
IGPImage HeifMetadata(const QByteArray &bytes, const QString &name);

enum class THeifCodec { Avif, Hevc };

// Whether libheif on this machine has an HEVC encoder.
bool HeifCanEncodeHevc();

// Encodes at quality 1..100 with the image's EXIF, XMP and ICC profile.
QByteArray EncodeHeif(const TGPImage &image, int quality, THeifCodec codec);

} // namespace tessella
