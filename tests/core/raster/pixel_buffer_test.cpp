// New images: transparent, writable and independent, small or frames from the pool.
#include "core/raster/pixel_buffer.h"

#include <gtest/gtest.h>

#include <string>

using namespace tessella;

namespace {

TEST(NewArgbImage, StartsTransparentAndDetachesOnWrite) {
  const int sizes[][2] = {{3, 2}, {1024, 600}}; // below and above 2 MB
  for (const auto [w, h] : sizes) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
    QImage image = NewArgbImage(w, h);
    ASSERT_EQ(image.size(), QSize(w, h));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32);
    bool transparent = true;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        transparent = transparent && reinterpret_cast<const uint32_t *>(image.constScanLine(y))[x] == 0;
    EXPECT_TRUE(transparent);
    const QImage kept = image;
    reinterpret_cast<uint32_t *>(image.scanLine(h - 1))[w - 1] = 0xFF123456u;
    EXPECT_EQ(image.pixel(w - 1, h - 1), 0xFF123456u);
    EXPECT_EQ(kept.pixel(w - 1, h - 1), 0u) << "a shared copy keeps its pixels";
  }
  EXPECT_TRUE(NewArgbImage(0, 0).isNull());
}

} // namespace

// A frame released by one photo is handed to the next with its old pixels: the cleared kind
// must clear them, the uninitialised kind is for routines that write every pixel.
TEST(NewArgbImage, ClearsAFrameThatAnEarlierImageLeftBehind) {
  {
    QImage used = AllocateArgbImage(1024, 600);
    used.fill(0xFF00FF00u);
  }
  const QImage reused = NewArgbImage(1024, 600);
  EXPECT_EQ(reused.pixel(0, 0), 0u);
  EXPECT_EQ(reused.pixel(1023, 599), 0u);
}
