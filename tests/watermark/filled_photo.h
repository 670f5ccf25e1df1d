#pragma once
// A photo of one colour, for tests that place watermarks on it.
#include "core/raster/gp_image.h"

namespace testsupport {

inline tessella::IGPImage FilledPhoto(int width, int height, QRgb color) {
  tessella::IGPImage photo = tessella::CreateBitmap(width, height);
  photo->Fill(color);
  return photo;
}

} // namespace testsupport
