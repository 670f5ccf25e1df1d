// The effect items and their pixel routines, checked pixel by pixel on tiny images.
#include "core/base/errors.h"
#include "core/raster/parallel_rows.h"
#include "processing/effects/effect_items.h"
#include "processing/item_catalogue.h"
#include "processing/processing_test_util.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

using namespace tessella;
using namespace testsupport;

namespace {

// Coordinates gives each pixel its own position (the Jitter test reads x from red and y from
// green), so an output pixel names the source pixel it was taken from. Pixels an effect leaves
// uncomputed show source pixel (0, 0), which the Swirl, Sphere and Moire expectations all rely on.
TEST(Swirl, TwoByTwoOnlyComputesTheLastPixel) {
  const IGPImage source = Coordinates(2, 2);
  const uint32_t p00 = PixelAt(source, 0, 0), p11 = PixelAt(source, 1, 1);
  TImageProcessEffectSwirl swirl(nullptr);
  // Unsmoothed, only (1, 1) takes its own source pixel, and the other three show the origin.
  EXPECT_EQ(AllPixels(RunItem(swirl, source, {{"Smoothing", false}})),
            (std::vector<uint32_t>{p00, p00, p00, p11}));
  // Smoothed, pixel (1, 1) has no right and lower neighbour and stays transparent.
  EXPECT_EQ(AllPixels(RunItem(swirl, source, {{"Smoothing", true}})),
            (std::vector<uint32_t>{p00, p00, p00, 0u}));
}

// On a 9 x 9 picture the centre (4, 4) keeps its own pixel in both sampling modes. The corner (8,
// 8) and the uncomputed top row show the origin.
TEST(Sphere, CentreMapsToItselfAndOuterCornersShowTheOrigin) {
  const IGPImage source = Coordinates(9, 9);
  for (bool smooth : {false, true}) {
    SCOPED_TRACE(smooth);
    TImageProcessEffectSphere sphere(nullptr);
    const IGPImage dest = RunItem(sphere, source, {{"Smoothing", smooth}});
    EXPECT_EQ(PixelAt(dest, 4, 4), PixelAt(source, 4, 4));
    EXPECT_EQ(PixelAt(dest, 8, 8), PixelAt(source, 0, 0));
    EXPECT_EQ(PixelAt(dest, 8, 0), PixelAt(source, 0, 0)) << "row 0 is not computed";
  }
}

TEST(Moire, AngleZeroSamplesTheRowOffsetOnBothAxes) {
  // The larger picture is made in two bands of rows when two threads may run.
  const int sizes[][2] = {{9, 7}, {64, 48}};
  for (const auto [w, h] : sizes)
    for (int threads : {1, 2}) {
      SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ", threads " +
                   std::to_string(threads));
      // The same expected pixels must come out with one thread and with two.
      TPixelThreadLimit limit(threads);
      // Integer division: 7 rows give cy = 3, and 48 rows give cy = 24.
      const int cy = h / 2;
      const IGPImage source = Coordinates(w, h);
      TImageProcessEffectMoire moire(nullptr);
      const IGPImage dest = RunItem(moire, source, {{"Angle", 0.0}});
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          const int ry = x == 0 || y == 0 ? 0 : y - cy; // row 0 and column 0 are not computed
          // Each axis falls back to 0 unless ry lies strictly between 0 and that size less 2. In
          // the 9 x 7 case, row y = 5 gives ry = 2, so every computed pixel in that row must show
          // source (2, 2), whatever x is. Rows 0 to 3 give ry ≤ 0 and show the origin.
          const int sx = ry > 0 && ry < w - 2 ? ry : 0, sy = ry > 0 && ry < h - 2 ? ry : 0;
          EXPECT_EQ(PixelAt(dest, x, y), PixelAt(source, sx, sy)) << x << "," << y;
        }
    }
}

TEST(Mosaic, CellsGridLinesAndOversizedCells) {
  const IGPImage row = Coordinates(5, 1);
  // Red carries each source pixel's x, so this turns a picture into the list of source columns it
  // shows.
  auto red = [](const IGPImage &image) {
    std::vector<int> out;
    for (uint32_t p : AllPixels(image))
      out.push_back(int((p >> 16) & 0xFF));
    return out;
  };
  TImageProcessEffectPixelate mosaic(nullptr);
  // With cells of 2, pixels 0 and 1 both show column 2, and pixels 2 to 4 all show column 4.
  EXPECT_EQ(red(RunItem(mosaic, row, {{"Amount", 2}})), (std::vector<int>{2, 2, 4, 4, 4}));
  // Grid lines put red 0 in pixels 0, 2 and 4, the first pixel of each two-pixel cell, while
  // pixels 1 and 3 keep the columns seen without lines.
  EXPECT_EQ(red(RunItem(mosaic, row, {{"Amount", 2}, {"Grid Line", true}})),
            (std::vector<int>{0, 2, 0, 4, 0}));
  const IGPImage small = Coordinates(6, 4);
  // A cell larger than the whole 6 x 4 picture leaves every pixel in place.
  EXPECT_EQ(AllPixels(RunItem(mosaic, small, {{"Amount", 16}, {"Grid Line", false}})),
            AllPixels(small));
  EXPECT_EQ(AllPixels(RunItem(mosaic, small, {{"Amount", 0}})), AllPixels(small))
      << "a cell of no pixels displaces nothing";
}

TEST(Jitter, SeededGeneratorRepeatsAndOffsetsStayWithinHalfTheAmount) {
  const IGPImage source = Coordinates(32, 24);
  // Each run builds a fresh generator and a fresh item, so equal seeds must give equal pictures
  // and different seeds different ones.
  auto run = [&](uint64_t seed) {
    TRandomSource random(seed);
    TImageProcessEffectJitter jitter(nullptr);
    // The generator and the item are both locals of this lambda, so the pointer outlives every use
    // the item can make of it during RunItem.
    jitter.SetRandomSource(&random);
    return RunItem(jitter, source, {{"Amount", 6}});
  };
  const IGPImage a = run(7), b = run(7), c = run(8);
  EXPECT_EQ(AllPixels(a), AllPixels(b));
  EXPECT_NE(AllPixels(a), AllPixels(c));
  // Amount 6 may move a pixel by at most 3 on each axis, checked by reading source x from red and
  // source y from green.
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 32; ++x) {
      const uint32_t p = PixelAt(a, x, y);
      EXPECT_LE(std::abs(int((p >> 16) & 0xFF) - x), 3);
      EXPECT_LE(std::abs(int((p >> 8) & 0xFF) - y), 3);
    }
}

TEST(DisplaceSmooth, BlendsStepByStepWithTruncation) {
  // Blue: 10 21 / 30 41. At (0.5, 0.25): top 15 (15.5), bottom 35 (35.5), 0.75 * 15 + 0.25 * 35.
  const IGPImage source = Pixels(2, 2, {0xFF00000Au, 0xFF000015u, 0xFF00001Eu, 0xFF000029u});
  TDisplacementTable table = TDisplacementTable::Create(2, 2, true);
  // FX and FY act as absolute source positions. All three written pixels sample (0.5, 0.25) and
  // give the same blend, although they sit at different places.
  table.FX.assign(4, 0.5f);
  table.FY.assign(4, 0.25f);
  table.FX[3] = 1.0f; // x1 = 2 lies outside: not written
  const IGPImage dest = DisplaceSmooth(source, table);
  EXPECT_EQ(AllPixels(dest), (std::vector<uint32_t>{0xFF000014u, 0xFF000014u, 0xFF000014u, 0u}));
  EXPECT_EQ(DisplaceSmooth(nullptr, table), nullptr);
  // A 3 x 2 source does not match the 2 x 2 table and throws.
  EXPECT_THROW(DisplaceSmooth(Coordinates(3, 2), table), EGPError);
}

TEST(Convolve, InteriorAndBorderDivisorsKeepAlpha) {
  // Red 0, 10, ... 80 row by row; alpha differs per pixel.
  std::vector<uint32_t> argb;
  for (uint32_t i = 0; i < 9; ++i)
    argb.push_back((0x80u + i) << 24 | (10 * i) << 16);
  const IGPImage source = Pixels(3, 3, argb);
  // With nine weights of 1 and divisor 9, the centre averages all nine reds to 40. Border pixels
  // divide by the number of pixels covered instead: corner (0, 0) gets (0 + 10 + 30 + 40) / 4 =
  // 20, and edge (1, 0) gets 150 / 6 = 25.
  const IGPImage dest = Convolve(source, TKernel(9, 1), 9);
  const std::vector<int> expected = {20, 25, 30, 35, 40, 45, 50, 55, 60};
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const uint32_t p = PixelAt(dest, i % 3, i / 3);
    EXPECT_EQ(int((p >> 16) & 0xFF), expected[size_t(i)]);
    // Alpha is copied from each source pixel, not convolved.
    EXPECT_EQ(p >> 24, 0x80u + uint32_t(i));
  }
  // A zero divisor, and a kernel of four entries, both give back the source object itself.
  EXPECT_EQ(Convolve(source, TKernel(9, 1), 0), source);
  EXPECT_EQ(Convolve(source, TKernel(4, 1), 1), source);
}

TEST(HighPass, MidGreyDarkensInsideAndKeepsTheBorder) {
  const IGPImage grey = Pixels(5, 5, std::vector<uint32_t>(25, 0x80808080u));
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    const auto highPass = CreateCatalogueItem("High Pass");
    // All three modes give the same picture on flat grey: alpha 0x80 is kept, the interior colour
    // channels fall to 0x0C, and the one-pixel border is copied.
    const IGPImage dest = RunItem(*highPass, grey, {{"Mode", mode}});
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x) {
        const bool border = x == 0 || y == 0 || x == 4 || y == 4;
        EXPECT_EQ(PixelAt(dest, x, y), border ? 0x80808080u : 0x800C0C0Cu) << x << "," << y;
      }
  }
}

TEST(Gaussian, KernelOfRadiusThreeAndSpreadTwo) {
  const TGaussianKernel kernel = GaussianKernel(3, 2.0);
  // Radius 3 gives a 7 x 7 kernel, so index 24 is its centre (3, 3), and the first and last
  // weights match by symmetry.
  ASSERT_EQ(kernel.Weights.size(), 49u);
  EXPECT_EQ(kernel.Weights[24], 40);
  EXPECT_EQ(kernel.Weights[0], kernel.Weights[48]);
  int sum = 0;
  for (int w : kernel.Weights)
    sum += w;
  EXPECT_EQ(kernel.Divisor, sum);
  EXPECT_EQ(GaussianKernel(0, 2.6).Weights.size(), 121u) << "R = round(2.6) + 2 = 5";
  // A spread of zero throws.
  EXPECT_THROW(GaussianKernel(3, 0.0), EGPError);
}

TEST(ConvolutionItems, UniformImagesAndDivisors) {
  // On a uniform image every kernel gives value * (sum of weights) / divisor inside.
  const IGPImage flat = Pixels(4, 4, std::vector<uint32_t>(16, 0xFF646464u));
  const struct {
    const char *Item;
    const char *Param; // set to Value, unless null
    int Value;
    uint32_t Inside;
  } rows[] = {
      {"Emboss Laplacian", nullptr, 0, 0xFF000000u},
      {"Mean Removal", nullptr, 0, 0xFF646464u},
      {"Mean Removal", "Weight", 8, 0xFF000000u}, // weight 8: divisor 1, sum 0
      {"Gaussian Blur", nullptr, 0, 0xFF646464u},
      {"Sobel Differential", "Mode", 1, 0xFF000000u},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Item);
    const auto item = CreateCatalogueItem(row.Item);
    ASSERT_TRUE(item);
    // A null Param runs the item with its default parameters.
    const IGPImage dest = row.Param ? RunItem(*item, flat, {{row.Param, row.Value}}) : RunItem(*item, flat);
    EXPECT_EQ(PixelAt(dest, 1, 1), row.Inside);
    if (std::string_view(row.Item) == "Gaussian Blur") {
      EXPECT_EQ(AllPixels(dest), AllPixels(flat)) << "its weights are normalised to their sum";
    }
  }
}

TEST(Items, EmptySourceLeavesDest) {
  const IGPImage kept = CreateBitmap(1, 1);
  // Every catalogue entry, run with a destination set and no source, must keep that very
  // destination object.
  for (const TCatalogueEntry &entry : ItemCatalogue()) {
    SCOPED_TRACE(entry.Name);
    if (std::string_view(entry.Name) == "BarCode")
      continue; // gives the bare barcode without a source (widget_items_test.cpp)
    const auto item = entry.Create(nullptr);
    item->SetDest(kept);
    item->Execute();
    EXPECT_EQ(item->GetDest(), kept);
  }
}

} // namespace
