#pragma once
// JPEG decoding (libjpeg, band by band) and encoding (TurboJPEG) through libjpeg-turbo, the hot
// path of every batch.
#include "core/raster/quarter_turn.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace tessella {

struct TJpegHeader {
  int Width = 0;
  int Height = 0;
  bool Cmyk = false; // CMYK and YCCK files, which TurboJPEG cannot turn into RGB
};

// Reads the frame header; raises EGPError naming the file when it is not a JPEG stream.
TJpegHeader ReadJpegHeader(const QByteArray &bytes, const QString &name);

// The decoder scales by M/8 (M = 1..8) in its inverse DCT, almost for free: the size of a
// width x height picture decoded at M/8 (each side rounded up, as libjpeg does).
constexpr int kJpegFullScale = 8;
QSize JpegScaledSize(int width, int height, int eighths);
// The smallest M whose decoded picture covers atLeast on both sides (kJpegFullScale when only
// the full size does).
int SmallestJpegScale(int width, int height, QSize atLeast);

// Decodes an RGB or greyscale JPEG into a new 32-bit ARGB pixel buffer (opaque), at eighths/8
// of its size, turned on the way when a turn is given. The size is checked before anything
// large is allocated. Raises EGPError naming the file when the stream is not a JPEG, too
// large, or ends before its last scan.
QImage DecodeJpeg(const QByteArray &bytes, const TJpegHeader &header, const QString &name,
                  TQuarterTurn turn = {}, int eighths = kJpegFullScale);

// Encodes 32-bit ARGB pixels (alpha ignored) as a baseline JPEG at the given quality (clamped to
// 1..100): 4:2:0 chroma subsampling below 90, full-resolution chroma (4:4:4) from 90 up.
QByteArray EncodeJpeg(const QImage &argb, int quality);

} // namespace tessella
