/*
 * Builds little-endian TIFF bytes by hand, so tests can feed the reader layouts that no encoder
 * writes. TiffFile does the real work. For each TTiffDirectory it adds the offsets and byte-counts
 * fields and sorts the fields by tag. It then works out where the out-of-line values and the data
 * blocks will land, and writes the entry table, the longer values and the blocks in that order,
 * chaining each directory to the next. TiledTiff, DeclaredTilesTiff and PaletteTiff only put
 * together field lists of standard TIFF tags and hand them to TiffFile.
 */
#include "support/tiff_fixture.h"

#include <QByteArray>
#include <QtEndian>
#include <algorithm>

namespace testsupport {

namespace {

// Bytes per value for a field type, used to turn a value's byte length into its TIFF count; any
// type not listed here, byte and ASCII among them, counts one byte per value.
int TypeSize(uint16_t type) {
  return type == kTiffShort ? 2 : type == kTiffLong ? 4 : type == kTiffRational || type == kTiffSRational ? 8 : 1;
}

// Appends each value in little-endian order whatever the host, so TiffShorts({1, 2}) gives the
// four bytes 01 00 02 00.
template <typename T> QByteArray Le(std::initializer_list<T> values) {
  QByteArray out;
  for (T v : values) {
    const T le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), sizeof(T));
  }
  return out;
}

QByteArray LongList(const std::vector<uint32_t> &values) {
  QByteArray out;
  for (const uint32_t v : values)
    out += Le<uint32_t>({v});
  return out;
}

// Out-of-line values and blocks are padded to an even length, so every offset that follows them
// stays even: 5 becomes 6, 4 stays 4.
qsizetype Even(qsizetype size) { return size + size % 2; }

// The bytes a directory takes after its entries: longer values, then blocks.
qsizetype DirectorySize(const std::vector<TTiffField> &fields, const std::vector<QByteArray> &blocks) {
  // Must match the layout TiffFile writes: a table of 2 + 12 per field + 4 bytes, then each value
  // over 4 bytes and each block, all padded. It is called with the fields that already hold the
  // offsets and counts pair, and its result is the offset of the next directory, so any mismatch
  // breaks the chain.
  qsizetype size = 2 + qsizetype(fields.size()) * 12 + 4;
  for (const TTiffField &f : fields)
    if (f.Value.size() > 4)
      size += Even(f.Value.size());
  for (const QByteArray &block : blocks)
    size += Even(block.size());
  return size;
}

TTiffDirectory TiledDirectory(uint32_t width, uint32_t height, uint32_t tileWidth, uint32_t tileHeight, int samples,
                              const QByteArray &tile) {
  // Tile counts round up in 64 bits, so width + tileWidth - 1 cannot wrap for widths near 2^32: a
  // width of 100 with 64-pixel tiles gives 2 tiles across.
  const uint64_t across = (width + uint64_t(tileWidth) - 1) / tileWidth;
  const uint64_t down = (height + uint64_t(tileHeight) - 1) / tileHeight;
  // Standard TIFF tags: width, height, bits per sample, compression, photometric (1 for grey, 2
  // otherwise), samples per pixel, and tile width and height. TiffFile fills in the tile offsets
  // (324) and byte counts (325), with one block per tile and every block holding the same bytes.
  return {{{256, kTiffLong, TiffLongs({width})},
           {257, kTiffLong, TiffLongs({height})},
           {258, kTiffShort, samples == 1 ? TiffShorts({8}) : TiffShorts({8, 8, 8})},
           {259, kTiffShort, TiffShorts({8})}, // Deflate
           {262, kTiffShort, TiffShorts({uint16_t(samples == 1 ? 1 : 2)})},
           {277, kTiffShort, TiffShorts({uint16_t(samples)})},
           {322, kTiffLong, TiffLongs({tileWidth})},
           {323, kTiffLong, TiffLongs({tileHeight})}},
          std::vector<QByteArray>(size_t(across * down), tile),
          324,
          325};
}

// A zlib stream, as the Deflate compression of TIFF stores it (qCompress puts the length first).
QByteArray Deflated(const QByteArray &bytes) { return qCompress(bytes).mid(4); }

} // namespace

QByteArray TiffShorts(std::initializer_list<uint16_t> values) { return Le<uint16_t>(values); }
QByteArray TiffLongs(std::initializer_list<uint32_t> values) { return Le<uint32_t>(values); }
QByteArray TiffSignedLongs(std::initializer_list<int32_t> values) { return Le<int32_t>(values); }

QByteArray TiffFile(const std::vector<TTiffDirectory> &directories) {
  // The header is "II" for little-endian, then 42, then the offset of the first directory, 8,
  // which lies right after the header.
  QByteArray file = QByteArray("II*\0", 4) + Le<uint32_t>({8});
  for (size_t d = 0; d < directories.size(); ++d) {
    const TTiffDirectory &directory = directories[d];
    const qsizetype start = file.size();
    // The block offsets depend on where the longer values end, which depends on how many
    // blocks there are, not on their offsets: lay the directory out with placeholders first.
    std::vector<TTiffField> fields = directory.Fields;
    // The placeholder offsets are as long as the real ones will be, so swapping the real ones in
    // later moves nothing.
    const std::vector<uint32_t> none(directory.Blocks.size(), 0);
    std::vector<uint32_t> counts;
    for (const QByteArray &block : directory.Blocks)
      counts.push_back(uint32_t(block.size()));
    fields.push_back({directory.OffsetsTag, kTiffLong, LongList(none)});
    fields.push_back({directory.CountsTag, kTiffLong, LongList(counts)});
    // The sort also takes in the two added fields, so callers may list fields in any order.
    std::sort(fields.begin(), fields.end(), [](const TTiffField &a, const TTiffField &b) { return a.Tag < b.Tag; });
    // Example: a first directory of 12 fields starts at 8, and its table takes 2 + 144 + 4 = 150
    // bytes, so its longer values start at 158 and the first block follows them.
    qsizetype at = start + 2 + qsizetype(fields.size()) * 12 + 4;
    for (const TTiffField &f : fields)
      if (f.Value.size() > 4)
        at += Even(f.Value.size());
    std::vector<uint32_t> offsets;
    for (const QByteArray &block : directory.Blocks) {
      offsets.push_back(uint32_t(at));
      at += Even(block.size());
    }
    for (TTiffField &f : fields)
      if (f.Tag == directory.OffsetsTag)
        f.Value = LongList(offsets);
    // The last directory gets a next offset of 0, which ends the chain.
    const qsizetype next = d + 1 < directories.size() ? start + DirectorySize(fields, directory.Blocks) : 0;
    QByteArray entries = Le<uint16_t>({uint16_t(fields.size())});
    QByteArray longer;
    qsizetype longerAt = start + 2 + qsizetype(fields.size()) * 12 + 4;
    for (const TTiffField &f : fields) {
      // The count is the byte length divided by the type size, so 12 bytes of kTiffShort give a
      // count of 6.
      entries += Le<uint16_t>({f.Tag, f.Type}) + Le<uint32_t>({uint32_t(f.Value.size() / TypeSize(f.Type))});
      if (f.Value.size() <= 4) {
        // Values of up to 4 bytes sit in the entry itself, padded with zeros on the right.
        entries += f.Value.leftJustified(4, '\0');
      } else {
        // Longer values are written after the table in field order, and each entry holds where its
        // value starts.
        entries += Le<uint32_t>({uint32_t(longerAt + longer.size())});
        longer += f.Value.leftJustified(Even(f.Value.size()), '\0');
      }
    }
    entries += Le<uint32_t>({uint32_t(next)});
    file += entries + longer;
    for (const QByteArray &block : directory.Blocks)
      file += block.leftJustified(Even(block.size()), '\0');
  }
  return file;
}


QByteArray TiledTiff(uint32_t width, uint32_t height, uint32_t tileWidth, uint32_t tileHeight, int samples,
                     uint8_t value) {
  // The tile's raw bytes, one byte per sample, are counted in qsizetype so that large tiles do not
  // overflow int.
  const QByteArray tile(qsizetype(tileWidth) * tileHeight * samples, char(value));
  return TiffFile({TiledDirectory(width, height, tileWidth, tileHeight, samples, Deflated(tile))});
}

QByteArray DeclaredTilesTiff(uint32_t width, uint32_t height, uint32_t tileWidth, uint32_t tileHeight, int samples) {
  // Every tile gets the same 256 zero bytes, compressed, whatever size the tiles declare.
  return TiffFile({TiledDirectory(width, height, tileWidth, tileHeight, samples, Deflated(QByteArray(256, '\0')))});
}

QByteArray PaletteTiff(uint32_t width, uint32_t height, const std::vector<TTiffField> &extraFields) {
  QByteArray colours;
  for (int channel = 0; channel < 3; ++channel)
    for (int i = 0; i < 16; ++i)
      colours += TiffShorts({uint16_t(i * 4369)});
  std::vector<TTiffField> fields = {{256, kTiffLong, TiffLongs({width})},
                                    {257, kTiffLong, TiffLongs({height})},
                                    {258, kTiffShort, TiffShorts({4})},
                                    {259, kTiffShort, TiffShorts({1})},
                                    {262, kTiffShort, TiffShorts({3})},
                                    {277, kTiffShort, TiffShorts({1})},
                                    {278, kTiffLong, TiffLongs({height})},
                                    {320, kTiffShort, colours}};
  fields.insert(fields.end(), extraFields.begin(), extraFields.end());
  // One strip holds every row, since tag 278 is set to the height. Two 4-bit pixels share a byte
  // and rows round up, so a width of 5 takes 3 bytes per row; 0x77 puts index 7 in both halves.
  return TiffFile({{fields, {QByteArray(qsizetype(width + 1) / 2 * height, '\x77')}}});
}

} // namespace testsupport
