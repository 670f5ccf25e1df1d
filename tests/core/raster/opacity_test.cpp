#include "core/raster/opacity.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tessella;

// One pixel less than opaque anywhere makes the picture not opaque: in the part scanned sixteen
// pixels at a time, in the tail after it, in the first and in the last row; widths around the
// step of sixteen.
TEST(IsOpaque, OnePixelLessThanOpaqueAnywhereIsFound) {
  for (const int width : {1, 15, 16, 17, 33, 64}) {
    QImage image(width, 3, QImage::Format_ARGB32);
    image.fill(0xFF204060);
    SCOPED_TRACE(width);
    EXPECT_TRUE(IsOpaque(image));
    for (const QPoint at : {QPoint(0, 0), QPoint(width / 2, 1), QPoint(width - 1, 2)}) {
      SCOPED_TRACE(testing::Message() << at.x() << "," << at.y());
      QImage spotted = image.copy();
      spotted.setPixel(at, 0xFE204060);
      EXPECT_FALSE(IsOpaque(spotted));
    }
  }
  EXPECT_TRUE(IsOpaque(QImage(5, 5, QImage::Format_RGB32))) << "a format without alpha";
}
