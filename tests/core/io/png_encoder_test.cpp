// The PNG writer compresses bands of rows on the cores into one stream: libpng reads every file
// cleanly, the pixels come back as they were (opaque as RGB, with alpha as RGBA, a last band
// shorter than the others), and the bytes do not depend on the number of cores.
#include "core/io/png_encoder.h"
#include "core/raster/parallel_rows.h"
#include "support/png_check.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tessella;

namespace {

QImage Noise(int width, int height, bool alpha) {
  QImage pixels(width, height, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint32_t mixed = uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u;
      pixels.setPixel(x, y, alpha ? mixed : (mixed | 0xFF000000u));
    }
  return pixels;
}

} // namespace

TEST(PngEncoder, PixelsComeBackAndTheBytesDoNotDependOnTheCores) {
  const struct {
    int width, height;
    bool alpha;
  } cases[] = {{1, 1, false}, {97, 300, false}, {64, 129, true}, {3, 128, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.alpha ? " alpha" : ""));
    const QImage source = Noise(c.width, c.height, c.alpha);
    QByteArray oneCore;
    {
      const TPixelThreadLimit single(1);
      oneCore = EncodePng(source);
    }
    const TPixelThreadLimit two(2);
    const QByteArray twoCores = EncodePng(source);
    EXPECT_EQ(oneCore, twoCores);
    EXPECT_EQ(testsupport::PngProblems(twoCores), "");
    const QImage back = QImage::fromData(twoCores, "PNG");
    ASSERT_EQ(back.size(), source.size());
    EXPECT_EQ(back.hasAlphaChannel(), c.alpha);
    EXPECT_EQ(back.convertToFormat(source.format()), source);
  }
}
