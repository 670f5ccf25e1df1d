#pragma once
// The headers of a bitmap (.bmp) file and where its pixels lie, read before any decoder sees
// the file: Qt's reader paints the rows it cannot find black and reports success, so a file
// cut short is refused here instead.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

namespace tessella {

// Compression values of the information header.
constexpr uint32_t kBitmapRgb = 0;
constexpr uint32_t kBitmapRle8 = 1;
constexpr uint32_t kBitmapRle4 = 2;
constexpr uint32_t kBitmapBitFields = 3;
constexpr uint32_t kBitmapAlphaBitFields = 6;

struct TBitmapHeader {
  int InfoSize = 0;       // bytes of the information header: 12 for the oldest kind, 40 and up
  int64_t Width = 0;
  int64_t Height = 0;     // rows, however they are stored
  bool TopDown = false;   // the file's height is negative: the top row comes first
  int BitCount = 0;
  uint32_t Compression = kBitmapRgb;
  int64_t PixelStart = 0; // where the pixel data begins
};

// The headers of a bitmap file; nothing when the bytes hold no known kind of header.
std::optional<TBitmapHeader> ReadBitmapHeader(const QByteArray &bytes);

// Bytes of one row of uncompressed pixels, padded to four.
int64_t BitmapStride(const TBitmapHeader &header);

// Refuses, naming the file, a bitmap whose declared size has no pixels or is too large, and
// one whose pixel data ends before its last row (compressed: before its end-of-bitmap code or
// its last row). Bytes without a known bitmap header are left to the decoder.
void CheckBitmapFile(const QByteArray &bytes, const QString &name);

} // namespace tessella
