#pragma once
// TIFF files built field by field, for layouts no writer makes: hostile sizes, odd tiles, camera
// raw files. Little-endian, one directory after another.
#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace testsupport {

enum TTiffType : uint16_t {
  kTiffByte = 1,
  kTiffAscii = 2,
  kTiffShort = 3,
  kTiffLong = 4,
  kTiffRational = 5,
  kTiffSRational = 10,
};

struct TTiffField {
  uint16_t Tag;
  uint16_t Type;
  QByteArray Value; // little-endian; the count follows from the type
};

// Little-endian values for a field.
QByteArray TiffShorts(std::initializer_list<uint16_t> values);
QByteArray TiffLongs(std::initializer_list<uint32_t> values);
QByteArray TiffSignedLongs(std::initializer_list<int32_t> values);

// A directory: its fields, and the blocks of data that its offsets field and its byte-counts
// field point at (strips by default; tiles with 324 and 325; a preview with 513 and 514). The
// builder adds those two fields and sorts the fields by tag.
struct TTiffDirectory {
  std::vector<TTiffField> Fields;
  std::vector<QByteArray> Blocks;
  uint16_t OffsetsTag = 273;
  uint16_t CountsTag = 279;
};

// The directories chained in order, each followed by its longer values and its blocks.
QByteArray TiffFile(const std::vector<TTiffDirectory> &directories);

// 8-bit grey (samples 1) or RGB (samples 3) pixels of one value, in Deflate-compressed tiles of
// tileWidth x tileHeight.
QByteArray TiledTiff(uint32_t width, uint32_t height, uint32_t tileWidth, uint32_t tileHeight, int samples = 1,
                     uint8_t value = 0x40);

// The same layout declaring tiles of any size, each holding only a few compressed bytes: what
// a hostile file looks like.
QByteArray DeclaredTilesTiff(uint32_t width, uint32_t height, uint32_t tileWidth, uint32_t tileHeight,
                             int samples = 3);

// 4-bit palette pixels of grey, their one strip last, with any further fields given: a layout
// left to Qt's reader.
QByteArray PaletteTiff(uint32_t width, uint32_t height, const std::vector<TTiffField> &extraFields = {});

} // namespace testsupport
