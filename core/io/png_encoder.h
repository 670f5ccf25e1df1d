#pragma once
// Writing PNG tuned for photographs: the "sub" filter and a low zlib level, which cost a fraction
// of the adaptive filters' time for files of nearly the same size, and bands of rows compressed
// on every core into the one stream the file holds.
#include <QByteArray>
#include <QImage>

namespace tessella {

// 32-bit pixels as an 8-bit RGB file (RGBA when any pixel is not opaque), without metadata.
QByteArray EncodePng(const QImage &pixels);

} // namespace tessella
