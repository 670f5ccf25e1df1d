/*
 * Guards the moves of metadata between images by raw format: EXIF is captured or copied only for
 * JPEG, TIFF and in-memory bitmaps. CaptureExif swallows any exception from the store.
 * CopyMetadata sets the property items one by one, replaces the extra EXIF items as a whole, and
 * copies ICC, XMP and IPTC only when the source has them.
 */
#include "core/image_metadata.h"

#include "macros/exif_store.h"

namespace tessella {

bool MayCarryExif(TRawFormat format) {
  return format == TRawFormat::Jpeg || format == TRawFormat::Tiff ||
         format == TRawFormat::MemoryBmp;
}

void CaptureExif(const IGPImage &image, IExifStore *store) {
  if (!store || !image || !MayCarryExif(image->RawFormat))
    return;
  try {
    store->SetExif(image);
  } catch (...) {
    // Capture is best effort: what was captured so far stays.
  }
}

void StripMetadata(const IGPImage &image) {
  if (image)
    image->RemoveAllMetadata();
}

void CopyMetadata(const IGPImage &source, const IGPImage &destination) {
  // Copying an image onto itself is skipped.
  if (!source || !destination || source == destination || !MayCarryExif(source->RawFormat) ||
      !MayCarryExif(destination->RawFormat) || source->PropertyItems.empty())
    return;
  for (const TPropertyItem &item : source->PropertyItems)
    destination->SetPropertyItem(item);
  destination->ExtraExifItems = source->ExtraExifItems;
  // An empty source block leaves the destination's own block in place.
  if (!source->IccProfile.isEmpty())
    destination->IccProfile = source->IccProfile;
  if (!source->XmpPacket.isEmpty())
    destination->XmpPacket = source->XmpPacket;
  if (!source->IptcData.isEmpty())
    destination->IptcData = source->IptcData;
}

} // namespace tessella
