#pragma once
// The image object of the raster platform: pixels, the format the image was decoded from, and
// its metadata property items. Images are shared and reference counted (IGPImage); Clone gives
// an independent copy (QImage's copy-on-write makes that cheap until it is written).
#include "core/raster/argb_rows.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessella {

// The encoded format an image came from (MayCarryExif says which of them carry EXIF).
enum class TRawFormat { MemoryBmp, Bmp, Jpeg, Png, Tiff, Gif, Webp, Heif, CameraRaw, Unknown };

// EXIF value types of a property item.
enum TPropertyType : uint16_t {
  ptyByte = 1,
  ptyASCII = 2,
  ptyShort = 3,
  ptyLong = 4,
  ptyRational = 5,
  ptySByte = 6,
  ptyUndefined = 7,
  ptySShort = 8,
  ptySLong = 9,
  ptySRational = 10,
  ptyFloat = 11,
  ptyDouble = 12,
};

// One metadata property: EXIF tag number, type, count of values and the raw value bytes
// (little-endian). ExivKey remembers the metadata key it came from (such as
// "Exif.Photo.FNumber") so that saving writes it back to the same place.
struct TPropertyItem {
  uint32_t Id = 0;
  uint16_t Type = ptyUndefined;
  uint32_t Count = 0;
  QByteArray Value;
  std::string ExivKey;
};

// A C2PA manifest store (Content Credentials) that a file carried: its JUMBF bytes and, from a
// JPEG, its APP11 segments as they stood, so that a store kept on purpose is written back byte
// for byte.
struct TC2paStore {
  QByteArray Jumbf;
  QByteArray JpegSegments;
  bool IsEmpty() const { return Jumbf.isEmpty(); }
};

class TGPImage;
using IGPImage = std::shared_ptr<TGPImage>;

class TGPImage {
public:
  TGPImage() = default;
  explicit TGPImage(QImage pixels, TRawFormat rawFormat = TRawFormat::MemoryBmp); // as SetPixels takes them

  int Width() const { return FPixels.width(); }
  int Height() const { return FPixels.height(); }
  bool IsEmpty() const { return FPixels.isNull(); }

  // The pixels: 32-bit ARGB, or RGB32 for a picture known to be opaque (the same bytes, every
  // alpha 0xFF), which tells the encoders to leave the alpha out.
  const QImage &Pixels() const { return FPixels; }
  // Replaces the pixels; those of any other format are converted to 32-bit ARGB.
  void SetPixels(QImage pixels);
  // Lets edit(QImage &) change the pixels in place (run a routine on them, reinterpret them for
  // a while); a format it leaves them in is converted as SetPixels converts.
  template <typename Edit> void EditPixels(Edit &&edit) {
    edit(FPixels);
    KeepArgbFormat();
  }
  // What a painter draws on, and a fill of every pixel: neither changes the format.
  QPaintDevice *PaintDevice() { return &FPixels; }
  void Fill(const QColor &color) { FPixels.fill(color); }

  // Scan-line access to the 32-bit ARGB pixels (blue byte first in memory).
  uint32_t *ScanLine(int y) {
    Q_ASSERT(HasArgbRows(FPixels));
    return reinterpret_cast<uint32_t *>(FPixels.scanLine(y));
  }
  const uint32_t *ConstScanLine(int y) const {
    Q_ASSERT(HasArgbRows(FPixels));
    return reinterpret_cast<const uint32_t *>(FPixels.constScanLine(y));
  }
  // Every row at once, for a routine that splits them over threads.
  TArgbRows Rows() { return TArgbRows(FPixels); }
  TConstArgbRows ConstRows() const { return TConstArgbRows(FPixels); }

  // An independent copy: pixels, raw format and metadata.
  IGPImage Clone() const;

  // Property items.
  std::vector<uint32_t> PropertyIdList() const;
  const TPropertyItem *GetPropertyItem(uint32_t id) const;
  void SetPropertyItem(const TPropertyItem &item); // replaces an item with the same id
  void RemoveAllMetadata();

  TRawFormat RawFormat = TRawFormat::MemoryBmp;
  std::vector<TPropertyItem> PropertyItems;
  // EXIF entries that no tag number addresses here (interoperability directory, maker notes,
  // repeated tag numbers): never looked up, only carried along with the rest of the metadata.
  std::vector<TPropertyItem> ExtraExifItems;
  // Metadata kept beside the EXIF items so that it survives a load and save untouched.
  QByteArray IccProfile;
  QByteArray XmpPacket;
  QByteArray IptcData;
  // Provenance of the file read: outputs leave it out unless asked to keep it (its hashes no
  // longer match once the pixels change).
  TC2paStore C2pa;

private:
  // Converts pixels of a format other than ARGB32 and RGB32 to ARGB32.
  void KeepArgbFormat();

  QImage FPixels;
};

// A new W x H bitmap in 32-bit ARGB, fully transparent. Raises EGPError for an invalid or
// absurd size.
IGPImage CreateBitmap(int width, int height);

// Wraps a QImage (converted to 32-bit ARGB when needed) as a memory bitmap.
IGPImage MakeImage(const QImage &pixels, TRawFormat rawFormat = TRawFormat::MemoryBmp);

// Largest bitmap the program accepts: 2^28 pixels, neither side above 65535. A process may
// accept fewer pixels (a service that takes files from strangers).
constexpr int64_t kMaxImagePixels = int64_t(1) << 28;
constexpr int kMaxImageSide = 65535;
int64_t MaxImagePixels();
void SetMaxImagePixels(int64_t pixels); // kept within 1 .. kMaxImagePixels
bool IsAcceptableImageSize(int64_t width, int64_t height);

} // namespace tessella
