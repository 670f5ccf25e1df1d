/*
 * TGPImage keeps its pixels in ARGB32 or RGB32: the constructor, SetPixels and EditPixels all end
 * in KeepArgbFormat. Its metadata is plain vectors and byte arrays; property items are found by a
 * linear search on the id. A process-wide atomic pixel limit, set through SetMaxImagePixels,
 * decides through IsAcceptableImageSize which sizes CreateBitmap accepts.
 */
#include "core/raster/gp_image.h"

#include "core/base/errors.h"
#include "core/raster/pixel_buffer.h"

#include <QTransform>
#include <atomic>
#include <algorithm>

namespace tessella {

TGPImage::TGPImage(QImage pixels, TRawFormat rawFormat) : RawFormat(rawFormat), FPixels(std::move(pixels)) {
  KeepArgbFormat();
}

void TGPImage::SetPixels(QImage pixels) {
  FPixels = std::move(pixels);
  KeepArgbFormat();
}

void TGPImage::KeepArgbFormat() {
  const QImage::Format format = FPixels.format();
  // A null image stays null; RGB32 is kept because it has the same bytes as ARGB32 with alpha
  // fixed at 0xFF.
  if (!FPixels.isNull() && format != QImage::Format_ARGB32 && format != QImage::Format_RGB32)
    FPixels.convertTo(QImage::Format_ARGB32);
}

IGPImage TGPImage::Clone() const {
  // The pixels are shared until either side writes to them (QImage copies on write).
  return std::make_shared<TGPImage>(*this);
}

std::vector<uint32_t> TGPImage::PropertyIdList() const {
  std::vector<uint32_t> ids;
  ids.reserve(PropertyItems.size());
  for (const TPropertyItem &item : PropertyItems)
    ids.push_back(item.Id);
  return ids;
}

const TPropertyItem *TGPImage::GetPropertyItem(uint32_t id) const {
  auto it = std::find_if(PropertyItems.begin(), PropertyItems.end(),
                         [id](const TPropertyItem &p) { return p.Id == id; });
  // The pointer points into PropertyItems, and an append by a later SetPropertyItem can move the
  // vector's storage.
  return it == PropertyItems.end() ? nullptr : &*it;
}

void TGPImage::SetPropertyItem(const TPropertyItem &item) {
  for (TPropertyItem &p : PropertyItems) {
    if (p.Id == item.Id) {
      // A replacement without a key keeps the stored item's key. With duplicate ids, only the
      // first match is replaced.
      std::string key = item.ExivKey.empty() ? p.ExivKey : item.ExivKey;
      p = item;
      p.ExivKey = std::move(key);
      return;
    }
  }
  PropertyItems.push_back(item);
}

void TGPImage::RemoveAllMetadata() {
  PropertyItems.clear();
  ExtraExifItems.clear();
  IccProfile.clear();
  XmpPacket.clear();
  IptcData.clear();
  C2pa = {};
}

namespace {
std::atomic<int64_t> gMaxImagePixels{kMaxImagePixels};
}

int64_t MaxImagePixels() { return gMaxImagePixels.load(std::memory_order_relaxed); }

void SetMaxImagePixels(int64_t pixels) {
  // Out-of-range values are clamped, not refused: 0 becomes 1, and 2^30 becomes 2^28.
  gMaxImagePixels.store(std::clamp<int64_t>(pixels, 1, kMaxImagePixels), std::memory_order_relaxed);
}

bool IsAcceptableImageSize(int64_t width, int64_t height) {
  // The side limits come first, so the product stays far below the int64 range; a 65535×65535
  // image still fails the pixel limit.
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= MaxImagePixels();
}

IGPImage CreateBitmap(int width, int height) {
  if (!IsAcceptableImageSize(width, height))
    RaiseGPError(TGPStatus::InvalidParameter,
                 "bitmap size " + std::to_string(width) + " x " + std::to_string(height));
  return std::make_shared<TGPImage>(NewArgbImage(width, height), TRawFormat::MemoryBmp);
}

IGPImage MakeImage(const QImage &pixels, TRawFormat rawFormat) {
  // RGB32 is converted too here, unlike in SetPixels, so the result always has ARGB32 pixels.
  QImage argb = pixels.format() == QImage::Format_ARGB32
                    ? pixels
                    : pixels.convertToFormat(QImage::Format_ARGB32);
  return std::make_shared<TGPImage>(std::move(argb), rawFormat);
}

} // namespace tessella
