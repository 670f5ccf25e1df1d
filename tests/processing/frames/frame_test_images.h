#pragma once
// Small pictures for the frame tests, built on scan lines.
#include "core/raster/gp_image.h"
#include "processing/processing_test_util.h"

#include <QImage>
#include <cstdint>
#include <functional>

namespace frametest {

using TPixelFunc = std::function<uint32_t(int x, int y)>;

inline tessella::IGPImage MakePicture(int width, int height, const TPixelFunc &pixel) {
  tessella::IGPImage image = tessella::CreateBitmap(width, height);
  for (int y = 0; y < height; ++y) {
    uint32_t *line = image->ScanLine(y);
    for (int x = 0; x < width; ++x)
      line[x] = pixel(x, y);
  }
  return image;
}

// Opaque, with the pixel's own coordinates in green and blue and a tag in red, so that a
// pixel found in a result tells where it came from.
inline uint32_t CoordinatePixel(int tag, int x, int y) {
  return 0xFF000000u | (uint32_t(tag & 0xFF) << 16) | (uint32_t(x & 0xFF) << 8) |
         uint32_t(y & 0xFF);
}

inline tessella::IGPImage MakeCoordinatePicture(int width, int height, int tag) {
  return MakePicture(width, height, [tag](int x, int y) { return CoordinatePixel(tag, x, y); });
}

inline tessella::IGPImage MakeSolidPicture(int width, int height, uint32_t argb) {
  return MakePicture(width, height, [argb](int, int) { return argb; });
}

using testsupport::PixelAt;

} // namespace frametest
