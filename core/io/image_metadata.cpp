/*
 * Decides which raw formats may carry EXIF, and clears or copies an image's metadata; the pointer
 * overloads skip missing images and forward to the reference forms.
 */
#include "core/io/image_metadata.h"

namespace tessella {

bool MayCarryExif(TRawFormat format) {
  return format == TRawFormat::Jpeg || format == TRawFormat::Tiff || format == TRawFormat::Png ||
         format == TRawFormat::MemoryBmp || format == TRawFormat::Webp || format == TRawFormat::Heif ||
         format == TRawFormat::CameraRaw;
}

void StripMetadata(const IGPImage &image) {
  if (image)
    image->RemoveAllMetadata();
}

void CopyMetadata(const TGPImage &source, TGPImage &destination) {
  // Copying an image onto itself returns at once, since assigning its fields to themselves would
  // change nothing.
  if (&source == &destination)
    return;
  // Items are set one by one, so the destination's other tags stay; the remaining fields are
  // replaced whole.
  for (const TPropertyItem &item : source.PropertyItems)
    destination.SetPropertyItem(item);
  destination.ExtraExifItems = source.ExtraExifItems;
  destination.IccProfile = source.IccProfile;
  destination.XmpPacket = source.XmpPacket;
  destination.IptcData = source.IptcData;
  destination.C2pa = source.C2pa;
}

void CopyMetadata(const IGPImage &source, const IGPImage &destination) {
  if (source && destination)
    CopyMetadata(*source, *destination);
}

} // namespace tessella
