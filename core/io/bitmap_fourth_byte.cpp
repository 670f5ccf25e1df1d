/*
 * Recognises uncompressed 32-bit bitmaps from their parsed header and copies each row of pixels
 * straight into an RGB32 image, so the fourth byte of every pixel survives. ReadBitmap32 checks
 * the header, the decoded size and that the last row lies within the bytes before it allocates and
 * copies.
 */
#include "core/io/bitmap_fourth_byte.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/bitmap_layout.h"
#include "core/io/load_error.h"
#include "core/raster/gp_image.h"

#include <cstring>

namespace tessella {

namespace {

constexpr int kInfoHeaderSize = 40; // the first header with a compression field and no masks after it

} // namespace

bool IsBitmap32WithFourthByte(const QByteArray &bytes) {
  const std::optional<TBitmapHeader> header = ReadBitmapHeader(bytes);
  return header && header->InfoSize >= kInfoHeaderSize && header->BitCount == 32 &&
         header->Compression == kBitmapRgb;
}

QImage ReadBitmap32(const QByteArray &bytes, const QString &name) {
  const std::optional<TBitmapHeader> header = ReadBitmapHeader(bytes);
  if (!header)
    FailLoad(name, Tr("the file is damaged"));
  AdmitDecodedSize(name, header->Width, header->Height);
  const int64_t stride = BitmapStride(*header);
  if (header->PixelStart + stride * header->Height > bytes.size())
    FailLoad(name, Tr("the file is truncated"));
  QImage pixels(int(header->Width), int(header->Height), QImage::Format_RGB32);
  if (pixels.isNull())
    RaiseGPError(TGPStatus::OutOfMemory, Tr("cannot load \"%1\"").arg(name).toStdString());
  for (int64_t row = 0; row < header->Height; ++row) {
    // Rows are stored bottom-up unless the height was negative: with Height 3 bottom-up, image row
    // 0 comes from file row 2.
    const int64_t fileRow = header->TopDown ? row : header->Height - 1 - row;
    std::memcpy(pixels.scanLine(int(row)), bytes.constData() + header->PixelStart + fileRow * stride,
                size_t(stride));
  }
  return pixels;
}

} // namespace tessella
