/*
 * Strips a TGPImage's metadata as a TMetadataChoice asks, in order: EXIF, IPTC and XMP (keeping
 * authorship when asked), then C2PA, then location. Items go from PropertyItems and ExtraExifItems
 * alike.
 */
#include "core/io/metadata_choice.h"

#include "core/io/exif_metadata.h"
#include "core/io/rights_metadata.h"

#include <algorithm>

namespace tessella {

namespace {

constexpr uint32_t kArtistTag = 0x013B;
constexpr uint32_t kCopyrightTag = 0x8298;
constexpr uint32_t kGpsPointerTag = 0x8825;

bool IsLocation(const TPropertyItem &item) {
  // Items without an Exiv key are recognised by tag number alone.
  return item.ExivKey.rfind("Exif.GPSInfo.", 0) == 0 || item.ExivKey == "Exif.Image.GPSTag" ||
         (item.ExivKey.empty() && item.Id == kGpsPointerTag);
}

bool IsAuthorship(const TPropertyItem &item) {
  return (item.Id == kArtistTag || item.Id == kCopyrightTag) &&
         (item.ExivKey.empty() || item.ExivKey.rfind("Exif.Image.", 0) == 0);
}

template <typename Pred> void RemoveItems(TGPImage &image, Pred remove) {
  for (auto *items : {&image.PropertyItems, &image.ExtraExifItems})
    items->erase(std::remove_if(items->begin(), items->end(), remove), items->end());
}

} // namespace

void ApplyMetadataChoice(TGPImage &image, const TMetadataChoice &choice) {
  if (!choice.KeepExif) {
    if (choice.KeepCopyright) {
      RemoveItems(image, [](const TPropertyItem &item) { return !IsAuthorship(item); });
      KeepOnlyRights(image);
    } else {
      RemoveItems(image, [](const TPropertyItem &) { return true; });
      image.XmpPacket.clear();
      image.IptcData.clear();
    }
  }
  if (!choice.KeepC2pa)
    image.C2pa = {};
  // Stripping runs after the EXIF choice, so it also cleans the items and the XMP that were kept.
  if (choice.StripGps) {
    RemoveItems(image, IsLocation);
    image.XmpPacket = XmpWithoutLocation(image.XmpPacket);
  }
}

} // namespace tessella
