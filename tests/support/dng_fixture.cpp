/*
 * Builds an in-memory DNG whose sensor data is a 2x2 colour mosaic of one flat colour, described
 * by a fixed list of tags, and hands it to TiffFile to lay out as a file. It can also add a second
 * directory holding a given JPEG preview. Width and height are used as given, so an odd size
 * leaves a partial mosaic cell at the edge.
 */
#include "support/dng_fixture.h"

#include "support/tiff_fixture.h"


namespace testsupport {

QByteArray MosaicDng(int width, int height, QColor colour, int orientation, const QByteArray &previewJpeg) {
  // The mosaic RGGB: each site holds its colour's 16-bit value.
  QByteArray pixels;
  // Widens an 8-bit channel to 16 bits so that 0 stays 0 and 255 becomes 65535 (255 * 257).
  const auto level = [](int c) { return uint16_t(c * 257); };
  // Rows go top to bottom, and each site becomes one 16-bit sample, so the data is width * height
  // * 2 bytes.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Even row and even column is red, odd row and odd column is blue, and the other two sites
      // are green. In a 4x2 image, row 0 reads R G R G and row 1 reads G B G B.
      const bool evenRow = y % 2 == 0, evenCol = x % 2 == 0;
      const int c = evenRow && evenCol ? colour.red() : !evenRow && !evenCol ? colour.blue() : colour.green();
      pixels += TiffShorts({level(c)});
    }
  std::vector<TTiffDirectory> directories = {
      {{{254, kTiffLong, TiffLongs({0})},
        {256, kTiffLong, TiffLongs({uint32_t(width)})},
        {257, kTiffLong, TiffLongs({uint32_t(height)})},
        {258, kTiffShort, TiffShorts({16})},
        {259, kTiffShort, TiffShorts({1})},
        {262, kTiffShort, TiffShorts({32803})},
        {271, kTiffAscii, QByteArray("Tessella\0", 9)},
        {272, kTiffAscii, QByteArray("Test Camera\0", 12)},
        {274, kTiffShort, TiffShorts({uint16_t(orientation)})},
        {277, kTiffShort, TiffShorts({1})},
        {278, kTiffLong, TiffLongs({uint32_t(height)})},
        {284, kTiffShort, TiffShorts({1})},
        {33421, kTiffShort, TiffShorts({2, 2})},
        {33422, kTiffByte, QByteArray("\0\1\1\2", 4)},
        {50706, kTiffByte, QByteArray("\1\4\0\0", 4)},
        {50708, kTiffAscii, QByteArray("Tessella Test Camera\0", 21)},
        {50717, kTiffLong, TiffLongs({65535})},
        {50721, kTiffSRational, TiffSignedLongs({10000, 10000, 0, 10000, 0, 10000, 0, 10000, 10000, 10000, 0,
                                                 10000, 0, 10000, 0, 10000, 10000, 10000})},
        {50728, kTiffRational, TiffLongs({1, 1, 1, 1, 1, 1})}},
       {pixels}}};
  // The preview in a second directory, as cameras store theirs (old-style JPEG compression).
  if (!previewJpeg.isEmpty())
    directories.push_back({{{259, kTiffShort, TiffShorts({6})}}, {previewJpeg}, 513, 514});
  return TiffFile(directories);
}

} // namespace testsupport
