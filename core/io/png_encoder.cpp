#include "core/io/png_encoder.h"

#include "core/base/errors.h"
#include "core/io/png_chunks.h"
#include "core/raster/opacity.h"
#include "core/raster/parallel_rows.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>
#include <zlib.h>

namespace tessella {

namespace {

constexpr int kZlibLevel = 3;     // past 3, photos shrink by a few percent at twice the time
constexpr int kBandRows = 128;    // rows compressed together; bands go to the cores

// One row as the file stores it: the "sub" filter's type byte, then each byte less the same
// byte of the pixel before. The pixels lie as blue, green, red, alpha in memory.
void FilterRow(const uint32_t *line, int width, int channels, uint8_t *out) {
  *out++ = 1;
  uint8_t previous[4] = {};
  for (int x = 0; x < width; ++x) {
    const uint32_t p = line[x];
    const uint8_t bytes[4] = {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)};
    for (int c = 0; c < channels; ++c) {
      *out++ = uint8_t(bytes[c] - previous[c]);
      previous[c] = bytes[c];
    }
  }
}

// A band of rows, filtered and compressed on its own: a raw deflate stream that ends on a byte
// boundary (or finishes the whole stream, for the last band), with the Adler-32 of its input.
struct TBand {
  QByteArray Deflated;
  uLong Adler = 1;
  uLong Length = 0;
};

TBand CompressBand(const QImage &pixels, int channels, int first, int last, bool finishes) {
  const int width = pixels.width();
  const size_t rowBytes = 1 + size_t(width) * size_t(channels);
  std::vector<uint8_t> filtered(rowBytes * size_t(last - first));
  for (int y = first; y < last; ++y)
    FilterRow(reinterpret_cast<const uint32_t *>(pixels.constScanLine(y)), width, channels,
              filtered.data() + rowBytes * size_t(y - first));
  TBand band;
  band.Length = uLong(filtered.size());
  band.Adler = adler32(1, filtered.data(), uInt(filtered.size()));
  z_stream stream{};
  if (deflateInit2(&stream, kZlibLevel, Z_DEFLATED, -15, 8, Z_FILTERED) != Z_OK)
    RaiseGPError(TGPStatus::OutOfMemory, "PNG encoder: out of memory");
  band.Deflated.resize(qsizetype(deflateBound(&stream, uLong(filtered.size())) + 16));
  stream.next_in = filtered.data();
  stream.avail_in = uInt(filtered.size());
  stream.next_out = reinterpret_cast<Bytef *>(band.Deflated.data());
  stream.avail_out = uInt(band.Deflated.size());
  const int status = deflate(&stream, finishes ? Z_FINISH : Z_SYNC_FLUSH);
  band.Deflated.resize(qsizetype(stream.total_out));
  deflateEnd(&stream);
  if (status != (finishes ? Z_STREAM_END : Z_OK))
    RaiseGPError(TGPStatus::GenericError, "PNG encoder failed");
  return band;
}

// Appends a chunk whose data is the given pieces, one after another.
void AppendChunk(QByteArray &out, const char *type, std::initializer_list<QByteArrayView> pieces) {
  qsizetype size = 0;
  for (const QByteArrayView piece : pieces)
    size += piece.size();
  char header[8];
  qToBigEndian(quint32(size), header);
  std::memcpy(header + 4, type, 4);
  out.append(header, 8);
  uLong crc = crc32(0, reinterpret_cast<const Bytef *>(type), 4);
  for (const QByteArrayView piece : pieces) {
    if (piece.isEmpty())
      continue; // zlib takes a null buffer as a request for the initial value
    out.append(piece);
    crc = crc32(crc, reinterpret_cast<const Bytef *>(piece.data()), uInt(piece.size()));
  }
  char trailer[4];
  qToBigEndian(quint32(crc), trailer);
  out.append(trailer, 4);
}

QByteArray Header(const QImage &pixels, bool opaque) {
  QByteArray ihdr(13, '\0');
  qToBigEndian(quint32(pixels.width()), ihdr.data());
  qToBigEndian(quint32(pixels.height()), ihdr.data() + 4);
  ihdr[8] = 8;                 // bits per sample
  ihdr[9] = opaque ? 2 : 6;    // RGB or RGB with alpha; compression, filter, interlace stay 0
  return ihdr;
}

} // namespace

// The bands are fixed by the picture, not by the cores, so a file is the same byte for byte
// whatever machine or worker count wrote it.
QByteArray EncodePng(const QImage &source) {
  const QImage pixels = source.format() == QImage::Format_ARGB32 || source.format() == QImage::Format_RGB32
                            ? source
                            : source.convertToFormat(QImage::Format_ARGB32);
  if (pixels.isNull() || pixels.width() <= 0 || pixels.height() <= 0)
    RaiseGPError(TGPStatus::InvalidParameter, "PNG encoder: no picture");
  const bool opaque = IsOpaque(pixels);
  const int channels = opaque ? 3 : 4;
  const int bandCount = (pixels.height() + kBandRows - 1) / kBandRows;
  std::vector<TBand> bands(static_cast<size_t>(bandCount));
  ParallelChunks(bandCount, [&](int begin, int end) {
    for (int b = begin; b < end; ++b)
      bands[size_t(b)] = CompressBand(pixels, channels, b * kBandRows, std::min(pixels.height(), (b + 1) * kBandRows),
                                      b == bandCount - 1);
  });

  // One IDAT chunk per band: the zlib header opens the first, the checksum of every band's
  // input closes the last. The file is assembled once, in a buffer of its final size.
  uLong adler = 1;
  qsizetype size = 8 + 25 + 12 + 2 + 4;
  for (const TBand &band : bands) {
    adler = adler32_combine(adler, band.Adler, z_off_t(band.Length));
    size += 12 + band.Deflated.size();
  }
  char checksum[4];
  qToBigEndian(quint32(adler), checksum);
  const QByteArrayView zlibHeader("\x78\x5e", 2); // deflate, 32 KiB window, a low level
  QByteArray out;
  out.reserve(size);
  out.append(kPngSignature, 8);
  AppendChunk(out, "IHDR", {Header(pixels, opaque)});
  for (size_t b = 0; b < bands.size(); ++b) {
    AppendChunk(out, "IDAT", {b == 0 ? zlibHeader : QByteArrayView(), bands[b].Deflated,
                              b + 1 == bands.size() ? QByteArrayView(checksum, 4) : QByteArrayView()});
    bands[b].Deflated = QByteArray();
  }
  AppendChunk(out, "IEND", {});
  return out;
}

} // namespace tessella
