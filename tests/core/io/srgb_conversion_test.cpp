// Converting to sRGB: a Display P3 photo's pixels become what an independent converter makes of
// them, and the photo then says sRGB; photos without a usable RGB profile are left alone.
#include "core/io/srgb_conversion.h"

#include <QColorSpace>
#include <gtest/gtest.h>

using namespace tessella;

namespace {

// There are four swatches, and the last one is half transparent, so the test can check that
// conversion leaves alpha alone.
QImage Swatches() {
  QImage pixels(4, 1, QImage::Format_ARGB32);
  const QRgb colours[] = {qRgb(200, 100, 50), qRgb(30, 160, 90), qRgb(120, 120, 220), qRgba(250, 20, 20, 128)};
  for (int x = 0; x < 4; ++x)
    pixels.setPixel(x, 0, colours[x]);
  return pixels;
}

// The largest difference over all four channels, alpha included, so one tolerance bounds every
// channel.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                   std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace

// Qt's own colour-space conversion of the same pixels serves as the judge, and ConvertToSrgb must
// land within 2 levels of it on every swatch.
TEST(SrgbConversion, DisplayP3PixelsMatchAnIndependentConverterAndTheProfileBecomesSrgb) {
  TGPImage image(Swatches(), TRawFormat::Jpeg);
  image.IccProfile = QColorSpace(QColorSpace::DisplayP3).iccProfile();
  QImage judge = Swatches();
  judge.setColorSpace(QColorSpace::DisplayP3);
  judge.convertToColorSpace(QColorSpace::SRgb);

  ConvertToSrgb(image);
  for (int x = 0; x < 4; ++x) {
    SCOPED_TRACE(x);
    EXPECT_LE(Distance(image.Pixels().pixel(x, 0), judge.pixel(x, 0)), 2);
  }
  // This rules out a pass where both sides were left unchanged: the first swatch has to move.
  EXPECT_NE(image.Pixels().pixel(0, 0), Swatches().pixel(0, 0)) << "the pixels were not converted";
  EXPECT_EQ(qAlpha(image.Pixels().pixel(3, 0)), 128);
  const QColorSpace now = QColorSpace::fromIccProfile(image.IccProfile);
  EXPECT_EQ(now.primaries(), QColorSpace::Primaries::SRgb);
}

TEST(SrgbConversion, PhotosWithoutAUsableRgbProfileAreLeftAlone) {
  // No profile, bytes that are not a profile, and an sRGB profile cut to 40 bytes must each leave
  // both the pixels and the profile bytes unchanged.
  const QByteArray profiles[] = {{}, QByteArray("not a profile"), QColorSpace(QColorSpace::SRgb).iccProfile().left(40)};
  for (const QByteArray &profile : profiles) {
    SCOPED_TRACE(profile.size());
    TGPImage image(Swatches(), TRawFormat::Jpeg);
    image.IccProfile = profile;
    ConvertToSrgb(image);
    EXPECT_EQ(image.Pixels(), Swatches());
    EXPECT_EQ(image.IccProfile, profile);
  }
}
