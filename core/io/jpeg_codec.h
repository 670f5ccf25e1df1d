#pragma once
// JPEG decoding (libjpeg, band by band) and encoding (TurboJPEG) through libjpeg-turbo, the hot
// path of every batch.
#include "core/raster/quarter_turn.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tessella {

struct TJpegHeader {
  int Width = 0;
  int Height = 0;
  bool Cmyk = false; // CMYK and YCCK files, which TurboJPEG cannot turn into RGB
};

// Reads the frame header; raises EGPError naming the file when it is not a JPEG stream.
TJpegHeader ReadJpegHeader(const QByteArray &bytes, const QString &name);

// Decodes an RGB or greyscale JPEG into a new 32-bit ARGB pixel buffer (opaque), turned on the way
// when a turn is given. The size is checked before anything large is allocated. Raises
// EGPError naming the file when the stream is not a JPEG, too large, or ends before its last
// scan.
QImage DecodeJpeg(const QByteArray &bytes, const TJpegHeader &header, const QString &name,
                  TQuarterTurn turn = {});

// Encodes 32-bit ARGB pixels (alpha ignored) as a baseline JPEG at the given quality (clamped to
// 1..100): 4:2:0 chroma subsampling below 90, full-resolution chroma (4:4:4) from 90 up.
QByteArray EncodeJpeg(const QImage &argb, int quality);

} // namespace tessella
