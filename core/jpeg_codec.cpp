/*
 * Wraps TurboJPEG to read a JPEG header, decode into a 32-bit ARGB frame and encode ARGB at 4:2:0
 * subsampling. Each call makes its own handle, owned by TTurboHandle, so the handle is destroyed
 * even when an error is raised. ReadJpegHeader comes first: DecodeJpeg takes the width and height
 * it returned and checks them before allocating. Library failures are raised through RaiseGPError
 * with TurboJPEG's message and, when decoding, the file name.
 */
#include "core/jpeg_codec.h"

#include "core/errors.h"
#include "core/frame_buffer.h"
#include "core/gp_image.h"

#include <algorithm>
#include <memory>
#include <turbojpeg.h>

namespace tessella {

namespace {

struct TTurboHandleDeleter {
  void operator()(void *handle) const { tjDestroy(handle); }
};
using TTurboHandle = std::unique_ptr<void, TTurboHandleDeleter>;

// A null handle from tjInitDecompress or tjInitCompress is raised as OutOfMemory, with the global
// error text (hence nullptr).
TTurboHandle MakeHandle(tjhandle handle) {
  if (!handle)
    RaiseGPError(TGPStatus::OutOfMemory, tjGetErrorStr2(nullptr));
  return TTurboHandle(handle);
}

const unsigned char *Bytes(const QByteArray &bytes) {
  return reinterpret_cast<const unsigned char *>(bytes.constData());
}

[[noreturn]] void FailDecode(void *handle, const QString &name, TGPStatus status) {
  RaiseGPError(status, "cannot load \"" + name.toStdString() + "\": " + tjGetErrorStr2(handle));
}

// libjpeg reports a stream that stops early as a warning and fills the rest with grey; a
// photograph with missing scan lines is treated as undecodable. Other warnings (stray bytes
// between markers, common in camera files) are harmless.
bool IsTruncationWarning(void *handle) {
  // Matching the fragment "remature end" catches both "Premature end" and "premature end".
  const std::string text = tjGetErrorStr2(handle);
  return text.find("remature end") != std::string::npos;
}

} // namespace

TJpegHeader ReadJpegHeader(const QByteArray &bytes, const QString &name) {
  TTurboHandle handle = MakeHandle(tjInitDecompress());
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle.get(), Bytes(bytes), static_cast<unsigned long>(bytes.size()),
                          &width, &height, &subsampling, &colorspace) != 0)
    FailDecode(handle.get(), name, TGPStatus::UnknownImageFormat);
  // The flag is true only for CMYK or YCCK; subsampling is read but not returned.
  return {width, height, colorspace == TJCS_CMYK || colorspace == TJCS_YCCK};
}

QImage DecodeJpeg(const QByteArray &bytes, const TJpegHeader &header, const QString &name) {
  // The size is checked before AllocateFrame, so an oversized header raises ValueOverflow instead
  // of allocating.
  if (!IsAcceptableImageSize(header.Width, header.Height))
    RaiseGPError(TGPStatus::ValueOverflow, "cannot load \"" + name.toStdString() +
                                               "\": image size " + std::to_string(header.Width) +
                                               " x " + std::to_string(header.Height) +
                                               " is too large");
  TTurboHandle handle = MakeHandle(tjInitDecompress());
  QImage frame = AllocateFrame(header.Width, header.Height);
  if (tjDecompress2(handle.get(), Bytes(bytes), static_cast<unsigned long>(bytes.size()),
                    frame.bits(), header.Width, int(frame.bytesPerLine()), header.Height,
                    TJPF_BGRA, 0) != 0) {
    // A non-zero return may be only a warning: just fatal errors and truncation raise, so a file
    // with stray bytes between markers still returns its decoded frame.
    if (tjGetErrorCode(handle.get()) == TJERR_FATAL || IsTruncationWarning(handle.get()))
      FailDecode(handle.get(), name, TGPStatus::UnknownImageFormat);
  }
  return frame;
}

QByteArray EncodeJpeg(const QImage &argb, int quality) {
  TTurboHandle handle = MakeHandle(tjInitCompress());
  // RGB32 and ARGB32 are already blue-first 32-bit and are passed as they are; other formats are
  // converted first.
  const QImage pixels = argb.format() == QImage::Format_ARGB32 || argb.format() == QImage::Format_RGB32
                            ? argb
                            : argb.convertToFormat(QImage::Format_ARGB32);
  constexpr int kSubsampling = TJSAMP_420;
  // Sized for the worst case with tjBufSize, as TJFLAG_NOREALLOC forbids TurboJPEG to grow the
  // buffer; size goes in as the capacity and comes back as the length written.
  QByteArray out(qsizetype(tjBufSize(pixels.width(), pixels.height(), kSubsampling)),
                 Qt::Uninitialized);
  auto *buffer = reinterpret_cast<unsigned char *>(out.data());
  unsigned long size = static_cast<unsigned long>(out.size());
  if (tjCompress2(handle.get(), pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()),
                  pixels.height(), TJPF_BGRA, &buffer, &size, kSubsampling,
                  std::clamp(quality, 1, 100), TJFLAG_NOREALLOC) != 0)
    RaiseGPError(TGPStatus::GenericError, std::string("JPEG encoder: ") + tjGetErrorStr2(handle.get()));
  // Trims the worst-case buffer to the bytes actually written.
  out.resize(qsizetype(size));
  return out;
}

} // namespace tessella
