#include "core/raster/gp_image.h"

#include "core/base/errors.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <vector>

using namespace tessella;

namespace {

// A 3 x 2 picture of six colours, one of them half transparent, in the given format.
QImage SixColours(QImage::Format format) {
  QImage image(3, 2, QImage::Format_ARGB32);
  const QRgb colours[] = {qRgba(255, 0, 0, 255),   qRgba(0, 255, 0, 255),   qRgba(0, 0, 255, 255),
                          qRgba(255, 255, 0, 255), qRgba(0, 255, 255, 128), qRgba(90, 60, 30, 255)};
  for (int i = 0; i < 6; ++i)
    image.setPixel(i % 3, i / 3, colours[i]);
  return image.convertToFormat(format);
}

} // namespace

// Pixels of another layout (grey, 16 bits a channel, premultiplied, bytes in RGBA order) become
// 32-bit ARGB of the same colours however they are given; ARGB32 and RGB32 stay as they are, so
// a picture marked opaque stays marked for the encoders. The rows then read those colours.
TEST(GPImage, PixelsAreAlwaysThirtyTwoBitArgb) {
  const QImage::Format formats[] = {QImage::Format_ARGB32,   QImage::Format_RGB32,
                                    QImage::Format_Grayscale8, QImage::Format_RGBA64,
                                    QImage::Format_ARGB32_Premultiplied, QImage::Format_RGBA8888,
                                    QImage::Format_RGB888};
  for (const QImage::Format format : formats) {
    SCOPED_TRACE(int(format));
    const QImage source = SixColours(format);
    const bool kept = format == QImage::Format_ARGB32 || format == QImage::Format_RGB32;
    const QImage expected = kept ? source : source.convertToFormat(QImage::Format_ARGB32);
    const TGPImage constructed(source);
    TGPImage set;
    set.SetPixels(source);
    TGPImage edited(SixColours(QImage::Format_ARGB32));
    edited.EditPixels([&](QImage &pixels) { pixels = source; });
    for (const TGPImage *image : std::initializer_list<const TGPImage *>{&constructed, &set, &edited}) {
      EXPECT_EQ(image->Pixels().format(), expected.format());
      EXPECT_EQ(image->Pixels(), expected);
      const TConstArgbRows rows = image->ConstRows();
      for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
          EXPECT_EQ(image->ConstScanLine(y)[x], expected.pixel(x, y)) << x << "," << y;
          EXPECT_EQ(rows[y][x], expected.pixel(x, y)) << x << "," << y;
        }
    }
  }
  EXPECT_TRUE(TGPImage(QImage()).IsEmpty());
}

// Row views walk rows of 32-bit pixels by the image's own row length (here with padding after
// each row) and refuse an image of any other layout instead of reading past its rows' ends.
TEST(ArgbRows, WalkThirtyTwoBitRowsAndRefuseOtherLayouts) {
  constexpr int kWidth = 3, kHeight = 4, kStride = kWidth * 4 + 8;
  for (const QImage::Format format :
       {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
    SCOPED_TRACE(int(format));
    std::vector<uchar> memory(size_t(kStride) * kHeight, 0);
    QImage padded(memory.data(), kWidth, kHeight, kStride, format);
    const TArgbRows rows(padded);
    for (int y = 0; y < kHeight; ++y)
      rows[y][kWidth - 1] = 0xFF000000u | uint32_t(y);
    const TConstArgbRows read(padded);
    for (int y = 0; y < kHeight; ++y) {
      EXPECT_EQ(padded.pixel(kWidth - 1, y), 0xFF000000u | uint32_t(y));
      EXPECT_EQ(read[y], reinterpret_cast<const uint32_t *>(padded.constScanLine(y)));
    }
  }
  for (const QImage::Format format : {QImage::Format_Grayscale8, QImage::Format_RGB888, QImage::Format_RGBA8888,
                                      QImage::Format_RGBA64, QImage::Format_Mono}) {
    SCOPED_TRACE(int(format));
    QImage other(4, 4, format);
    EXPECT_THROW(TArgbRows{other}, EGPError);
    EXPECT_THROW(TConstArgbRows{other}, EGPError);
  }
  QImage none;
  EXPECT_NO_THROW(TArgbRows{none});
}
