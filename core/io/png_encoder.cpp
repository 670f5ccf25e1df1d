#include "core/io/png_encoder.h"

#include "core/base/errors.h"
#include "core/raster/opacity.h"

#include <png.h>
#include <zlib.h>

namespace tessella {

namespace {

constexpr int kZlibLevel = 3; // past 3, photos shrink by a few percent at twice the time

void AppendToArray(png_structp png, png_bytep data, png_size_t size) {
  static_cast<QByteArray *>(png_get_io_ptr(png))->append(reinterpret_cast<const char *>(data), qsizetype(size));
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Writes the file; false when libpng fails (it jumps back here, so no C++ object lives in this
// frame).
bool WriteFile(png_structp png, png_infop info, const QImage &pixels, bool opaque) {
  if (setjmp(png_jmpbuf(png)))
    return false;
  png_set_IHDR(png, info, png_uint_32(pixels.width()), png_uint_32(pixels.height()), 8,
               opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, kZlibLevel);
  png_set_compression_strategy(png, Z_FILTERED);
  png_write_info(png, info);
  png_set_bgr(png); // the pixels are blue, green, red, alpha in memory
  if (opaque)
    png_set_filler(png, 0, PNG_FILLER_AFTER); // drop the fourth byte
  for (int y = 0; y < pixels.height(); ++y)
    png_write_row(png, const_cast<png_bytep>(pixels.constScanLine(y)));
  png_write_end(png, info);
  return true;
}

} // namespace

QByteArray EncodePng(const QImage &source) {
  const QImage pixels = source.format() == QImage::Format_ARGB32 || source.format() == QImage::Format_RGB32
                            ? source
                            : source.convertToFormat(QImage::Format_ARGB32);
  const bool opaque = IsOpaque(pixels);
  QByteArray out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    RaiseGPError(TGPStatus::OutOfMemory, "PNG encoder: out of memory");
  }
  png_set_error_fn(png, nullptr, nullptr, IgnoreWarning);
  png_set_write_fn(png, &out, AppendToArray, nullptr);
  const bool written = WriteFile(png, info, pixels, opaque);
  png_destroy_write_struct(&png, &info);
  if (!written)
    RaiseGPError(TGPStatus::GenericError, "PNG encoder failed");
  return out;
}

} // namespace tessella
