/*
 * Reads JPEG headers and encodes through TurboJPEG, and decodes through the band decoder at a
 * chosen eighths scale, turning rows as they arrive when asked. A caller reads the header with
 * ReadJpegHeader, may pick a scale with SmallestJpegScale, then calls DecodeJpeg, which claims the
 * scaled size from the memory budget before it allocates the output. Encoding keeps one scratch
 * buffer per thread, sized for the worst case, so TurboJPEG never has to reallocate. Failures
 * raise through FailLoad or RaiseGPError.
 */
#include "core/io/jpeg_codec.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/jpeg_band_decoder.h"
#include "core/io/load_error.h"
#include "core/raster/gp_image.h"
#include "core/raster/pixel_buffer.h"

#include <algorithm>
#include <memory>
#include <turbojpeg.h>

namespace tessella {

namespace {

// TurboJPEG handles are untyped pointers; the deleter makes unique_ptr call tjDestroy on every way
// out, including the raising ones.
struct TTurboHandleDeleter {
  void operator()(void *handle) const { tjDestroy(handle); }
};
using TTurboHandle = std::unique_ptr<void, TTurboHandleDeleter>;

TTurboHandle MakeHandle(tjhandle handle) {
  // A null handle means initialisation failed, so the error text is read without a handle.
  if (!handle)
    RaiseGPError(TGPStatus::OutOfMemory, tjGetErrorStr2(nullptr));
  return TTurboHandle(handle);
}

const unsigned char *Bytes(const QByteArray &bytes) {
  return reinterpret_cast<const unsigned char *>(bytes.constData());
}

} // namespace

TJpegHeader ReadJpegHeader(const QByteArray &bytes, const QString &name) {
  TTurboHandle handle = MakeHandle(tjInitDecompress());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle.get(), Bytes(bytes), static_cast<unsigned long>(bytes.size()),
                          &width, &height, &subsampling, &colorspace) != 0)
    FailLoad(name, QString::fromUtf8(tjGetErrorStr2(handle.get())));
  // A stream cut short before its frame header reads as tables only, of no size.
  if (width <= 0 || height <= 0)
    FailLoad(name, Tr("damaged file: it ends before the picture's frame header"));
  return {width, height, colorspace == TJCS_CMYK || colorspace == TJCS_YCCK};
}

QSize JpegScaledSize(int width, int height, int eighths) {
  const auto side = [eighths](int length) {
    // Rounds up in 64 bits: a side of 1001 at 3/8 gives (3003 + 7) / 8 = 376.
    return int((int64_t(length) * eighths + kJpegFullScale - 1) / kJpegFullScale);
  };
  return {side(width), side(height)};
}

int SmallestJpegScale(int width, int height, QSize atLeast) {
  // Scales are tried from 1/8 upward, so the first that fits is the smallest: a 4000 x 3000
  // picture that must cover 1000 x 700 gets 2 (1000 x 750), because 1 gives only 500 x 375.
  for (int eighths = 1; eighths < kJpegFullScale; ++eighths) {
    const QSize scaled = JpegScaledSize(width, height, eighths);
    if (scaled.width() >= atLeast.width() && scaled.height() >= atLeast.height())
      return eighths;
  }
  return kJpegFullScale;
}

QImage DecodeJpeg(const QByteArray &bytes, const TJpegHeader &header, const QString &name,
                  TQuarterTurn turn, int eighths) {
  const QSize stored = JpegScaledSize(header.Width, header.Height, eighths);
  const int width = stored.width();
  const int height = stored.height();
  // The stored size is admitted, not the turned one; a quarter turn swaps the sides and keeps the
  // pixel count, so the claim is the same.
  AdmitDecodedSize(name, width, height);
  const QSize size = turn.TurnedSize(width, height);
  QImage pixels = AllocatePixelBuffer(size.width(), size.height());
  TBandTarget target;
  target.Width = width;
  target.Height = height;
  target.ScaleEighths = eighths;
  std::unique_ptr<uint32_t[]> band; // rows on their way to their turned places (not cleared)
  if (turn.IsNone()) {
    // With no turn, libjpeg writes straight into the output's scanlines.
    target.Row = [&pixels](int y) { return reinterpret_cast<uint32_t *>(pixels.scanLine(y)); };
    target.Done = [](int, int) {};
  } else {
    // The band decoder starts each band at a multiple of kJpegBandRows, so y % kJpegBandRows puts
    // a band's rows in slots 0 to count-1: with 64 rows, row 130 goes to slot 2.
    band.reset(new uint32_t[size_t(width) * kJpegBandRows]);
    target.Row = [&](int y) { return band.get() + size_t(y % kJpegBandRows) * size_t(width); };
    target.Done = [&](int first, int count) {
      // Each band is turned into place as soon as it is done, before the next band overwrites the
      // buffer.
      TurnRowsInto(band.get(), width, first, count, width, height, turn, pixels);
    };
  }
  std::string message;
  // The message is libjpeg's text, or the band decoder's own when the scaled size differs from the
  // target's.
  if (!DecodeJpegBands(bytes, target, message))
    FailLoad(name, QString::fromStdString(message));
  return pixels;
}

QByteArray EncodeJpeg(const QImage &argb, int quality) {
  TTurboHandle handle = MakeHandle(tjInitCompress());
  // Any other format is converted, so the pixels handed over as TJPF_BGRA are always 32-bit words.
  const QImage pixels = argb.format() == QImage::Format_ARGB32 || argb.format() == QImage::Format_RGB32
                            ? argb
                            : argb.convertToFormat(QImage::Format_ARGB32);
  // At high qualities colour detail is worth its bytes: no chroma subsampling from 90 up.
  constexpr int kFullChromaQuality = 90;
  const int subsampling = quality >= kFullChromaQuality ? TJSAMP_444 : TJSAMP_420;
  // The encoder needs room for the worst case, tens of megabytes of which a photo fills a
  // tenth: each thread keeps one such buffer, whose pages stay mapped from photo to photo.
  // (Left uninitialised, so that untouched pages cost nothing.)
  thread_local std::unique_ptr<unsigned char[]> scratch;
  thread_local size_t scratchSize = 0;
  // tjBufSize gives the worst case for these dimensions and subsampling; the buffer only ever
  // grows.
  const size_t needed = tjBufSize(pixels.width(), pixels.height(), subsampling);
  if (needed > scratchSize) {
    scratch.reset(new unsigned char[needed]);
    scratchSize = needed;
  }
  unsigned char *buffer = scratch.get();
  unsigned long size = static_cast<unsigned long>(scratchSize);
  // With TJFLAG_NOREALLOC the encoder writes into the scratch buffer and fails rather than replace
  // it; size goes in as the capacity and comes back as the bytes written.
  if (tjCompress2(handle.get(), pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()),
                  pixels.height(), TJPF_BGRA, &buffer, &size, subsampling,
                  std::clamp(quality, 1, 100), TJFLAG_NOREALLOC) != 0)
    RaiseGPError(TGPStatus::GenericError, std::string("JPEG encoder: ") + tjGetErrorStr2(handle.get()));
  // The bytes are copied out, because the next encode on this thread reuses the buffer.
  return QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(size));
}

} // namespace tessella
