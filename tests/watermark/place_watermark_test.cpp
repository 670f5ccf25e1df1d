/*
 * Checks PlaceWatermark. It draws one element onto a photo at a TWaterMarkPlacement's anchor, with
 * its margins, opacity, scale, angle and tiling, runs an optional element processor, and records
 * an untiled placement in the TJobContext. Each test draws a flat or marker element onto a blank
 * bitmap and reads the result with Alpha and Ink, so ink in the wrong place shows up as a wrong
 * box. Untiled elements come out one pixel larger than they went in, and the expected rectangles
 * allow for that.
 */
#include "watermark/place_watermark.h"
#include "filled_photo.h"
#include "ink_probes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tessella;
using testsupport::Alpha;
using testsupport::FilledPhoto;
using testsupport::Ink;

namespace {

// An element that is transparent but for an opaque marker pixel at its top-left corner.
IGPImage Marker(int w, int h) {
  // The four corner pixels form a 2 x 2 marker, so it survives resampling; the rest stays as
  // CreateBitmap made it, which Ink finds empty in these tests.
  IGPImage img = CreateBitmap(w, h);
  img->ScanLine(0)[0] = 0xFFFF0000;
  img->ScanLine(0)[1] = 0xFFFF0000;
  img->ScanLine(1)[0] = 0xFFFF0000;
  img->ScanLine(1)[1] = 0xFFFF0000;
  return img;
}

TWaterMarkPlacement Placement(TPosType location, int hm = 0, int vm = 0) {
  // Only the anchor and margins are set; every other placement field keeps its default.
  TWaterMarkPlacement p;
  p.Location = location;
  p.HMargin = hm;
  p.VMargin = vm;
  return p;
}

} // namespace

TEST(PlaceWatermark, UntiledElementIsResampledOnePixelLargerAtItsAnchor) {
  IGPImage photo = CreateBitmap(1000, 800);
  TJobContext context(1);
  PlaceWatermark(FilledPhoto(100, 40, 0xFFFF0000), photo, nullptr, Placement(ptBottomRight, 10, 10), context);
  // The 100 x 40 element becomes 101 x 41. With 10-pixel margins its right edge sits at 1000 - 10
  // = 990, so its left is 990 - 101 = 889, and its top is 800 - 10 - 41 = 749.
  EXPECT_EQ(Ink(photo), QRect(889, 749, 101, 41));
  EXPECT_EQ(Alpha(photo, 889, 749), 255);
  EXPECT_EQ(context.LastPlacement.Rect.X, 889.0f);
  EXPECT_EQ(context.LastPlacement.Rect.Y, 749.0f);
  // The recorded rect takes the resampled position but the element's own width, and the recorded
  // image is the element before resampling.
  EXPECT_EQ(context.LastPlacement.Rect.Width, 100.0f) << "the element's own size";
  ASSERT_TRUE(context.LastPlacement.Image);
  EXPECT_EQ(context.LastPlacement.Image->Width(), 100);
}

TEST(PlaceWatermark, AnchorsAndMargins) {
  const struct {
    TPosType location;
    QPoint topLeft;
  } cases[] = {
      {ptTopLeft, {10, 5}},       {ptTopMiddle, {55, 5}},     {ptTopRight, {79, 5}},
      {ptMiddleLeft, {10, 47}},   {ptCenter, {55, 47}},       {ptMiddleRight, {79, 47}},
      {ptBottomLeft, {10, 79}},   {ptBottomMiddle, {55, 79}}, {ptBottomRight, {79, 79}},
      {ptNone, {0, 0}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(int(c.location));
    IGPImage photo = CreateBitmap(111, 100);
    TJobContext context(1);
    PlaceWatermark(FilledPhoto(20, 15, 0xFF00FF00), photo, nullptr, Placement(c.location, 10, 5), context);
    // 111/2 is 55.5 exactly, or 55 for the top middle; the element is 21 x 16 after resampling.
    const QRect ink = Ink(photo);
    // Traced for the middle anchors: x = 111 / 2 - 21 / 2 + 10 = 55 and y = 100 / 2 - 16 / 2 + 5 =
    // 47, so the margins push middle anchors too; the bottom is 100 - 5 - 16 = 79, and ptNone
    // ignores the margins.
    EXPECT_NEAR(ink.left(), c.topLeft.x(), 1);
    EXPECT_EQ(ink.top(), c.topLeft.y());
  }
}

TEST(PlaceWatermark, OpacityScalesTheElementsAlpha) {
  const struct {
    float opaque;
    int alpha;
  } cases[] = {{1.0f, 255}, {0.5f, 128}, {0.0f, 0}, {1e30f, 255}, {-1e30f, 0}, {std::nanf(""), 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.opaque);
    IGPImage photo = CreateBitmap(50, 50);
    TWaterMarkPlacement p = Placement(ptTopLeft);
    p.Opaque = c.opaque;
    TJobContext context(1);
    PlaceWatermark(FilledPhoto(10, 10, 0xFF0000FF), photo, nullptr, p, context);
    EXPECT_NEAR(Alpha(photo, 5, 5), c.alpha, 1);
  }
}

TEST(PlaceWatermark, TiledGridIsAlignedToTheAnchorAndShiftsRows) {
  TWaterMarkPlacement p = Placement(ptTopLeft, 10, 5);
  p.Tiled = true;
  IGPImage grid = CreateBitmap(400, 200);
  TJobContext context(1);
  // A preset rect that must survive shows that tiling leaves LastPlacement alone.
  context.LastPlacement.Rect = {1, 2, 3, 4};
  PlaceWatermark(Marker(100, 40), grid, nullptr, p, context);
  // Each point is the anchor (10, 5) plus whole steps of 100 across and 40 down, which is the
  // marker element's size.
  for (QPoint at : {QPoint(10, 5), QPoint(110, 5), QPoint(210, 45), QPoint(310, 125)}) {
    SCOPED_TRACE(at.x() * 1000 + at.y());
    EXPECT_GT(Alpha(grid, at.x(), at.y()), 100);
  }
  // (60, 25) falls between grid points, in a tile's transparent area.
  EXPECT_EQ(Alpha(grid, 60, 25), 0);
  EXPECT_EQ(context.LastPlacement.Rect.X, 1.0f) << "a tiled placement records nothing";

  p.HOffset = 30;
  IGPImage shifted = CreateBitmap(400, 200);
  PlaceWatermark(Marker(100, 40), shifted, nullptr, p, context);
  // Rows shift from the grid's first row, 155 pixels above the photo: the row through y = 5 is
  // shifted by 4 x 30 = 120, wrapped to -80; each row below lies 30 further right.
  for (QPoint at : {QPoint(30, 5), QPoint(60, 45), QPoint(90, 85), QPoint(20, 125), QPoint(50, 165)}) {
    SCOPED_TRACE(at.x() * 1000 + at.y());
    EXPECT_GT(Alpha(shifted, at.x(), at.y()), 100);
  }
}

TEST(PlaceWatermark, NegativeAndExtremeOffsetsWrapToo) {
  const struct {
    int hOffset, vOffset;
    float angle;
  } cases[] = {{-30, 0, 0}, {-2147483647 - 1, 0, 0}, {2147483647, -2147483647 - 1, 0}, {-2147483647 - 1, 0, 10}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.hOffset << " " << c.vOffset << " " << c.angle);
    TWaterMarkPlacement p = Placement(ptTopLeft);
    p.Tiled = true;
    p.HOffset = c.hOffset;
    p.VOffset = c.vOffset;
    p.Angle = c.angle;
    IGPImage photo = CreateBitmap(300, 400);
    TJobContext context(1);
    PlaceWatermark(Marker(100, 40), photo, nullptr, p, context);
    // Every band of rows keeps markers: the shift never runs away from the photo.
    for (int band = 0; band < 10; ++band) {
      int markers = 0;
      for (int y = band * 40; y < band * 40 + 40; ++y)
        for (int x = 0; x < 300; ++x)
          markers += Alpha(photo, x, y) > 100;
      EXPECT_GE(markers, 4) << "band " << band;
    }
  }
}

TEST(PlaceWatermark, ElementsTooSmallOrTooLargeToShowDrawNothing) {
  const struct {
    float scale;
    bool tiled;
  } cases[] = {{0.000001f, true}, {0.001f, true}, {1000.0f, false}, {1000.0f, true},
               {1e30f, false},    {-1.0f, false}, {std::nanf(""), true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.scale << (c.tiled ? " tiled" : ""));
    TWaterMarkPlacement p = Placement(ptCenter);
    p.Scale = c.scale;
    p.Tiled = c.tiled;
    IGPImage photo = CreateBitmap(400, 300);
    TJobContext context(1);
    PlaceWatermark(FilledPhoto(100, 40, 0xFFFF0000), photo, nullptr, p, context);
    EXPECT_TRUE(Ink(photo).isEmpty());
  }
}

TEST(PlaceWatermark, SmallTilesCoverTheWholeTurnedPhoto) {
  for (const float angle : {0.0f, 33.0f, -120.0f}) {
    SCOPED_TRACE(angle);
    TWaterMarkPlacement p = Placement(ptCenter);
    p.Tiled = true;
    p.Angle = angle;
    p.HOffset = 2;
    IGPImage photo = CreateBitmap(301, 207);
    TJobContext context(1);
    PlaceWatermark(FilledPhoto(6, 4, 0xFFFF0000), photo, nullptr, p, context);
    // Every 8 x 8 block, edges and corners included, holds the inside of some tile.
    int bare = 0;
    for (int by = 0; by < photo->Height(); by += 8)
      for (int bx = 0; bx < photo->Width(); bx += 8) {
        int strongest = 0;
        for (int y = by; y < std::min(by + 8, photo->Height()); ++y)
          for (int x = bx; x < std::min(bx + 8, photo->Width()); ++x)
            strongest = std::max(strongest, Alpha(photo, x, y));
        // A block counts as bare unless some pixel reaches alpha 250, that is, the solid inside of
        // a tile rather than a soft edge.
        bare += strongest < 250;
      }
    EXPECT_EQ(bare, 0);
  }
}

TEST(PlaceWatermark, RandomPlacementStaysInsideAndRaisesOpacity) {
  for (uint64_t seed = 0; seed < 20; ++seed) {
    SCOPED_TRACE(seed);
    // ptRandom draws from the context's seed, so seeds 0 to 19 give 20 placements that repeat on
    // every run.
    TWaterMarkPlacement p = Placement(ptRandom);
    p.Opaque = 0.5f;
    IGPImage photo = CreateBitmap(300, 200);
    TJobContext context(seed);
    PlaceWatermark(FilledPhoto(40, 30, 0xFF000000), photo, nullptr, p, context);
    const QRect ink = Ink(photo);
    // The 41 x 31 element turned by at most 15 degrees about its centre.
    EXPECT_GE(ink.center().x(), 20 - 1);
    EXPECT_LE(ink.center().x(), 300 - 20 + 1);
    EXPECT_GE(ink.center().y(), 15 - 1);
    EXPECT_LE(ink.center().y(), 200 - 15 + 1);
    const int alpha = Alpha(photo, ink.center().x(), ink.center().y());
    // The alpha must lie between 127 and 177: half opacity, 127.5 of 255, raised by at most 50.
    EXPECT_GE(alpha, 127);
    EXPECT_LE(alpha, 177);
  }
  for (uint64_t seed = 0; seed < 10; ++seed) {
    TJobContext context(seed);
    // The photo is 20 rows high against a 41-row element, and the checks require the element to
    // cover rows 0 to 19.
    IGPImage small = CreateBitmap(300, 20);
    TWaterMarkPlacement p = Placement(ptRandom);
    PlaceWatermark(FilledPhoto(40, 40, 0xFF000000), small, nullptr, p, context);
    const QRect ink = Ink(small);
    // Taller than the photo: its top edge sits at 0, so it covers the photo's full height.
    EXPECT_EQ(ink.top(), 0) << "seed " << seed;
    EXPECT_EQ(ink.bottom(), 19) << "seed " << seed;
  }
}

TEST(PlaceWatermark, ChainRunsOnTheElementOnly) {
  IGPImage photo = FilledPhoto(60, 60, 0xFF101010);
  // The processor paints whatever image it is given white and returns it.
  const TElementProcessor invert = [](const IGPImage &e) {
    e->Fill(0xFFFFFFFF);
    return e;
  };
  TJobContext context(1);
  const IGPImage element = FilledPhoto(10, 10, 0xFF000000);
  PlaceWatermark(element, photo, &invert, Placement(ptTopLeft), context);
  // (5, 5) lies inside the 10-pixel element at the top left, so it shows the processed white; (40,
  // 40) lies outside and keeps 0x101010.
  EXPECT_EQ(photo->ConstScanLine(5)[5], 0xFFFFFFFFu);
  EXPECT_EQ(photo->ConstScanLine(40)[40], 0xFF101010u);
  EXPECT_EQ(element->ConstScanLine(0)[0], 0xFF000000u) << "the element handed in is not changed";
}
