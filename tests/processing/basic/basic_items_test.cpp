// The basic items: result sizes of the geometry items, the colour matrices, metadata kept and
// the adjustment effects' range errors.
#include "core/base/errors.h"
#include "processing/basic/basic_items.h"
#include "processing/processing_test_util.h"

#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

namespace {

// A bitmap of the given size filled with one colour, opaque by default.
IGPImage Opaque(int w, int h, uint32_t argb = 0xFF336699u) {
  IGPImage image = CreateBitmap(w, h);
  image->Fill(argb);
  return image;
}

TEST(Flip, DirectionsByFirstTwoLetters) {
  const IGPImage source = Coordinates(3, 2);
  struct Case {
    const char *Direction;
    int FromX, FromY; // where pixel (0, 0) of the result comes from
  };
  // Only the first two letters count, and case does not. XYZ flips both ways, and Z flips nothing
  // yet still yields a new image.
  const Case cases[] = {{"X", 2, 0}, {"y", 0, 1}, {"xy", 2, 1}, {"XYZ", 2, 1}, {"Z", 0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Direction);
    TImageProcessFlip flip(nullptr);
    const IGPImage dest = RunItem(flip, source, {{"FlipDirection", QString(c.Direction)}});
    EXPECT_EQ(PixelAt(dest, 0, 0), PixelAt(source, c.FromX, c.FromY));
    EXPECT_NE(dest, source);
  }
}

TEST(Rotate, ResultSizes) {
  struct Case {
    int W, H;
    double Angle;
    bool Extend;
    int ExpectW, ExpectH;
  };
  // At 45 degrees without Extend, a rectangle inside the turned picture is kept, about 300 / sqrt
  // 2 = 212 on each side for both sources. With Extend the canvas holds the whole turn: (400 +
  // 300) / sqrt 2 = 495.
  const Case cases[] = {
      {400, 300, 90, true, 300, 400},  {400, 300, 180, true, 400, 300},
      {400, 300, 0, false, 400, 300},  {400, 300, 45, false, 212, 212},
      {300, 300, 45, false, 212, 212}, {400, 300, 45, true, 494, 494},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Angle);
    TImageProcessRotate rotate(nullptr);
    const IGPImage dest =
        RunItem(rotate, Opaque(c.W, c.H), {{"Angle", c.Angle}, {"Extend", c.Extend}});
    // Rounding may shift the size by one pixel.
    EXPECT_NEAR(dest->Width(), c.ExpectW, 1);
    EXPECT_NEAR(dest->Height(), c.ExpectH, 1);
  }
}

TEST(Rotate, InnerRectangleHasNoTransparentCorners) {
  TImageProcessRotate rotate(nullptr);
  const IGPImage dest = RunItem(rotate, Opaque(400, 300), {{"Angle", 45.0}, {"Extend", false}});
  // Every corner of the cut result lies within the turned picture, so its alpha is full.
  const int r = dest->Width() - 1, b = dest->Height() - 1;
  for (const auto &[x, y] : {std::pair{0, 0}, {r, 0}, {0, b}, {r, b}})
    EXPECT_EQ(PixelAt(dest, x, y) >> 24, 255u) << x << "," << y;
  EXPECT_LT(dest->Width(), 400);
}

TEST(Scale, ResultSizes) {
  struct Case {
    int W, H;
    double Scale;
    int Width, Height;
    bool Keep, Reduce;
    int ExpectW, ExpectH;
  };
  // Zero Width and Height keep the size. 4000 x 3000 fits the 800 x 600 box. The portrait 3000 x
  // 4000 fits the box turned upright. Reduce Only stops 400 x 300 from growing. With neither flag
  // the picture is stretched to the box, and with only Reduce Only it is squeezed to 100 x 100.
  const Case cases[] = {
      {400, 300, 1, 0, 0, true, true, 400, 300},
      {4000, 3000, 1, 800, 600, true, true, 800, 600},
      {3000, 4000, 1, 800, 600, true, true, 600, 800},
      {400, 300, 1, 800, 600, true, true, 400, 300},
      {400, 300, 1, 800, 600, false, false, 800, 600},
      {400, 300, 1, 100, 100, false, true, 100, 100},
      {5, 3, 0.5, 0, 0, true, true, 2, 2}, // 2.5 and 1.5 round to even
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Case &c = cases[i];
    TImageProcessScale scale(nullptr);
    const IGPImage dest = RunItem(scale, Opaque(c.W, c.H),
                                  {{"Scale", c.Scale}, {"Width", c.Width}, {"Height", c.Height},
                                   {"Keep Aspect", c.Keep}, {"Reduce Only", c.Reduce}});
    EXPECT_EQ(dest->Width(), c.ExpectW);
    EXPECT_EQ(dest->Height(), c.ExpectH);
  }
}

TEST(Extend, BandsEdgesAndTransparentCanvas) {
  TImageProcessExtend extend(nullptr);
  // With default parameters the pixels come out unchanged.
  const IGPImage same = RunItem(extend, Coordinates(6, 4));
  EXPECT_EQ(AllPixels(same), AllPixels(Coordinates(6, 4)));

  // The width is 10 + 20 left - 2 right = 28, and the height is 10 + 5 top = 15. The picture
  // starts at x = 20 and is cut at 27. The two red inner-edge columns are 18 and 19, and the
  // one-pixel black outer edge runs along x = 0 and y = 0.
  const IGPImage dest = RunItem(extend, Opaque(10, 10, 0xFF808080u),
                                {{"LeftWidth", 20}, {"TopWidth", 5}, {"RightWidth", -2},
                                 {"InnerEdgeWidth", 2}, {"InnerEdgeColor", "#FF0000"},
                                 {"OuterEdgeWidth", 1}, {"CanvasColor", "None"}});
  EXPECT_EQ(dest->Width(), 28);
  EXPECT_EQ(dest->Height(), 15);
  EXPECT_EQ(PixelAt(dest, 0, 7), 0xFF000000u) << "outer edge";
  EXPECT_EQ(PixelAt(dest, 5, 7), 0u) << "transparent canvas";
  EXPECT_EQ(PixelAt(dest, 18, 7), 0xFFFF0000u) << "inner edge, two pixels left of the picture";
  EXPECT_EQ(PixelAt(dest, 19, 7), 0xFFFF0000u);
  EXPECT_EQ(PixelAt(dest, 20, 7), 0xFF808080u) << "the picture";
  EXPECT_EQ(PixelAt(dest, 27, 7), 0xFF808080u) << "the picture covers the cut right side";
  EXPECT_EQ(PixelAt(dest, 27, 0), 0xFF000000u) << "outer edge";
}

TEST(Crop, ShortenedAtTheBorderAndUnchangedPastIt) {
  TImageProcessCrop crop(nullptr);
  const IGPImage source = Coordinates(250, 40);
  // Width 300 from X 100 is cut to the 150 columns left. With no height given, the crop reaches
  // the bottom: 40 - 10 = 30.
  const IGPImage dest = RunItem(crop, source, {{"X", 100}, {"Y", 10}, {"Width", 300}});
  EXPECT_EQ(dest->Width(), 150);
  EXPECT_EQ(dest->Height(), 30);
  EXPECT_EQ(PixelAt(dest, 0, 0), PixelAt(source, 100, 10));
  // A start on or past the border returns the very source image.
  EXPECT_EQ(RunItem(crop, source, {{"X", 250}}), source);
  EXPECT_EQ(RunItem(crop, source, {{"X", 0}, {"Y", 40}}), source);
}

TEST(ColorMatrix, InvertGrayscaleSepiaPixels) {
  const IGPImage source = Pixels(3, 1, {0x00000000u, 0xFFFFFFFFu, 0xFF204060u});
  TImageProcessColorInvert invert(nullptr);
  // Invert subtracts each colour from alpha, so 255 - 0x20 = 0xDF, and the transparent pixel stays
  // 0.
  EXPECT_EQ(AllPixels(RunItem(invert, source)),
            (std::vector<uint32_t>{0x00000000u, 0xFF000000u, 0xFFDFBF9Fu}));
  TImageProcessGrayscale gray(nullptr);
  // Mode 3 weighs each channel 0.5: white reaches 1.5 and clamps; 0x20,0x40,0x60 give 0x60.
  EXPECT_EQ(AllPixels(RunItem(gray, source, {{"Algorithm", 3}})),
            (std::vector<uint32_t>{0x00000000u, 0xFFFFFFFFu, 0xFF606060u}));
  // Mode 2: 0.299 * 32 + 0.587 * 64 + 0.114 * 96 = 58.1 -> 0x3A; unknown modes act as 2.
  EXPECT_EQ(PixelAt(RunItem(gray, source, {{"Algorithm", 2}}), 2, 0), 0xFF3A3A3Au);
  EXPECT_EQ(PixelAt(RunItem(gray, source, {{"Algorithm", 9}}), 2, 0), 0xFF3A3A3Au);
  TImageProcessSepia sepia(nullptr);
  // Mode 0 on (32, 64, 96): red 0.393*32+0.769*64+0.189*96 = 79.9; green 71.2; blue 55.5.
  EXPECT_EQ(PixelAt(RunItem(sepia, source, {{"Mode", 0}}), 2, 0), 0xFF504737u);
  // Mode 1 differs in red's share of blue: 0.299 * 32 instead of 0.272 * 32, giving 56.3.
  EXPECT_EQ(PixelAt(RunItem(sepia, source, {{"Mode", 1}}), 2, 0), 0xFF504738u);
}

// Inverting gives alpha minus each colour, at least 0, and keeps alpha: the matrix's own
// arithmetic, whichever way the pass computes it.
TEST(ColorMatrix, InvertTakesEachColourFromAlpha) {
  std::vector<uint32_t> pixels;
  // Six alphas by six colour levels give 36 pixels, many with a colour above their alpha, where
  // the result must clamp at 0.
  for (const uint32_t a : {0u, 1u, 100u, 128u, 254u, 255u})
    for (const uint32_t c : {0u, 1u, 99u, 100u, 200u, 255u})
      pixels.push_back(a << 24 | c << 16 | (255 - c) << 8 | (c / 2));
  pixels.push_back(0x4DC8104Fu); // a 37th pixel, past the groups of four
  TImageProcessColorInvert invert(nullptr);
  const std::vector<uint32_t> got = AllPixels(RunItem(invert, Pixels(int(pixels.size()), 1, pixels)));
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t a = pixels[i] >> 24;
    uint32_t expected = a << 24;
    // Each colour byte becomes alpha minus itself, never below 0, and alpha is kept.
    for (int shift = 0; shift < 24; shift += 8)
      expected |= uint32_t(std::max(int(a) - int((pixels[i] >> shift) & 0xFF), 0)) << shift;
    EXPECT_EQ(got[i], expected) << std::hex << pixels[i];
  }
}

TEST(ColorMatrix, InvertOfALargeSharedPictureKeepsTheSourceAndInvertsBack) {
  // Over 2 MB of pixels: the result is mapped on its own, not allocated with the source's.
  const int w = 1024, h = 600;
  // 1024 x 600 x 4 bytes = 2,457,600.
  std::vector<uint32_t> argb(size_t(w) * h);
  for (size_t i = 0; i < argb.size(); ++i)
    argb[i] = 0xFF000000u | uint32_t(i) * 2654435761u;
  const IGPImage source = Pixels(w, h, argb);
  TImageProcessColorInvert invert(nullptr);
  const IGPImage once = RunItem(invert, source);
  // The source must be unchanged after the run.
  EXPECT_EQ(AllPixels(source), argb);
  const std::vector<uint32_t> inverted = AllPixels(once);
  for (size_t i = 0; i < argb.size(); i += 997)
    EXPECT_EQ(inverted[i], argb[i] ^ 0x00FFFFFFu) << i;
  // Inverting twice restores every pixel.
  EXPECT_EQ(AllPixels(RunItem(invert, once)), argb);
}

TEST(BasicItems, ResultsKeepPropertyItems) {
  IGPImage source = Opaque(8, 8);
  // A JPEG source with a Make item: each item's result keeps the item but reports MemoryBmp as its
  // format.
  source->RawFormat = TRawFormat::Jpeg;
  source->SetPropertyItem({0x010F, ptyASCII, 5, QByteArray("Make", 5), "Exif.Image.Make"});
  TImageProcessRotate rotate(nullptr);
  TImageProcessGrayscale gray(nullptr);
  TImageProcessBlur blur(nullptr);
  TImageProcessCrop crop(nullptr);
  for (TImageProcessItem *item : std::initializer_list<TImageProcessItem *>{&rotate, &gray, &blur, &crop}) {
    SCOPED_TRACE(item->GetName().toStdString());
    const IGPImage dest = RunItem(*item, source);
    ASSERT_NE(dest->GetPropertyItem(0x010F), nullptr);
    EXPECT_EQ(dest->RawFormat, TRawFormat::MemoryBmp);
  }
}

TEST(AdjustItems, SharpenOutsideTheEffectRangeFailsAndTintHuesWrap) {
  TImageProcessSharpen sharpen(nullptr);
  TImageProcessTint tint(nullptr);
  const IGPImage source = Opaque(4, 4);
  // 100 is accepted, and 101 must raise EGPError with InvalidParameter.
  EXPECT_NO_THROW(RunItem(sharpen, source, {{"Amount", 100.0}}));
  try {
    RunItem(sharpen, source, {{"Amount", 101.0}});
    FAIL() << "no error";
  } catch (const EGPError &e) {
    EXPECT_EQ(e.Status, TGPStatus::InvalidParameter);
  }
  // Hues are angles: any hue the item declares is the same colour turn within -180..180.
  const IGPImage coloured = Coordinates(8, 8);
  // 190 turns the same as 190 - 360 = -170, and -360 the same as 0, while 90 must differ.
  EXPECT_EQ(RunItem(tint, coloured, {{"Hue", 190}})->Pixels(), RunItem(tint, coloured, {{"Hue", -170}})->Pixels());
  EXPECT_EQ(RunItem(tint, coloured, {{"Hue", -360}})->Pixels(), RunItem(tint, coloured, {{"Hue", 0}})->Pixels());
  EXPECT_NE(RunItem(tint, coloured, {{"Hue", 90}})->Pixels(), RunItem(tint, coloured, {{"Hue", 0}})->Pixels());
}

TEST(AdjustItems, DefaultsLeaveNeutralItemsUnchanged) {
  // At their default parameters these three items leave every pixel as it was.
  const IGPImage source = Coordinates(16, 8);
  TImageProcessBrightnessContrast bc(nullptr);
  TImageProcessHSL hsl(nullptr);
  TImageProcessColorBalance balance(nullptr);
  for (TImageProcessItem *item : std::initializer_list<TImageProcessItem *>{&bc, &hsl, &balance}) {
    SCOPED_TRACE(item->GetName().toStdString());
    EXPECT_EQ(AllPixels(RunItem(*item, source)), AllPixels(source));
  }
}

} // namespace
