#pragma once
// Bitmap (.bmp) files built field by field: any depth and compression, with the rows as given,
// so that tests can cut, stretch and corrupt what no writer would.
#include <QByteArray>
#include <cstdint>

namespace testsupport {

// A file with the 40-byte information header; height negative for rows stored top first. The
// palette (4 bytes an entry) lies between the headers and the pixels.
QByteArray BitmapFile(int32_t width, int32_t height, int bitCount, uint32_t compression, const QByteArray &pixels,
                      const QByteArray &palette = {});

// A palette of `count` grey entries.
QByteArray GreyPalette(int count);

// Run-length rows of 8-bit (RLE8) or 4-bit (RLE4) palette indices: each of `height` rows one run
// of `width` pixels of palette index `index`, ended by an end-of-line code, and the
// end-of-bitmap code after the last.
QByteArray RunLengthRows(int width, int height, int bitCount, uint8_t index);

} // namespace testsupport
