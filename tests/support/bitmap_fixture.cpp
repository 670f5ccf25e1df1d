/*
 * Builds bitmap files byte by byte. A 14-byte file header and a 40-byte information header are
 * written little-endian at fixed offsets, and the palette and pixels follow exactly as given. The
 * other helpers make grey palettes and run-length pixel data.
 */
#include "support/bitmap_fixture.h"

#include <QtEndian>
#include <algorithm>

namespace testsupport {

QByteArray BitmapFile(int32_t width, int32_t height, int bitCount, uint32_t compression, const QByteArray &pixels,
                      const QByteArray &palette) {
  constexpr int kHeaders = 14 + 40;
  QByteArray bytes(kHeaders, '\0');
  const auto put32 = [&](int at, uint32_t v) { qToLittleEndian(v, bytes.data() + at); };
  const auto put16 = [&](int at, uint16_t v) { qToLittleEndian(v, bytes.data() + at); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, uint32_t(kHeaders + palette.size() + pixels.size()));
  put32(10, uint32_t(kHeaders + palette.size()));
  put32(14, 40);
  put32(18, uint32_t(width));
  put32(22, uint32_t(height));
  put16(26, 1);
  put16(28, uint16_t(bitCount));
  put32(30, compression);
  put32(34, uint32_t(pixels.size()));
  put32(46, uint32_t(palette.size() / 4));
  return bytes + palette + pixels;
}

QByteArray GreyPalette(int count) {
  QByteArray palette;
  for (int i = 0; i < count; ++i) {
    // Spreads the entries evenly from 0 to 255; max(1, …) keeps a single entry from dividing by
    // zero. For example, count 4 gives 0, 85, 170 and 255.
    const char v = char(i * 255 / std::max(1, count - 1));
    palette += QByteArray(3, v) + '\0';
  }
  return palette;
}

QByteArray RunLengthRows(int width, int height, int bitCount, uint8_t index) {
  // For RLE4 the index fills both nibbles, so the alternating run is a single colour: index 3
  // becomes 0x33.
  const char twice = char(bitCount == 4 ? (index & 15) * 17 : index); // RLE4 runs alternate two indices
  QByteArray row;
  // A run holds at most 255 pixels, so a width of 600 gives runs of 255, 255 and 90.
  for (int left = width; left > 0; left -= 255)
    row += QByteArray(1, char(std::min(left, 255))) + twice;
  QByteArray data;
  for (int y = 0; y < height; ++y)
    data += row + QByteArray("\0\0", 2);
  return data + QByteArray("\0\1", 2);
}

} // namespace testsupport
