#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "core/io/size_target.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QColorSpace>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

namespace {

// A photo-like picture: shaded colour fields, hard edges and a fine texture, so that the file
// size falls steadily with the quality as a photo's does.
QImage PhotoLike(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const int texture = int(24 * std::sin(x * 0.9) * std::cos(y * 0.7)) + (x * 7 + y * 13) % 9;
      line[x] = qRgb(std::clamp(x * 255 / width + texture, 0, 255), std::clamp(y * 255 / height + texture, 0, 255),
                     std::clamp(160 - texture, 0, 255));
    }
  }
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(30, 40, 60));
  painter.drawEllipse(QRect(width / 5, height / 4, width / 3, height / 2));
  painter.setBrush(QColor(240, 230, 200));
  painter.drawRect(QRect(width * 3 / 5, height / 6, width / 4, height / 3));
  return image;
}

// The encoder of one format, counting its encodes of the whole picture and the pixels of the
// others (the sample's).
struct TCountingEncoder {
  IGPImageFormat Format;
  QSize Whole;
  int WholeEncodes = 0;
  int64_t SamplePixels = 0;

  TQualityEncoder Encoder() {
    return [this](const TGPImage &image, int quality) {
      if (image.Pixels().size() == Whole)
        ++WholeEncodes;
      else
        SamplePixels += int64_t(image.Width()) * image.Height();
      return EncodeImage(image, Format, quality);
    };
  }
};

} // namespace

// For every format with a quality and an encoder here: the file fits the target and is not
// needlessly small, after at most two encodes of the whole picture and no more pixels encoded
// in all than two and a half encodes of it. A target that the first quality meets costs one
// encode; one that even the lowest cannot meet is refused.
TEST(SizeTarget, MetForEveryFormatWithinTheEncodeBudget) {
  TempDir dir;
  const QString path = SaveWithQt(PhotoLike(480, 360), dir.file("photo.jpg"), 95);
  const QString icc = WriteFile(dir.file("adobe.icc"), QColorSpace(QColorSpace::AdobeRgb).iccProfile());
  WriteTags(path, {"-Make=Maker", "-Model=Model X", "-Artist=Ann Example", "-XMP:Title=Hello", "-ICC_Profile<=" + icc});
  const IGPImage photo = LoadUprightImageFile(path);
  ASSERT_TRUE(photo);
  const int64_t pixels = int64_t(photo->Width()) * photo->Height();
  constexpr int kQuality = 90;
  for (IGPImageFormat format : {&kJpegFormat, &kWebpFormat, &kAvifFormat, &kHeicFormat}) {
    if (!CanWriteFormat(format))
      continue;
    SCOPED_TRACE(format->CliName);
    const QByteArray top = EncodeImage(*photo, format, kQuality);
    for (const double fraction : {1.2, 0.6, 0.3}) {
      SCOPED_TRACE(fraction);
      const qint64 maxBytes = qint64(double(top.size()) * fraction);
      TCountingEncoder counter{format, photo->Pixels().size()};
      const QByteArray bytes = EncodeWithinSize(*photo, kQuality, maxBytes, counter.Encoder());
      EXPECT_LE(bytes.size(), maxBytes);
      if (fraction > 1) {
        EXPECT_EQ(bytes, top);
        EXPECT_EQ(counter.WholeEncodes, 1);
      } else {
        EXPECT_GT(bytes.size(), maxBytes * 6 / 10) << "not needlessly small";
        EXPECT_LE(counter.WholeEncodes, 2);
      }
      EXPECT_LE(counter.WholeEncodes * pixels + counter.SamplePixels, pixels * 5 / 2) << "pixels encoded";
      EXPECT_EQ(LoadImageStream(bytes)->Pixels().size(), photo->Pixels().size());
    }
  }
  TCountingEncoder counter{&kJpegFormat, photo->Pixels().size()};
  try {
    EncodeWithinSize(*photo, kQuality, 300, counter.Encoder());
    ADD_FAILURE() << "a file of 300 bytes";
  } catch (const ETessellaError &e) {
    EXPECT_NE(std::string(e.what()).find("even at the lowest quality"), std::string::npos) << e.what();
  }
  EXPECT_EQ(counter.WholeEncodes, 1) << "the lowest quality, predicted not to fit, is tried once";
}

// The sample is tiles of the picture at full resolution, a twenty-fifth of its pixels, up to
// five across and down and no smaller than 32 pixels where the picture allows; a picture too
// small to sample is its own sample.
TEST(SizeTarget, SampleIsTilesOfThePictureAtFullResolution) {
  const QImage picture = PhotoLike(1600, 1200);
  const QImage sample = SizeSample(picture);
  ASSERT_EQ(sample.size(), QSize(320, 240)); // 5 x 5 tiles of 64 x 48
  // Each tile centred in its fifth of the picture (320 x 240), on the 16-pixel grid.
  EXPECT_EQ(sample.copy(0, 0, 64, 48), picture.copy(128, 96, 64, 48));
  EXPECT_EQ(sample.copy(128, 48, 64, 48), picture.copy(768, 336, 64, 48));
  EXPECT_EQ(sample.copy(256, 192, 64, 48), picture.copy(1408, 1056, 64, 48));
  EXPECT_EQ(SizeSample(PhotoLike(480, 360)).size(), QSize(96, 64)); // 3 x 2 tiles of 32
  const QImage small = PhotoLike(60, 40);
  EXPECT_EQ(SizeSample(small), small);
}
