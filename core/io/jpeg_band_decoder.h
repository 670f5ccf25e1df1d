#pragma once
// Decoding a JPEG stream a band of rows at a time with libjpeg, so that the rows can go
// straight to their place in a pixel buffer (turned upright, for instance) without a second buffer.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <string>

namespace tessella {

// The decoder hands rows over in bands of at most this many.
constexpr int kJpegBandRows = 64;

// Where the decoder puts rows: Row(y) gives the pixel row that stored row y is decoded
// into (32-bit BGRA, opaque), and Done(first, count) is called after each band. The rows
// are laid out for a Width x Height picture: the stored size at ScaleEighths/8.
struct TBandTarget {
  std::function<uint32_t *(int first)> Row;
  std::function<void(int first, int count)> Done;
  int Width = 0;
  int Height = 0;
  int ScaleEighths = 8;
};

// Decodes an RGB or greyscale stream whose header was already read, scaled in the inverse DCT
// to the target's size (false when libjpeg would give another size). Returns false with
// libjpeg's message on a fatal error, on data that is corrupt or ends before its last scan, or
// on a progressive stream of more scans than any encoder writes; stray bytes between markers
// (common in camera files) are ignored.
bool DecodeJpegBands(const QByteArray &bytes, const TBandTarget &target, std::string &message);

} // namespace tessella
