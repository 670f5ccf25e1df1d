#include "core/raster/resample.h"

#include "core/base/errors.h"
#include "core/raster/memory_budget.h"
#include "core/raster/parallel_rows.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QProcess>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using namespace tessella;
using namespace testsupport;

namespace {

struct TDifference {
  double Mean = 0; // of every channel of every pixel, in levels of 255
  int Max = 0;
};

TDifference Compare(const QImage &a, const QImage &b) {
  TDifference d;
  int64_t total = 0;
  for (int y = 0; y < a.height(); ++y) {
    const auto *p = reinterpret_cast<const uint8_t *>(a.constScanLine(y));
    const auto *q = reinterpret_cast<const uint8_t *>(b.constScanLine(y));
    for (int i = 0; i < a.width() * 4; ++i) {
      const int e = std::abs(int(p[i]) - int(q[i]));
      total += e;
      d.Max = std::max(d.Max, e);
    }
  }
  d.Mean = double(total) / (int64_t(a.width()) * a.height() * 4);
  return d;
}

// ImageMagick's Lanczos resize of the PNG to exactly the size, as 8-bit ARGB.
QImage MagickResize(const QString &png, QSize size, const QString &out) {
  QProcess magick;
  magick.start(QStringLiteral("convert"),
               {png, "-filter", "Lanczos", "-resize", QStringLiteral("%1x%2!").arg(size.width()).arg(size.height()),
                "-depth", "8", out});
  magick.waitForFinished(60000);
  if (magick.exitStatus() != QProcess::NormalExit || magick.exitCode() != 0)
    throw std::runtime_error("convert failed: " + magick.readAllStandardError().toStdString());
  return QImage(out).convertToFormat(QImage::Format_ARGB32);
}

// Concentric rings whose frequency grows from 0 in the middle to half a cycle a pixel (the
// finest a picture holds) at the middle of each edge.
QImage ZonePlate(int side) {
  QImage image(side, side, QImage::Format_RGB32);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const double dx = x + 0.5 - side / 2.0, dy = y + 0.5 - side / 2.0;
      const int v = int(std::lround(127.5 + 127.5 * std::cos(std::numbers::pi * (dx * dx + dy * dy) / side)));
      image.setPixel(x, y, qRgb(v, v, v));
    }
  return image;
}

// The spread (standard deviation) of the green channel over the pixels of the picture whose
// distance from its middle, as a share of its side, lies in [from, to).
double RingSpread(const QImage &image, double from, double to) {
  double sum = 0, squares = 0;
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const double r = std::hypot(x + 0.5 - image.width() / 2.0, y + 0.5 - image.height() / 2.0) / image.width();
      if (r < from || r >= to)
        continue;
      const double v = qGreen(image.pixel(x, y));
      sum += v;
      squares += v * v;
      ++count;
    }
  const double mean = sum / count;
  return std::sqrt(std::max(0.0, squares / count - mean * mean));
}

} // namespace

// A real photograph resized down (by a factor that is not a whole number, and unequal per axis),
// slightly down and up again, against ImageMagick's Lanczos filter. Both filter the stored
// values; they differ in rounding (ours holds 8 bits between the passes, ImageMagick 16): the
// mean difference is about 0.37 of a level, the largest 2 levels.
TEST(ResampleImage, AgreesWithImageMagicksLanczos) {
  const TempDir dir;
  const QImage photo = QImage(SamplesDir() + "/meadow.jpg").copy(700, 500, 600, 420).convertToFormat(QImage::Format_ARGB32);
  const QString png = SaveWithQt(photo, dir.file("photo.png"));
  for (const QSize size : {QSize(205, 143), QSize(540, 378), QSize(150, 200), QSize(900, 630)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    const QImage ours = ResampleImage(photo, size);
    ASSERT_EQ(ours.size(), size);
    const TDifference d = Compare(ours, MagickResize(png, size, dir.file("magick.png")));
    EXPECT_LT(d.Mean, 0.5);
    EXPECT_LE(d.Max, 6);
  }
}

// Shrunk to a third, the rings finer than the smaller picture can hold must vanish, not fold
// back as coarser rings (moiré); the coarse rings in the middle keep their contrast. Sampling
// without a filter, as a contrast, leaves the fine rings' full spread there.
TEST(ResampleImage, LeavesNoAliasingOnAZonePlate) {
  const QImage plate = ZonePlate(600);
  const QImage small = ResampleImage(plate, QSize(200, 200));
  // From 0.25 of the side out the source holds a quarter cycle a pixel and more: three quarters
  // of a cycle and more in the small picture, beyond the half it can show.
  const double folded = RingSpread(small, 0.27, 0.47);
  const double sampled = RingSpread(plate.scaled(200, 200, Qt::IgnoreAspectRatio, Qt::FastTransformation), 0.27, 0.47);
  // Inside 0.07 of the side the rings are at most 0.2 cycles a pixel of the small picture.
  const double coarse = RingSpread(small, 0.02, 0.07), coarseBefore = RingSpread(plate, 0.02, 0.07);
  EXPECT_GT(sampled, 40) << "the unfiltered picture shows the fine rings folded back";
  EXPECT_LT(folded, 2.0) << "of a spread of about 90 in the rings"; // about 0.7
  EXPECT_GT(coarse, 0.9 * coarseBefore) << "the coarse rings lost their contrast";
}

// Weights sum to one: a flat picture stays exactly flat at any size; the rows split over two
// threads give the same pixels as one; formats are kept.
TEST(ResampleImage, KeepsFlatColoursExactlyAndGivesTheSamePixelsOnAnyThreadCount) {
  QImage flat(301, 97, QImage::Format_RGB32);
  flat.fill(qRgb(200, 17, 99));
  for (const QSize size : {QSize(100, 30), QSize(1, 1), QSize(640, 200), QSize(301, 5)}) {
    SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
    const QImage out = ResampleImage(flat, size);
    EXPECT_EQ(out.format(), QImage::Format_RGB32);
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(qRgb(200, 17, 99));
    EXPECT_EQ(out, expected);
  }
  const QImage photo = QImage(SamplesDir() + "/coast.jpg").scaled(400, 600).convertToFormat(QImage::Format_ARGB32);
  QImage one;
  {
    const TPixelThreadLimit single(1);
    one = ResampleImage(photo, QSize(133, 201));
  }
  const TPixelThreadLimit two(2);
  EXPECT_EQ(ResampleImage(photo, QSize(133, 201)), one);
  EXPECT_EQ(ResampleImage(photo, photo.size()).constBits(), photo.constBits()) << "the same size is the picture itself";
}

// Transparent pixels lend no colour: an opaque red half beside a transparent half whose hidden
// colour is green gives no green anywhere, and the transparent side stays transparent.
TEST(ResampleImage, FiltersTransparentPicturesPremultiplied) {
  QImage picture(120, 40, QImage::Format_ARGB32);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x)
      picture.setPixel(x, y, x < 60 ? qRgba(255, 0, 0, 255) : qRgba(0, 255, 0, 0));
  const QImage out = ResampleImage(picture, QSize(37, 13));
  ASSERT_EQ(out.format(), QImage::Format_ARGB32);
  for (int x = 0; x < out.width(); ++x) {
    SCOPED_TRACE(x);
    const QRgb p = out.pixel(x, 6);
    if (qAlpha(p) > 0) {
      EXPECT_LE(qGreen(p), 1);
    }
    if (x < 15) {
      EXPECT_EQ(p, qRgba(255, 0, 0, 255));
    }
    if (x > 22) {
      EXPECT_EQ(qAlpha(p), 0);
    }
  }
  const QImage premultiplied = ResampleImage(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), QSize(37, 13));
  EXPECT_EQ(premultiplied.format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_LE(Compare(premultiplied.convertToFormat(QImage::Format_ARGB32), out).Max, 1);
}

// The result is claimed from the job's memory budget: one that cannot hold it is refused.
TEST(ResampleImage, ClaimsItsPixelsFromTheMemoryBudget) {
  QImage small(100, 100, QImage::Format_ARGB32);
  small.fill(Qt::blue);
  TMemoryBudget budget(1000000);
  {
    const TMemoryClaim claim(&budget);
    EXPECT_THROW(ResampleImage(small, QSize(1000, 1000)), EGPError);
  }
  const TMemoryClaim claim(&budget);
  EXPECT_NO_THROW(ResampleImage(small, QSize(300, 300)));
}
