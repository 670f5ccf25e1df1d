#include "support/dng_fixture.h"

#include <QtEndian>
#include <vector>

namespace testsupport {

namespace {

enum TType : uint16_t { kByte = 1, kAscii = 2, kShort = 3, kLong = 4, kRational = 5, kSRational = 10 };

struct TEntry {
  uint16_t Tag;
  uint16_t Type;
  QByteArray Value; // little-endian, the count follows from the type
};

int TypeSize(uint16_t type) { return type == kShort ? 2 : type == kLong ? 4 : type >= kRational ? 8 : 1; }

template <typename T> QByteArray Le(std::initializer_list<T> values) {
  QByteArray out;
  for (T v : values) {
    T le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), sizeof(T));
  }
  return out;
}

} // namespace

QByteArray MosaicDng(int width, int height, QColor colour, int orientation, const QByteArray &previewJpeg) {
  // The mosaic RGGB: each site holds its colour's 16-bit value.
  QByteArray pixels;
  const auto level = [](int c) { return uint16_t(c * 257); };
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const bool evenRow = y % 2 == 0, evenCol = x % 2 == 0;
      const int c = evenRow && evenCol ? colour.red() : !evenRow && !evenCol ? colour.blue() : colour.green();
      pixels += Le<uint16_t>({level(c)});
    }
  const uint32_t headerAndIfdRoom = 8 + 2 + 24 * 12 + 4;
  QByteArray extra; // values longer than four bytes, placed after the directory
  std::vector<TEntry> entries = {
      {254, kLong, Le<uint32_t>({0})},
      {256, kLong, Le<uint32_t>({uint32_t(width)})},
      {257, kLong, Le<uint32_t>({uint32_t(height)})},
      {258, kShort, Le<uint16_t>({16})},
      {259, kShort, Le<uint16_t>({1})},
      {262, kShort, Le<uint16_t>({32803})},
      {271, kAscii, QByteArray("Tessella\0", 9)},
      {272, kAscii, QByteArray("Test Camera\0", 12)},
      {273, kLong, Le<uint32_t>({0})}, // strip offset, set below
      {274, kShort, Le<uint16_t>({uint16_t(orientation)})},
      {277, kShort, Le<uint16_t>({1})},
      {278, kLong, Le<uint32_t>({uint32_t(height)})},
      {279, kLong, Le<uint32_t>({uint32_t(pixels.size())})},
      {284, kShort, Le<uint16_t>({1})},
      {33421, kShort, Le<uint16_t>({2, 2})},
      {33422, kByte, QByteArray("\0\1\1\2", 4)},
      {50706, kByte, QByteArray("\1\4\0\0", 4)},
      {50708, kAscii, QByteArray("Tessella Test Camera\0", 21)},
      {50717, kLong, Le<uint32_t>({65535})},
      {50721, kSRational, Le<int32_t>({10000, 10000, 0, 10000, 0, 10000, 0, 10000, 10000, 10000, 0, 10000,
                                       0, 10000, 0, 10000, 10000, 10000})},
      {50728, kRational, Le<uint32_t>({1, 1, 1, 1, 1, 1})},
  };
  QByteArray ifd = Le<uint16_t>({uint16_t(entries.size())});
  const uint32_t extraStart = headerAndIfdRoom;
  for (const TEntry &e : entries) {
    const uint32_t count = uint32_t(e.Value.size() / TypeSize(e.Type));
    ifd += Le<uint16_t>({e.Tag, e.Type}) + Le<uint32_t>({count});
    if (e.Value.size() <= 4) {
      ifd += e.Value.leftJustified(4, '\0');
    } else {
      ifd += Le<uint32_t>({extraStart + uint32_t(extra.size())});
      extra += e.Value;
      if (extra.size() % 2)
        extra += '\0';
    }
  }
  ifd += Le<uint32_t>({0});
  QByteArray file = QByteArray("II*\0", 4) + Le<uint32_t>({8}) + ifd;
  file = file.leftJustified(qsizetype(headerAndIfdRoom), '\0') + extra;
  const uint32_t stripOffset = uint32_t(file.size());
  // Patch the strip offset entry (the ninth).
  const qsizetype stripEntry = 8 + 2 + 8 * 12 + 8;
  const QByteArray offset = Le<uint32_t>({stripOffset});
  file.replace(stripEntry, 4, offset);
  file += pixels;
  if (!previewJpeg.isEmpty()) {
    // A second directory, linked from the first, holds the JPEG (old-style JPEG compression).
    const uint32_t next = uint32_t(file.size() + file.size() % 2);
    file = file.leftJustified(next, '\0');
    const uint32_t jpegAt = next + 2 + 3 * 12 + 4;
    file += Le<uint16_t>({3}) + Le<uint16_t>({259, kShort}) + Le<uint32_t>({1}) + Le<uint16_t>({6, 0}) +
            Le<uint16_t>({513, kLong}) + Le<uint32_t>({1, jpegAt}) + Le<uint16_t>({514, kLong}) +
            Le<uint32_t>({1, uint32_t(previewJpeg.size())}) + Le<uint32_t>({0}) + previewJpeg;
    file.replace(8 + 2 + qsizetype(entries.size()) * 12, 4, Le<uint32_t>({next}));
  }
  return file;
}

} // namespace testsupport
