#include "core/io/srgb_conversion.h"

#include "core/raster/parallel_rows.h"

#include <lcms2.h>
#include <memory>

namespace tessella {

namespace {

struct TProfileCloser {
  void operator()(void *profile) const { cmsCloseProfile(profile); }
};
using TProfile = std::unique_ptr<void, TProfileCloser>;

struct TTransformDeleter {
  void operator()(void *transform) const { cmsDeleteTransform(transform); }
};
using TTransform = std::unique_ptr<void, TTransformDeleter>;

QByteArray SrgbProfileBytes(cmsHPROFILE srgb) {
  cmsUInt32Number size = 0;
  if (!cmsSaveProfileToMem(srgb, nullptr, &size))
    return {};
  QByteArray bytes(int(size), Qt::Uninitialized);
  return cmsSaveProfileToMem(srgb, bytes.data(), &size) ? bytes : QByteArray();
}

} // namespace

void ConvertToSrgb(TGPImage &image) {
  if (image.IccProfile.isEmpty() || image.Pixels().isNull())
    return;
  const TProfile source(cmsOpenProfileFromMem(image.IccProfile.constData(), cmsUInt32Number(image.IccProfile.size())));
  if (!source || cmsGetColorSpace(source.get()) != cmsSigRgbData)
    return;
  const TProfile srgb(cmsCreate_sRGBProfile());
  // 32-bit pixels lie in memory as blue, green, red, alpha; the alpha byte is carried over. No
  // pixel cache: the rows are converted on several threads with one transform.
  const TTransform transform(cmsCreateTransform(source.get(), TYPE_BGRA_8, srgb.get(), TYPE_BGRA_8,
                                                INTENT_PERCEPTUAL, cmsFLAGS_COPY_ALPHA | cmsFLAGS_NOCACHE));
  if (!transform)
    return;
  const int width = image.Width();
  image.EditPixels([&](QImage &pixels) {
    ForEachScanLine(pixels, [&](uint32_t *line, int) { cmsDoTransform(transform.get(), line, line, cmsUInt32Number(width)); });
  });
  image.IccProfile = SrgbProfileBytes(srgb.get());
}

} // namespace tessella
