#include "core/io/bitmap_layout.h"

#include "core/base/translate.h"
#include "core/io/load_error.h"

#include <QtEndian>
#include <algorithm>

namespace tessella {

namespace {

// The file header: "BM", the file's size, two reserved words, where the pixels begin.
constexpr int kFileHeaderSize = 14;
constexpr int kPixelOffsetAt = 10;
constexpr int kInfoSizeAt = 14;
// The oldest information header (12 bytes) holds 16-bit sides; the later ones (40 bytes and
// up, and the 16 to 64 bytes of the other kind) 32-bit sides and the compression.
constexpr int kCoreInfoSize = 12;
constexpr int kMinInfoSize = 16;
constexpr int kMaxInfoSize = 124;
constexpr int kCompressionEnd = 34; // the compression field is there from 20 bytes of header on

// Run-length codes: a count of 0 introduces an escape.
constexpr uint8_t kEndOfLine = 0;
constexpr uint8_t kEndOfBitmap = 1;
constexpr uint8_t kDelta = 2;

template <typename T> T Field(const QByteArray &bytes, int offset) {
  return qFromLittleEndian<T>(bytes.constData() + offset);
}

// Whether the run-length stream from `at` reaches its end-of-bitmap code or its last row before
// the bytes run out. Pixels per byte: 1 (RLE8) or 2 (RLE4).
bool RunLengthDataComplete(const QByteArray &bytes, const TBitmapHeader &header, int pixelsPerByte) {
  const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
  const int64_t size = bytes.size();
  int64_t at = header.PixelStart, x = 0, y = 0;
  while (y < header.Height) {
    if (at + 2 > size)
      return y == header.Height - 1 && x >= header.Width; // the last row is whole without its end code
    const uint8_t count = data[at], code = data[at + 1];
    at += 2;
    if (count > 0) {
      x += count;
    } else if (code == kEndOfLine) {
      ++y;
      x = 0;
    } else if (code == kEndOfBitmap) {
      return true;
    } else if (code == kDelta) {
      if (at + 2 > size)
        return false;
      x += data[at];
      y += data[at + 1];
      at += 2;
    } else { // `code` pixels stored as they are, padded to a 16-bit boundary
      const int64_t stored = (code + pixelsPerByte - 1) / pixelsPerByte;
      at += stored + (stored & 1);
      if (at > size)
        return false;
      x += code;
    }
  }
  return true;
}

// Pixels stored as they are, in palette indices or colour fields with or without masks; the
// other kinds hold an embedded JPEG or PNG stream, or are run-length codes of a depth they
// cannot have.
bool IsUncompressed(uint32_t compression) {
  return compression == kBitmapRgb || compression == kBitmapBitFields || compression == kBitmapAlphaBitFields;
}

} // namespace

std::optional<TBitmapHeader> ReadBitmapHeader(const QByteArray &bytes) {
  if (bytes.size() < kFileHeaderSize + 4 || !bytes.startsWith("BM"))
    return std::nullopt;
  TBitmapHeader header;
  header.InfoSize = int(std::min<uint32_t>(Field<uint32_t>(bytes, kInfoSizeAt), INT32_MAX));
  const bool core = header.InfoSize == kCoreInfoSize;
  if ((!core && (header.InfoSize < kMinInfoSize || header.InfoSize > kMaxInfoSize)) ||
      bytes.size() < kFileHeaderSize + header.InfoSize)
    return std::nullopt;
  const int64_t signedHeight = core ? Field<uint16_t>(bytes, 20) : Field<int32_t>(bytes, 22);
  header.Width = core ? Field<uint16_t>(bytes, 18) : Field<int32_t>(bytes, 18);
  header.Height = signedHeight < 0 ? -signedHeight : signedHeight;
  header.TopDown = signedHeight < 0;
  header.BitCount = core ? Field<uint16_t>(bytes, 24) : Field<uint16_t>(bytes, 28);
  if (kFileHeaderSize + header.InfoSize >= kCompressionEnd)
    header.Compression = Field<uint32_t>(bytes, 30);
  // An offset inside the headers is not where the pixels are: readers then start after them.
  header.PixelStart = std::max<int64_t>(Field<uint32_t>(bytes, kPixelOffsetAt), kFileHeaderSize + header.InfoSize);
  return header;
}

int64_t BitmapStride(const TBitmapHeader &header) { return (header.Width * header.BitCount + 31) / 32 * 4; }

void CheckBitmapFile(const QByteArray &bytes, const QString &name) {
  const std::optional<TBitmapHeader> header = ReadBitmapHeader(bytes);
  if (!header)
    return;
  CheckImageSize(name, header->Width, header->Height);
  bool complete = true;
  if (header->Compression == kBitmapRle8 && header->BitCount == 8)
    complete = RunLengthDataComplete(bytes, *header, 1);
  else if (header->Compression == kBitmapRle4 && header->BitCount == 4)
    complete = RunLengthDataComplete(bytes, *header, 2);
  else if (IsUncompressed(header->Compression))
    complete = header->PixelStart + BitmapStride(*header) * header->Height <= bytes.size();
  if (!complete)
    FailLoad(name, Tr("the file is truncated"));
}

} // namespace tessella
