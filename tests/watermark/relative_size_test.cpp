// Sizes relative to the photo: the same watermark takes the same share of photos of 1000 to
// 6000 pixels, texts by their font size, pictures and tiles by their scale.
#include "support/test_support.h"
#include "filled_photo.h"
#include "watermark/compose.h"
#include "watermark/relative_size.h"

#include <gtest/gtest.h>

using namespace tessella;
using testsupport::FilledPhoto;

namespace {

IGPImage Compose(TWaterMarkItem &w, const IGPImage &photo) {
  TJobContext context(1);
  IGPImage result;
  ApplyWatermark(photo, result, &w, {}, context);
  return result;
}

// The box of the pixels whose red is above half, on a photo that has none.
QRect RedBox(const QImage &image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qRed(line[x]) > 127) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  }
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Runs of red pixels along a row or a column.
int RedRuns(const QImage &image, bool alongRow, int at) {
  int runs = 0;
  bool inside = false;
  const int n = alongRow ? image.width() : image.height();
  for (int i = 0; i < n; ++i) {
    const bool red = qRed(alongRow ? image.pixel(i, at) : image.pixel(at, i)) > 127 &&
                     qGreen(alongRow ? image.pixel(i, at) : image.pixel(at, i)) < 128;
    runs += red && !inside;
    inside = red;
  }
  return runs;
}

} // namespace

// A text's box (its background) is RelSize percent of the chosen edge wide, and its margins
// the given percentages of the same edge, to a pixel, on every photo size.
TEST(RelativeSize, TextBoxesTakeTheirShareOfTheChosenEdge) {
  const struct {
    int W, H;
    TSizeUnit Unit;
    double Edge;
  } cases[] = {
      {1000, 667, suWidth, 1000},      {4000, 2667, suWidth, 4000},      {6000, 4000, suWidth, 6000},
      {6000, 4000, suShortEdge, 4000}, {4000, 6000, suShortEdge, 4000}, {4000, 6000, suLongEdge, 6000},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " unit " << int(c.Unit));
    TWaterMarkItem w;
    TWaterMarkText &t = w.AddText();
    t.Enabled = true;
    t.Text = QString::fromUtf8("© 2026 Jane Doe");
    t.Family = "DejaVu Sans";
    t.Size = 12;
    t.FG = RGBToColor(0, 0, 0);
    t.BG = RGBToColor(255, 0, 0);
    t.Location = ptBottomRight;
    t.SizeUnit = c.Unit;
    t.RelSize = 40;
    t.RelHMargin = 2;
    t.RelVMargin = 3;
    const IGPImage result = Compose(w, FilledPhoto(c.W, c.H, 0xFF000000));
    const QRect box = RedBox(result->Pixels());
    EXPECT_NEAR(box.width(), 0.40 * c.Edge, 1.0);
    EXPECT_NEAR(c.W - 1 - box.right(), 0.02 * c.Edge, 1.0);
    EXPECT_NEAR(c.H - 1 - box.bottom(), 0.03 * c.Edge, 1.0);
    // The font was chosen for the width: the box keeps the text's own proportions.
    EXPECT_NEAR(double(box.height()) / box.width(), 0.1, 0.05);
  }
}

// A tiled picture a tenth of the width wide gives the same grid on every photo of one shape:
// ten columns (moved half a tile by the margin, so none is cut) and seven rows.
TEST(RelativeSize, TiledPicturesKeepTheirCountAcrossPhotoSizes) {
  testsupport::TempDir dir;
  QImage picture(20, 20, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  for (int y = 5; y < 15; ++y)
    for (int x = 5; x < 15; ++x)
      picture.setPixel(x, y, qRgb(255, 0, 0));
  ASSERT_TRUE(picture.save(dir.file("dot.png")));
  for (const QSize size : {QSize(1000, 667), QSize(4000, 2667), QSize(6000, 4000)}) {
    SCOPED_TRACE(size.width());
    TWaterMarkItem w;
    TWaterMarkImage &i = w.AddImage();
    i.Enabled = true;
    i.Image = dir.file("dot.png");
    i.Tiled = true;
    i.SizeUnit = suWidth;
    i.RelSize = 10;
    i.RelHMargin = 5;
    i.Scale = 1;
    const QImage result = Compose(w, FilledPhoto(size.width(), size.height(), 0xFFFFFFFF))->Pixels();
    EXPECT_EQ(RedRuns(result, true, size.height() / 2), 10);
    EXPECT_EQ(RedRuns(result, false, size.width() * 55 / 100), 7);
  }
}

TEST(RelativeSize, PixelsAsTheyAreAndPercentagesOfTheChosenEdge) {
  TWaterMarkPlacement p;
  p.HMargin = 7, p.VMargin = 8, p.HOffset = 9, p.Scale = 2;
  p.RelSize = 50, p.RelHMargin = 1, p.RelVMargin = 2.5f, p.RelHOffset = 10, p.RelVOffset = -10;
  const TWaterMarkPlacement pixels = PixelPlacement(p, QSize(4000, 3000), 100);
  EXPECT_EQ(pixels.HMargin, 7);
  EXPECT_EQ(pixels.Scale, 2.0f);
  p.SizeUnit = suShortEdge;
  const TWaterMarkPlacement relative = PixelPlacement(p, QSize(4000, 3000), 100);
  EXPECT_EQ(relative.HMargin, 30);
  EXPECT_EQ(relative.VMargin, 75);
  EXPECT_EQ(relative.HOffset, 300);
  EXPECT_EQ(relative.VOffset, -300);
  EXPECT_FLOAT_EQ(relative.Scale, 2 * 1500 / 100.0f) << "Scale still applies on top";
  p.RelSize = 0;
  EXPECT_EQ(PixelPlacement(p, QSize(4000, 3000), 100).Scale, 2.0f) << "no RelSize: its own size";
}
