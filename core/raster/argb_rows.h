#pragma once
// The rows of a 32-bit image as pixel routines read and write them: each pixel a uint32_t
// 0xAARRGGBB, blue byte first in memory. That holds for ARGB32 (the format the engine works in),
// its premultiplied form, and RGB32 (every alpha 0xFF); a view checks the format once, so a
// routine never walks the rows of an image of another layout.
#include <QImage>
#include <cstdint>

namespace tessella {

// Whether the image's rows hold 32-bit ARGB pixels; a null image has none to read.
bool HasArgbRows(const QImage &image);

// Rows to read and write in place. The image is detached once, here, so that threads may share
// the view. Raises EGPError for an image of another format.
class TArgbRows {
public:
  explicit TArgbRows(QImage &image);
  uint32_t *operator[](int y) const { return reinterpret_cast<uint32_t *>(FBits + y * FStride); }

private:
  uchar *FBits;
  qsizetype FStride;
};

// Rows to read.
class TConstArgbRows {
public:
  explicit TConstArgbRows(const QImage &image);
  const uint32_t *operator[](int y) const { return reinterpret_cast<const uint32_t *>(FBits + y * FStride); }

private:
  const uchar *FBits;
  qsizetype FStride;
};

} // namespace tessella
