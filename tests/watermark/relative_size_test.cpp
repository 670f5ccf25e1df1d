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

IGPImage Compose(TWaterMarkItem &w, const IGPImage &photo, const TResizeRule &resize = {}) {
  TJobContext context(1);
  context.Resize = resize;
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

// A text in a red box, 40 % of the unit's edge wide, at the bottom right with margins of 2 %
// and 3 % of that edge.
TWaterMarkItem BoxedText(TSizeUnit unit) {
  TWaterMarkItem w;
  TWaterMarkText &t = w.AddText();
  t.Enabled = true;
  t.Text = QString::fromUtf8("© 2026 Jane Doe");
  t.Family = "DejaVu Sans";
  t.Size = 12;
  t.FG = RGBToColor(0, 0, 0);
  t.BG = RGBToColor(255, 0, 0);
  t.Location = ptBottomRight;
  t.SizeUnit = unit;
  t.RelSize = 40;
  t.RelHMargin = 2;
  t.RelVMargin = 3;
  return w;
}

// The box and its margins on the composed photo, as shares of the given edge, to a pixel.
void ExpectBoxShares(const QImage &result, double edge) {
  const QRect box = RedBox(result);
  EXPECT_NEAR(box.width(), 0.40 * edge, 1.0);
  EXPECT_NEAR(result.width() - 1 - box.right(), 0.02 * edge, 1.0);
  EXPECT_NEAR(result.height() - 1 - box.bottom(), 0.03 * edge, 1.0);
  // The font was chosen for the width: the box keeps the text's own proportions.
  EXPECT_NEAR(double(box.height()) / box.width(), 0.1, 0.05);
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
    TWaterMarkItem w = BoxedText(c.Unit);
    ExpectBoxShares(Compose(w, FilledPhoto(c.W, c.H, 0xFF000000))->Pixels(), c.Edge);
  }
}

// A photo resized for publishing is resized before the watermark: the shares are of the
// published photo's edge, not of the photo as loaded.
TEST(RelativeSize, OnAResizedPhotoTheSharesAreOfThePublishedSize) {
  using K = TResizeRule::TKind;
  const struct {
    int W, H;
    TResizeRule Rule;
    TSizeUnit Unit;
    QSize Published;
    double Edge;
  } cases[] = {
      {6000, 4000, {K::LongEdge, 1500}, suWidth, {1500, 1000}, 1500},
      {4000, 6000, {K::Fit, 900, 900}, suShortEdge, {600, 900}, 600},
      {1200, 800, {K::ShortEdge, 1600, 0, true}, suLongEdge, {2400, 1600}, 2400},
      {1200, 800, {K::ShortEdge, 1600}, suLongEdge, {1200, 800}, 1200}, // never enlarged unasked
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " to " << ResizeRuleText(c.Rule).toStdString());
    TWaterMarkItem w = BoxedText(c.Unit);
    const QImage result = Compose(w, FilledPhoto(c.W, c.H, 0xFF000000), c.Rule)->Pixels();
    ASSERT_EQ(result.size(), c.Published);
    ExpectBoxShares(result, c.Edge);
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
