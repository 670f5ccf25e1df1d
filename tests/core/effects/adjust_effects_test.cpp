// The adjustment effects: their ranges, neutral values and what each does to known pixels.
#include "core/base/errors.h"
#include "core/effects/adjust_effects.h"
#include "support/image_fixtures.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>

using namespace tessella;
using testsupport::FilledImage;

namespace {

// It reads the row as an array of QRgb, which holds only for 32-bit-per-pixel images.
QRgb At(const QImage &image, int x, int y) {
  return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x];
}

TEST(AdjustEffects, ValuesOutsideTheirRangesFailAndLeaveTheImage) {
  // Each call passes one value just past its limit, such as a blur radius of 256 or -1, a hue of
  // 181, or a contrast of -101.
  const std::function<void(QImage &)> outside[] = {
      [](QImage &i) { ApplyBlur(i, {256, false}); },
      [](QImage &i) { ApplyBlur(i, {-1, false}); },
      [](QImage &i) { ApplySharpen(i, {3, 101}); },
      [](QImage &i) { ApplySharpen(i, {256, 50}); },
      [](QImage &i) { ApplyBrightnessContrast(i, {256, 0}); },
      [](QImage &i) { ApplyBrightnessContrast(i, {0, -101}); },
      [](QImage &i) { ApplyLevels(i, {101, 0, 0}); },
      [](QImage &i) { ApplyLevels(i, {100, 0, -1}); },
      [](QImage &i) { ApplyHueSaturationLightness(i, {181, 0, 0}); },
      [](QImage &i) { ApplyTint(i, {-181, 50}); },
      [](QImage &i) { ApplyTint(i, {0, 101}); },
      [](QImage &i) { ApplyColorBalance(i, {0, 0, 101}); },
  };
  for (size_t i = 0; i < std::size(outside); ++i) {
    SCOPED_TRACE(i);
    QImage image = FilledImage(3, 3, 0xFF123456u);
    try {
      outside[i](image);
      ADD_FAILURE() << "no error";
    } catch (const EGPError &e) {
      // The parameter is rejected before any pixel is touched, as the check below shows.
      EXPECT_EQ(e.Status, TGPStatus::InvalidParameter);
    }
    EXPECT_EQ(At(image, 1, 1), 0xFF123456u);
  }
}

TEST(AdjustEffects, KnownPixels) {
  struct Case {
    const char *Name;
    std::function<void(QImage &)> Apply;
    QRgb In, Out;
  };
  // Worked cases: a highlight at 50 makes 0x80 white; a shadow at 50 makes 0x7F black; brightness
  // +20 gives 0x10 + 20 = 0x24 and clamps 0xF0 to 0xFF; contrast -100 flattens everything to 0x80;
  // a balance of 20 on blue gives 0x80 + 51 = 0xB3 while keeping alpha 0x40; a hue turn of 120
  // makes red green.
  const Case cases[] = {
      {"levels highlight", [](QImage &i) { ApplyLevels(i, {50, 0, 0}); }, 0xFF808080u, 0xFFFFFFFFu},
      {"levels shadow", [](QImage &i) { ApplyLevels(i, {100, 0, 50}); }, 0xFF7F7F7Fu, 0xFF000000u},
      {"levels linear", [](QImage &i) { ApplyLevels(i, {100, 0, 0}); }, 0x80405060u, 0x80405060u},
      {"levels lighter", [](QImage &i) { ApplyLevels(i, {100, 100, 0}); }, 0xFF404040u, 0xFF808080u},
      {"brightness", [](QImage &i) { ApplyBrightnessContrast(i, {20, 0}); }, 0xFF10F0FFu, 0xFF24FFFFu},
      {"flat contrast", [](QImage &i) { ApplyBrightnessContrast(i, {0, -100}); }, 0xFF00FF10u, 0xFF808080u},
      {"balance", [](QImage &i) { ApplyColorBalance(i, {100, -100, 20}); }, 0x40808080u, 0x40FF00B3u},
      {"grey", [](QImage &i) { ApplyHueSaturationLightness(i, {0, -100, 0}); }, 0xFFFF0000u, 0xFF808080u},
      {"white", [](QImage &i) { ApplyHueSaturationLightness(i, {0, 0, 100}); }, 0xFF123456u, 0xFFFFFFFFu},
      {"hue turn", [](QImage &i) { ApplyHueSaturationLightness(i, {120, 0, 0}); }, 0xFFFF0000u, 0xFF00FF00u},
      {"no tint", [](QImage &i) { ApplyTint(i, {90, 0}); }, 0xFF123456u, 0xFF123456u},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    QImage image = FilledImage(2, 2, c.In);
    c.Apply(image);
    EXPECT_EQ(At(image, 1, 1), c.Out) << std::hex << At(image, 1, 1);
  }
}

TEST(AdjustEffects, TintMovesTowardTheHueAndNegativeAwayKeepingLuminance) {
  auto tinted = [](int amount) {
    // Grey 0x80 tinted toward hue 0 gains red; a negative amount moves it toward cyan instead. The
    // weights 0.299, 0.587, 0.114 give luminance, which must stay within 1.5 of 0x80.
    QImage image = FilledImage(1, 1, 0xFF808080u);
    ApplyTint(image, {0, amount});
    return At(image, 0, 0);
  };
  const QRgb red = tinted(50), cyan = tinted(-50);
  EXPECT_GT(qRed(red), 0x80);
  EXPECT_LT(qGreen(red), 0x80);
  EXPECT_LT(qRed(cyan), 0x80);
  EXPECT_GT(qBlue(cyan), 0x80);
  EXPECT_NEAR(0.299 * qRed(red) + 0.587 * qGreen(red) + 0.114 * qBlue(red), 0x80, 1.5);
}

TEST(AdjustEffects, BlurKeepsUniformImagesAndFadesExpandedEdges) {
  QImage image = FilledImage(20, 12, 0xFF4080C0u);
  // A uniform image is unchanged by the plain blur.
  ApplyBlur(image, {5, false});
  EXPECT_EQ(image, FilledImage(20, 12, 0xFF4080C0u));
  // With the second value true, the area outside the image counts as transparent, so alpha falls
  // toward the edges and lowest at the corner.
  ApplyBlur(image, {5, true});
  EXPECT_LT(qAlpha(At(image, 0, 0)), qAlpha(At(image, 0, 6)));
  EXPECT_LT(qAlpha(At(image, 0, 6)), 255);
  EXPECT_EQ(At(image, 10, 6), 0xFF4080C0u) << "farther than the radius from every edge";
  // Transparent pixels outside lend no colour (within the rounding of a faint alpha).
  EXPECT_NEAR(qRed(At(image, 0, 0)), 0x40, 4);
  EXPECT_NEAR(qGreen(At(image, 0, 0)), 0x80, 4);
  EXPECT_NEAR(qBlue(At(image, 0, 0)), 0xC0, 4);
}

TEST(AdjustEffects, BlurSpreadsAPointOverTheRadiusAndSharpenRaisesContrast) {
  QImage point = FilledImage(15, 15, 0xFF000000u);
  // One white pixel at (7,7): with radius 3 it reaches x = 10 but not 11, and spreads the same to
  // both sides.
  reinterpret_cast<QRgb *>(point.scanLine(7))[7] = 0xFFFFFFFFu;
  QImage blurred = point;
  ApplyBlur(blurred, {3, false});
  EXPECT_GT(qRed(At(blurred, 10, 7)), 0);
  EXPECT_EQ(qRed(At(blurred, 11, 7)), 0) << "nothing beyond the radius";
  EXPECT_EQ(qRed(At(blurred, 6, 7)), qRed(At(blurred, 8, 7)));
  QImage edge = FilledImage(10, 4, 0xFF606060u);
  for (int y = 0; y < 4; ++y)
    for (int x = 5; x < 10; ++x)
      reinterpret_cast<QRgb *>(edge.scanLine(y))[x] = 0xFFA0A0A0u;
  // Sharpening overshoots at the step at x = 5: the dark side gets darker and the bright side
  // brighter, while x = 0, five pixels from the step and so beyond radius 2, stays 0x60.
  ApplySharpen(edge, {2, 100});
  EXPECT_LT(qRed(At(edge, 4, 1)), 0x60);
  EXPECT_GT(qRed(At(edge, 5, 1)), 0xA0);
  EXPECT_EQ(qRed(At(edge, 0, 1)), 0x60);
}

} // namespace
