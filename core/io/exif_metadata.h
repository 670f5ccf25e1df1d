#pragma once
// The adapter to the metadata library: reads EXIF, XMP, IPTC and the ICC colour profile of an
// encoded file into an image's property items, and writes them into encoded output. Failures
// of the library come out as ETessellaError.
#include "core/raster/gp_image.h"

#include <QByteArray>
#include <QString>
#include <mutex>

namespace tessella {

// The library keeps process-wide state (the XMP toolkit, its namespace registry, its log level)
// and is not safe to use from several threads at once: two workers writing metadata together
// failed now and then. Every use holds the lock this returns, taken before any of the
// library's objects is made, so that they are gone before it is released. The first call sets
// the state up.
using TMetadataLibraryLock = std::unique_lock<std::recursive_mutex>;
[[nodiscard]] TMetadataLibraryLock UseMetadataLibrary();

// Fills the image's property items, extra EXIF entries, ICC profile, XMP packet and IPTC data
// from an encoded JPEG or TIFF file. Raises ETessellaError when the metadata cannot be read.
void ReadMetadata(const QByteArray &encoded, TGPImage &image);

// Whether an image type of the metadata library is one a photo comes in (JPEG, TIFF and the
// raw formats built on it, PNG, WebP, HEIF/AVIF). Only these readers are given outside files:
// others, such as the video readers, can loop for minutes on a damaged file.
bool IsPhotoContainer(int libraryImageType);

// The lens the maker's notes name, as the metadata library reads them; empty when they name
// none. For photos whose EXIF has no LensModel.
QString MakerNoteLensName(const TGPImage &image);

// Whether the image has anything that WriteMetadata would write.
bool HasMetadata(const TGPImage &image);

// Returns the encoded JPEG or PNG file with the image's metadata written into it; the pixel
// data is copied as it is, never decoded. Raises ETessellaError when the library fails.
QByteArray WriteMetadata(const QByteArray &encoded, const TGPImage &image);

// The image's EXIF entries as a bare EXIF block (TIFF header first), as WebP and HEIF files
// store it; empty when the image has none.
QByteArray ExifBlock(const TGPImage &image);
// Fills the image's EXIF items from such a block. Raises ETessellaError when it is damaged.
void ReadExifBlock(const QByteArray &block, TGPImage &image);

// The XMP packet without its location (GPS) properties; the packet as it was when it has none.
QByteArray XmpWithoutLocation(const QByteArray &packet);

} // namespace tessella
