#pragma once
// Reading image files into images: JPEG through libjpeg-turbo, the other formats through Qt's
// readers, metadata through the metadata adapter. The whole file is read into memory first, so
// a later save may replace the very file that was read.
#include "core/raster/gp_image.h"
#include "core/raster/resize_rule.h"

#include <QByteArray>
#include <QString>
#include <functional>

namespace tessella {

// The image in the file, or an empty pointer when the file does not exist. Raises EGPError
// naming the file when it is empty, truncated, not a decodable image or of an absurd size
// (checked before anything large is allocated).
IGPImage LoadImageFile(const QString &path);

// Called with a JPEG's metadata (no pixels yet) before its pixels are decoded.
using TMetadataReady = std::function<void(const TGPImage &metadata)>;

// What AutoOrient makes of LoadImageFile's image, in one pass: a JPEG is decoded straight into
// its upright buffer. With a rule that will reduce the upright photo to at most half its size,
// the picture may come smaller, though never smaller than the rule's size: a JPEG decoded at
// the smallest M/8 scale that covers it, a camera raw file at half size (or from its embedded
// preview when that covers it and raw files are read by their previews), an HEIF file from a
// stored thumbnail that covers it. Orientation, metadata and colour profile are those of the
// full decode.
IGPImage LoadUprightImageFile(const QString &path, const TMetadataReady &metadataReady = {},
                              const TResizeRule &shrinkFor = {});

// The same for a small view (a list thumbnail): an HEIF file gives its stored thumbnail and a
// camera raw file its embedded preview, whatever their size, when they have them.
IGPImage LoadUprightForSmallView(const QString &path);

// The file's metadata as the upright load would give it, without its pixels (an empty pixel
// buffer): what naming an output needs, at the cost of reading the file and its headers only.
// An empty pointer when the file does not exist; raises EGPError naming the file when it is
// empty, unreadable or not of an image format.
IGPImage LoadImageMetadata(const QString &path);

// The same as LoadImageFile from bytes that the caller keeps owning.
IGPImage LoadImageStream(const QByteArray &bytes);

// A 32-bit ARGB memory bitmap whose alpha is the fourth byte of each pixel of a 32-bit bitmap,
// with the source's metadata. A fourth byte that is zero in every pixel means the file did not
// use it, and the result is opaque rather than invisible.
IGPImage ExpandAlphaChannel(const IGPImage &bitmap);

} // namespace tessella
