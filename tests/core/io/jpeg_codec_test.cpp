#include "core/io/jpeg_codec.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

// The decoder scales by M/8 and rounds each side up. The scale chosen for a size is the
// smallest that covers it, and the decoder gives exactly the size computed for that scale.
TEST(JpegScale, SmallestScaleCoversTheSizeAsTheDecoderRoundsIt) {
  TempDir dir;
  const QByteArray jpeg = ReadFile(SaveWithQt(BlockPattern(5, 5, 130).copy(0, 0, 650, 521), dir.file("odd.jpg")));
  const TJpegHeader header = ReadJpegHeader(jpeg, QStringLiteral("odd.jpg"));
  const struct {
    QSize AtLeast;
    int Eighths;
    QSize Size;
  } cases[] = {
      {{81, 65}, 1, {82, 66}}, // 650 / 8 = 81.25 and 521 / 8 = 65.1, each rounded up
      {{82, 66}, 1, {82, 66}},
      {{83, 10}, 2, {163, 131}},
      {{10, 131}, 2, {163, 131}},
      {{10, 132}, 3, {244, 196}},
      {{325, 200}, 4, {325, 261}},
      {{326, 10}, 5, {407, 326}},
      {{650, 521}, 8, {650, 521}},
      {{651, 10}, 8, {650, 521}}, // more than the picture: all of it
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Eighths);
    EXPECT_EQ(SmallestJpegScale(650, 521, c.AtLeast), c.Eighths);
    EXPECT_EQ(JpegScaledSize(650, 521, c.Eighths), c.Size);
    EXPECT_EQ(DecodeJpeg(jpeg, header, QStringLiteral("odd.jpg"), {}, c.Eighths).size(), c.Size);
  }
}
