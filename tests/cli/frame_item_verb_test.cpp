// The item verb with the two frame items on a real JPEG, framed with the bundled frames.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(CliFrameItems, RoundedImageAndScalableFrameOnAJpeg) {
  TempDir dir;
  const QString in = SaveWithQt(BlockPattern(4, 3, 20), dir.file("photo.jpg")); // 80 x 60
  const QString out = dir.file("out.png");
  const struct {
    QStringList Args;
    QSize Size;
    int CornerAlpha;   // alpha of the top-left pixel
    QPoint PhotoOrigin; // where the photo's top-left corner lies in the result
  } cases[] = {
      {{"item", "Rounded Image", "--param", "Radius=50", in, out}, {80, 60}, 0, {0, 0}},
      {{"item", "Rounded Image", "--param", "Radius=50", "--param", "Transparence=False", in, out},
       {80, 60}, 255, {0, 0}},
      {{"item", "Scalable Frame", "--param", "Frame=Gold.ini", in, out}, {120, 100}, 255, {20, 20}},
      {{"item", "Scalable Frame", "--param", "Frame=Missing.ini", in, out}, {80, 60}, 255, {0, 0}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    QFile::remove(out);
    const CliResult r = RunCli(c.Args);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage image(out);
    EXPECT_EQ(image.size(), c.Size);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), c.CornerAlpha);
    // The middle of the block at column 2, row 1 of the photo.
    EXPECT_TRUE(NearColor(image.pixelColor(c.PhotoOrigin + QPoint(50, 30)), BlockColor(6)));
  }
}
