#include "core/io/bitmap_fourth_byte.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/load_error.h"
#include "core/raster/gp_image.h"

#include <cstring>
#include <cstdlib>

namespace tessella {

namespace {

// Offsets in the file header and the information header that follows it.
constexpr int kPixelOffsetAt = 10;
constexpr int kInfoSizeAt = 14;
constexpr int kWidthAt = 18;
constexpr int kHeightAt = 22;
constexpr int kBitCountAt = 28;
constexpr int kCompressionAt = 30;
constexpr int kHeadersEnd = 54;
constexpr uint32_t kNoCompression = 0;

template <typename T> T Field(const QByteArray &bytes, int offset) {
  T value;
  std::memcpy(&value, bytes.constData() + offset, sizeof(T));
  return value;
}

} // namespace

bool IsBitmap32WithFourthByte(const QByteArray &bytes) {
  return bytes.size() >= kHeadersEnd && bytes.startsWith("BM") &&
         Field<uint32_t>(bytes, kInfoSizeAt) >= 40 && Field<uint16_t>(bytes, kBitCountAt) == 32 &&
         Field<uint32_t>(bytes, kCompressionAt) == kNoCompression;
}

QImage ReadBitmap32(const QByteArray &bytes, const QString &name) {
  const int64_t width = Field<int32_t>(bytes, kWidthAt);
  const int64_t signedHeight = Field<int32_t>(bytes, kHeightAt);
  const int64_t height = std::llabs(signedHeight);
  AdmitDecodedSize(name, width, height);
  const int64_t offset = Field<uint32_t>(bytes, kPixelOffsetAt);
  const int64_t stride = width * 4;
  if (offset < kHeadersEnd || offset + stride * height > bytes.size())
    FailLoad(name, Tr("the file is truncated"));
  QImage pixels(int(width), int(height), QImage::Format_RGB32);
  if (pixels.isNull())
    RaiseGPError(TGPStatus::OutOfMemory, Tr("cannot load \"%1\"").arg(name).toStdString());
  const bool bottomUp = signedHeight > 0; // rows are stored bottom first unless the height is negative
  for (int64_t row = 0; row < height; ++row) {
    const int64_t fileRow = bottomUp ? height - 1 - row : row;
    std::memcpy(pixels.scanLine(int(row)), bytes.constData() + offset + fileRow * stride,
                size_t(stride));
  }
  return pixels;
}

} // namespace tessella
