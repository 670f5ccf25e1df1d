#include "core/io/image_metadata.h"

namespace tessella {

bool MayCarryExif(TRawFormat format) {
  return format == TRawFormat::Jpeg || format == TRawFormat::Tiff || format == TRawFormat::MemoryBmp ||
         format == TRawFormat::Webp || format == TRawFormat::Heif || format == TRawFormat::CameraRaw;
}

void StripMetadata(const IGPImage &image) {
  if (image)
    image->RemoveAllMetadata();
}

void CopyMetadata(const IGPImage &source, const IGPImage &destination) {
  if (!source || !destination || source == destination || !MayCarryExif(source->RawFormat) ||
      !MayCarryExif(destination->RawFormat) || source->PropertyItems.empty())
    return;
  for (const TPropertyItem &item : source->PropertyItems)
    destination->SetPropertyItem(item);
  destination->ExtraExifItems = source->ExtraExifItems;
  if (!source->IccProfile.isEmpty())
    destination->IccProfile = source->IccProfile;
  if (!source->XmpPacket.isEmpty())
    destination->XmpPacket = source->XmpPacket;
  if (!source->IptcData.isEmpty())
    destination->IptcData = source->IptcData;
}

} // namespace tessella
