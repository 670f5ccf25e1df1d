/*
 * Checks how frames are composed around a picture. Nine-piece scalable frames are built by
 * MakeScalable, which writes each piece's size through kFramePieceFields, lets PlaceFramePieces
 * position the pieces on the skin, and then sets origin, extra space and transparency. Their
 * results are compared whole against the pixel model ReferenceScalable and at chosen probe pixels.
 * Fixed frames are built by MakeFixed from a frame picture with a transparent window, and are
 * checked for result size, turning and where the picture lands. Skin and picture are coordinate
 * pictures with different tags, so every result pixel names the image and position it came from.
 */
#include "frame_test_images.h"
#include "processing/frames/frame_compose.h"
#include "processing/frames/frame_error.h"
#include "processing/frames/frame_pieces.h"

#include <gtest/gtest.h>

using namespace tessella;
using namespace frametest;

namespace {

// The two tags let a result pixel show whether it came from the skin or from the picture.
constexpr int kSkinTag = 0x5A;
constexpr int kPictureTag = 0xC3;

// Holds one width and height per frame piece, indexed in the same order as kFramePieceFields.
struct TPieceSizes {
  std::array<std::pair<int, int>, fpCount> Sizes;
};

TPieceSizes AllPieces(int w, int h) {
  TPieceSizes p;
  p.Sizes.fill({w, h});
  return p;
}

TScalableFrameInfo MakeScalable(IGPImage skin, const TPieceSizes &pieces, TIntPoint origin,
                                int extraW, int extraH, bool transparency) {
  TScalableFrameInfo info;
  info.Image = std::move(skin);
  // Only sizes are written here, through member pointers, so entry i is the piece that the
  // reference model draws into targets[i].
  for (int i = 0; i < fpCount; ++i) {
    (info.*kFramePieceFields[i]).Width = pieces.Sizes[i].first;
    (info.*kFramePieceFields[i]).Height = pieces.Sizes[i].second;
  }
  // PlaceFramePieces fills in the piece positions. In the twenty-pixel cases the eight pieces land
  // on a three-by-three grid of the 60 x 60 skin, as the probes in
  // TwentyPixelBorderAroundCentredPicture show.
  PlaceFramePieces(info, QStringLiteral("test.ini"));
  info.ImageOrigin = origin;
  info.ExtraSpace.Width = extraW;
  info.ExtraSpace.Height = extraH;
  info.Transparency = transparency;
  return info;
}

// Reference model of a nine-piece frame with opaque skin and picture, one pixel at a time:
// each target rectangle shows its piece repeated from the rectangle's corner.
QImage ReferenceScalable(const QImage &picture, const TScalableFrameInfo &f) {
  // The result is the picture grown by the extra space, so negative extra space makes it smaller
  // than the picture.
  const int wo = picture.width() + f.ExtraSpace.Width;
  const int ho = picture.height() + f.ExtraSpace.Height;
  QImage out(wo, ho, QImage::Format_ARGB32);
  out.fill(0);
  // Copies the picture raw at ImageOrigin and drops pixels that fall outside the result.
  auto paintPicture = [&] {
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) {
        const int tx = x + f.ImageOrigin.X, ty = y + f.ImageOrigin.Y;
        if (tx >= 0 && ty >= 0 && tx < wo && ty < ho)
          reinterpret_cast<uint32_t *>(out.scanLine(ty))[tx] =
              reinterpret_cast<const uint32_t *>(picture.constScanLine(y))[x];
      }
  };
  const auto &tl = f.Rect_TL, &tr = f.Rect_TR, &bl = f.Rect_BL, &br = f.Rect_BR;
  // Corners keep their piece size, and edges span the gap between the corners. This order has to
  // match kFramePieceFields, because piece i is drawn into targets[i]. No centre target exists, so
  // the centre keeps the fill of 0 unless the picture covers it.
  const QRect targets[fpCount] = {
      {0, 0, tl.Width, tl.Height},
      {tl.Width, 0, wo - tl.Width - tr.Width, f.Rect_TM.Height},
      {wo - tr.Width, 0, tr.Width, tr.Height},
      {0, tl.Height, f.Rect_ML.Width, ho - tl.Height - bl.Height},
      {wo - f.Rect_MR.Width, tr.Height, f.Rect_MR.Width, ho - tr.Height - br.Height},
      {0, ho - bl.Height, bl.Width, bl.Height},
      {bl.Width, ho - f.Rect_BM.Height, wo - bl.Width - br.Width, f.Rect_BM.Height},
      {wo - br.Width, ho - br.Height, br.Width, br.Height},
  };
  // With transparency the picture goes first and the frame is drawn over it. Otherwise the picture
  // is drawn last, over the frame.
  if (f.Transparency)
    paintPicture();
  for (int i = 0; i < fpCount; ++i) {
    const TIntRect &piece = f.*kFramePieceFields[i];
    // Empty pieces are skipped, and so are edge targets of zero or negative size, as when pieces
    // are wider than their space. The modulo below needs a positive piece size.
    if (piece.Width <= 0 || piece.Height <= 0 || targets[i].width() <= 0 ||
        targets[i].height() <= 0)
      continue;
    const QRect &t = targets[i];
    // The loops are clamped to the result, so targets partly outside it are cut.
    for (int y = std::max(t.top(), 0); y <= std::min(t.bottom(), ho - 1); ++y)
      for (int x = std::max(t.left(), 0); x <= std::min(t.right(), wo - 1); ++x) {
        // x never lies left of t.left(), so the modulo stays non-negative. For the top edge
        // starting at x = 20, with a 20-wide piece at X = 20, x = 55 reads skin column 20 + 35 %
        // 20 = 35.
        const int sx = piece.X + (x - t.left()) % piece.Width;
        const int sy = piece.Y + (y - t.top()) % piece.Height;
        reinterpret_cast<uint32_t *>(out.scanLine(y))[x] =
            f.Image->ConstScanLine(sy)[sx];
      }
  }
  if (!f.Transparency)
    paintPicture();
  return out;
}

// One scalable-frame case: skin size, piece sizes, picture origin, extra space, picture size and
// transparency.
struct TScalableCase {
  const char *Name;
  QSize Skin;
  TPieceSizes Pieces;
  TIntPoint Origin;
  int ExtraW, ExtraH;
  QSize Picture;
  bool Transparency;
};

TPieceSizes Mixed() {
  // Corners of different sizes; narrow edges that repeat with a cut last repetition.
  return {{{{30, 20}, {7, 20}, {10, 25}, {30, 9}, {10, 11}, {25, 15}, {13, 15}, {12, 18}}}};
}

// "shrinking extra space" gives a 90 x 70 result with the picture at (-5, -5). "pieces wider than
// their space" gives a 50 x 60 result whose 50-pixel corners overlap, and whose edge targets have
// negative size.
const TScalableCase kScalableCases[] = {
    {"twenty-pixel pieces", {60, 60}, AllPieces(20, 20), {20, 20}, 40, 40, {400, 300}, false},
    {"twenty-pixel pieces under", {60, 60}, AllPieces(20, 20), {20, 20}, 40, 40, {400, 300}, true},
    {"edges repeat and are cut", {60, 60}, AllPieces(20, 20), {20, 20}, 40, 40, {413, 307}, false},
    {"mixed sizes", {50, 50}, Mixed(), {30, 25}, 40, 43, {97, 61}, false},
    {"pieces wider than their space", {120, 120}, AllPieces(50, 50), {10, 10}, 20, 20, {30, 40}, false},
    {"picture partly outside", {60, 60}, AllPieces(20, 20), {-15, 300}, 40, 40, {100, 80}, true},
    {"all pieces empty", {60, 60}, AllPieces(0, 0), {20, 20}, 40, 40, {100, 80}, false},
    {"shrinking extra space", {60, 60}, AllPieces(20, 20), {-5, -5}, -10, -10, {100, 80}, false},
};

} // namespace

TEST(ComposeScalableFrame, MatchesPixelModel) {
  for (const TScalableCase &c : kScalableCases) {
    SCOPED_TRACE(c.Name);
    const IGPImage picture =
        MakeCoordinatePicture(c.Picture.width(), c.Picture.height(), kPictureTag);
    const TScalableFrameInfo info =
        MakeScalable(MakeCoordinatePicture(c.Skin.width(), c.Skin.height(), kSkinTag), c.Pieces,
                     c.Origin, c.ExtraW, c.ExtraH, c.Transparency);
    // A new image must come back, not the picture object itself.
    const IGPImage result = ComposeScalableFrame(picture, info);
    ASSERT_NE(result, picture);
    EXPECT_EQ(result->Pixels(), ReferenceScalable(picture->Pixels(), info));
  }
}

TEST(ComposeScalableFrame, TwentyPixelBorderAroundCentredPicture) {
  const IGPImage picture = MakeCoordinatePicture(400, 300, kPictureTag);
  const IGPImage result = ComposeScalableFrame(
      picture, MakeScalable(MakeCoordinatePicture(60, 60, kSkinTag), AllPieces(20, 20), {20, 20},
                            40, 40, false));
  // The result size is 400 + 40 by 300 + 40.
  ASSERT_EQ(result->Width(), 440);
  ASSERT_EQ(result->Height(), 340);
  struct Probe {
    int X, Y;
    uint32_t Expected;
  };
  const Probe probes[] = {
      {20, 20, CoordinatePixel(kPictureTag, 0, 0)},       // picture's corner
      {419, 319, CoordinatePixel(kPictureTag, 399, 299)}, // and its opposite corner
      {5, 6, CoordinatePixel(kSkinTag, 5, 6)},            // top-left corner piece
      {35, 3, CoordinatePixel(kSkinTag, 35, 3)},          // top edge, first repetition
      {55, 3, CoordinatePixel(kSkinTag, 35, 3)},          // top edge repeats every 20 pixels
      {425, 7, CoordinatePixel(kSkinTag, 45, 7)},         // top-right corner piece
      {2, 333, CoordinatePixel(kSkinTag, 2, 53)},         // bottom-left corner piece
      {438, 170, CoordinatePixel(kSkinTag, 58, 30)},      // right edge: (170 - 20) mod 20 = 10
      {230, 335, CoordinatePixel(kSkinTag, 30, 55)},      // bottom edge
  };
  for (const Probe &p : probes) {
    SCOPED_TRACE(testing::Message() << p.X << "," << p.Y);
    EXPECT_EQ(PixelAt(result, p.X, p.Y), p.Expected);
  }
}

// A frame whose top-left piece is transparent on its left half overlaps the picture there.
TEST(ComposeScalableFrame, TransparencyDecidesWhatIsOnTop) {
  const uint32_t frame = 0xFF102030, picColour = 0xFFE0C0A0;
  const IGPImage skin =
      MakePicture(60, 60, [&](int x, int) { return x < 10 ? 0x00000000u : frame; });
  const IGPImage picture = MakeSolidPicture(100, 80, picColour);
  for (bool transparency : {true, false}) {
    SCOPED_TRACE(transparency);
    const IGPImage result = ComposeScalableFrame(
        picture, MakeScalable(skin, AllPieces(20, 20), {0, 0}, 0, 0, transparency));
    EXPECT_EQ(PixelAt(result, 5, 5), picColour); // transparent part of the frame
    // At (15, 5) the frame is opaque, so it shows only when transparency puts the frame on top.
    EXPECT_EQ(PixelAt(result, 15, 5), transparency ? frame : picColour);
    EXPECT_EQ(PixelAt(result, 50, 40), picColour); // the centre is never painted
  }
}

TEST(ComposeScalableFrame, KeepsMetadataAndNeverChangesThePicture) {
  IGPImage picture = MakeSolidPicture(40, 30, 0xFF808080);
  picture->SetPropertyItem({0x010F, ptyASCII, 4, QByteArray("Cam", 4), "Exif.Image.Make"});
  // The clone keeps the picture's pixels from before the call, to compare with them afterwards.
  const IGPImage before = picture->Clone();
  const IGPImage result = ComposeScalableFrame(
      picture, MakeScalable(MakeSolidPicture(30, 30, 0xFF000000), AllPieces(10, 10), {10, 10},
                            20, 20, false));
  // The picture's property 0x010F must reach the result with its value.
  ASSERT_NE(result->GetPropertyItem(0x010F), nullptr);
  EXPECT_EQ(result->GetPropertyItem(0x010F)->Value, QByteArray("Cam", 4));
  EXPECT_EQ(picture->Pixels(), before->Pixels());
}

TEST(ComposeScalableFrame, MissingPictureOrSkinGivesThePictureItself) {
  const IGPImage picture = MakeSolidPicture(40, 30, 0xFF808080);
  TScalableFrameInfo noSkin;
  // A default info has no skin, so the picture object itself comes back. A null picture comes back
  // as null, and an empty image as itself.
  EXPECT_EQ(ComposeScalableFrame(picture, noSkin), picture);
  const TScalableFrameInfo info =
      MakeScalable(MakeSolidPicture(30, 30, 0xFF000000), AllPieces(10, 10), {}, 0, 0, false);
  EXPECT_EQ(ComposeScalableFrame(nullptr, info), nullptr);
  const IGPImage empty = std::make_shared<TGPImage>();
  EXPECT_EQ(ComposeScalableFrame(empty, info), empty);
}

TEST(ComposeScalableFrame, RejectsPiecesOutsideTheSkinAndImpossibleSizes) {
  const IGPImage picture = MakeSolidPicture(40, 30, 0xFF808080);
  TScalableFrameInfo info =
      MakeScalable(MakeSolidPicture(30, 30, 0xFF000000), AllPieces(10, 10), {}, 0, 0, false);
  struct Case {
    const char *Name;
    std::function<void(TScalableFrameInfo &)> Spoil;
  };
  // The skin is 30 x 30. A top-right piece at X = 25 with width 10 ends at 35, a piece at Y = -1
  // starts above the skin, and X + INT32_MAX overflows. A result width of 40 - 40 = 0, a width
  // past INT32_MAX, and 60040 x 60030 pixels are refused too.
  const Case cases[] = {
      {"piece past the right edge", [](auto &f) { f.Rect_TR.X = 25; }},
      {"piece above the skin", [](auto &f) { f.Rect_BM.Y = -1; }},
      {"piece whose end overflows", [](auto &f) { f.Rect_MR.Width = INT32_MAX; }},
      {"result of no width", [](auto &f) { f.ExtraSpace.Width = -40; }},
      {"result too wide", [](auto &f) { f.ExtraSpace.Width = INT32_MAX; }},
      {"result too many pixels", [](auto &f) { f.ExtraSpace = {0, 0, 60000, 60000}; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case spoils its own copy, so only one bad field is tested at a time.
    TScalableFrameInfo spoilt = info;
    c.Spoil(spoilt);
    EXPECT_THROW(ComposeScalableFrame(picture, spoilt), ETessellaError);
  }
}

TEST(PlaceFramePieces, RejectsNegativeAndOversizedPieces) {
  // Widths or heights below 0 or above the 30-pixel skin, down to INT32_MIN, make PlaceFramePieces
  // throw EFrameError.
  for (auto size : {std::pair{-1, 5}, std::pair{5, -1}, std::pair{31, 5}, std::pair{5, 31},
                    std::pair{INT32_MIN, 0}}) {
    SCOPED_TRACE(testing::Message() << size.first << "x" << size.second);
    TScalableFrameInfo info;
    info.Image = MakeSolidPicture(30, 30, 0xFF000000);
    info.Rect_BR.Width = size.first;
    info.Rect_BR.Height = size.second;
    EXPECT_THROW(PlaceFramePieces(info, QStringLiteral("x.nlf")), EFrameError);
  }
}

// ---- Fixed frames ----

namespace {

// Frame and marker colours differ, so a check can tell the border from the marker block.
constexpr uint32_t kFrameColour = 0xFFC02020;
constexpr uint32_t kMarkerColour = 0xFF20C020;

// A frame picture: opaque border, transparent window, and a marker block in its top-left corner
// that shows which way the frame was turned.
IGPImage MakeFixedFramePicture(int w, int h, QRect window, int marker) {
  // The window is transparent. After turning, the marker block shows where the frame's top-left
  // corner went.
  return MakePicture(w, h, [=](int x, int y) {
    if (window.contains(x, y))
      return 0x00000000u;
    return x < marker && y < marker ? kMarkerColour : kFrameColour;
  });
}

// For fixed frames, the window's corner goes into ImageOrigin and its size into ExtraSpace.
TFixedFrameInfo MakeFixed(IGPImage frame, QRect window, int stretchMode, bool transparency) {
  TFixedFrameInfo info;
  info.Image = std::move(frame);
  info.ImageOrigin = {window.x(), window.y()};
  info.ExtraSpace.Width = window.width();
  info.ExtraSpace.Height = window.height();
  info.StretchMode = stretchMode;
  info.Transparency = transparency;
  return info;
}

// The picture lies exactly at placed: inside it every pixel is the picture's own (checked a
// pixel in from its edges, where smoothing of the scaled frame cannot reach), and just outside
// it is the frame.
void ExpectPictureAt(const IGPImage &result, const IGPImage &picture, QRect placed) {
  // QRect::right() and bottom() are the last pixel, so these loops skip two pixels at each edge
  // and sample every seventh pixel.
  for (int y = placed.top() + 2; y < placed.bottom() - 1; y += 7)
    for (int x = placed.left() + 2; x < placed.right() - 1; x += 7)
      ASSERT_EQ(PixelAt(result, x, y), PixelAt(picture, x - placed.left(), y - placed.top()))
          << x << "," << y;
  const QPoint outside[] = {{placed.left() - 3, placed.center().y()},
                            {placed.right() + 3, placed.center().y()},
                            {placed.center().x(), placed.top() - 3},
                            {placed.center().x(), placed.bottom() + 3}};
  for (QPoint p : outside) {
    // Points outside the result are skipped, because the picture may touch its edge.
    if (QRect(0, 0, result->Width(), result->Height()).contains(p)) {
      EXPECT_EQ(PixelAt(result, p.x(), p.y()), kFrameColour) << p.x() << "," << p.y();
    }
  }
}

} // namespace

TEST(ComposeFixedFrame, LandscapePictureScalesTheFrameByTwo) {
  // The 1200 x 800 picture is twice the 600 x 400 window, so the 800 x 600 frame doubles to 1600 x
  // 1200 and the window lands at (200, 200).
  const IGPImage picture = MakeCoordinatePicture(1200, 800, kPictureTag);
  const QRect window(100, 100, 600, 400);
  for (bool transparency : {true, false}) {
    SCOPED_TRACE(transparency);
    const IGPImage result = ComposeFixedFrame(
        picture, MakeFixed(MakeFixedFramePicture(800, 600, window, 50), window, 0, transparency));
    ASSERT_EQ(result->Width(), 1600);
    ASSERT_EQ(result->Height(), 1200);
    ExpectPictureAt(result, picture, QRect(200, 200, 1200, 800));
    // The 50-pixel marker block doubles to 100 pixels, so (10, 10) lies inside it.
    EXPECT_EQ(PixelAt(result, 10, 10), kMarkerColour); // the frame is not turned
  }
}

// A 300 x 600 picture on a 1000 x 800 frame with a 500 x 250 window at (250, 275): the scale is
// 1.2 and the turned window is 300 x 600 at (330, 300) in a 960 x 1200 result.
TEST(ComposeFixedFrame, PortraitPictureTurnsTheFrame) {
  const IGPImage picture = MakeCoordinatePicture(300, 600, kPictureTag);
  const QRect window(250, 275, 500, 250);
  const IGPImage frame = MakeFixedFramePicture(1000, 800, window, 50);
  struct Case {
    int StretchMode;
    QPoint Marker; // where the frame's top-left corner ends up
  };
  // Mode 1 carries the frame's top-left corner to the result's top-right, and mode 2 carries it to
  // the bottom-left, so the two turn opposite ways. The window is centred on the frame both ways
  // (250 + 500 + 250 and 275 + 250 + 275), so either turn puts it at (275, 250), which scales to
  // (330, 300).
  const Case cases[] = {{1, {955, 5}}, {2, {5, 1195}}};
  for (const Case &c : cases)
    for (bool transparency : {true, false}) {
      SCOPED_TRACE(testing::Message() << "mode " << c.StretchMode << " " << transparency);
      const IGPImage result =
          ComposeFixedFrame(picture, MakeFixed(frame, window, c.StretchMode, transparency));
      ASSERT_EQ(result->Width(), 960);
      ASSERT_EQ(result->Height(), 1200);
      ExpectPictureAt(result, picture, QRect(330, 300, 300, 600));
      EXPECT_EQ(PixelAt(result, c.Marker.x(), c.Marker.y()), kMarkerColour);
    }
}

// Stretch mode 0 keeps the frame upright: s = min(300 / 500, 600 / 250) = 0.6, a 600 x 480
// result, the window 300 x 150 at (150, 165) and the picture centred on it at (150, -60).
TEST(ComposeFixedFrame, PortraitPictureOnModeZeroKeepsTheFrameUpright) {
  const IGPImage picture = MakeCoordinatePicture(300, 600, kPictureTag);
  const QRect window(250, 275, 500, 250);
  const IGPImage result = ComposeFixedFrame(
      picture, MakeFixed(MakeFixedFramePicture(1000, 800, window, 50), window, 0, false));
  ASSERT_EQ(result->Width(), 600);
  ASSERT_EQ(result->Height(), 480);
  // Mode 0 leaves the marker block at the top-left.
  EXPECT_EQ(PixelAt(result, 5, 5), kMarkerColour);
  // The picture rows above 60 and from 540 on fall outside the 480-row result and are cut.
  EXPECT_EQ(PixelAt(result, 150, 0), PixelAt(picture, 0, 60));
  EXPECT_EQ(PixelAt(result, 449, 479), PixelAt(picture, 299, 539));
  // Column 146 lies four pixels left of the picture, which starts at x = 150, so it shows the
  // frame.
  EXPECT_EQ(PixelAt(result, 146, 240), kFrameColour);
}

TEST(ComposeFixedFrame, ResultSizeRoundsHalvesToEven) {
  // s = 0.5: the 5 x 7 frame becomes round(2.5) x round(3.5) = 2 x 4.
  const IGPImage result = ComposeFixedFrame(
      MakeSolidPicture(1, 1, 0xFF000000),
      MakeFixed(MakeSolidPicture(5, 7, kFrameColour), QRect(1, 1, 2, 2), 0, false));
  EXPECT_EQ(result->Width(), 2);
  EXPECT_EQ(result->Height(), 4);
}

TEST(ComposeFixedFrame, MissingPartsOrEmptyWindowGiveThePictureItself) {
  const IGPImage picture = MakeSolidPicture(40, 30, 0xFF808080);
  const IGPImage frame = MakeSolidPicture(20, 20, kFrameColour);
  // A default info, a null picture, and a window of zero width or height, in mode 0 or 1, each
  // give back the picture argument itself.
  EXPECT_EQ(ComposeFixedFrame(picture, TFixedFrameInfo{}), picture);
  EXPECT_EQ(ComposeFixedFrame(nullptr, MakeFixed(frame, QRect(5, 5, 10, 10), 0, false)), nullptr);
  EXPECT_EQ(ComposeFixedFrame(picture, MakeFixed(frame, QRect(5, 5, 0, 10), 0, false)), picture);
  EXPECT_EQ(ComposeFixedFrame(picture, MakeFixed(frame, QRect(5, 5, 10, 0), 1, false)), picture);
}

TEST(ComposeFixedFrame, RejectsImpossibleSizes) {
  const IGPImage picture = MakeSolidPicture(2000, 1000, 0xFF808080);
  const IGPImage frame = MakeSolidPicture(20, 20, kFrameColour);
  struct Case {
    const char *Name;
    TIntRect Window;
    TIntPoint Origin;
  };
  const Case cases[] = {
      {"negative window", {0, 0, -10, 10}, {}},
      {"window of one pixel scales the frame past the limit", {0, 0, 1, 1}, {}},
      {"huge window shrinks the frame to nothing", {0, 0, INT32_MAX, INT32_MAX}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts from an empty window and writes its own ExtraSpace and ImageOrigin.
    TFixedFrameInfo info = MakeFixed(frame, QRect(), 0, false);
    info.ExtraSpace = c.Window;
    info.ImageOrigin = c.Origin;
    EXPECT_THROW(ComposeFixedFrame(picture, info), EFrameError);
  }
}

TEST(ComposeFixedFrame, FarAwayOriginLeavesOnlyTheFrame) {
  const IGPImage picture = MakeSolidPicture(40, 30, 0xFF808080);
  TFixedFrameInfo info = MakeFixed(MakeSolidPicture(40, 30, kFrameColour), QRect(0, 0, 40, 30),
                                   0, false);
  // The picture is placed at the far ends of the int range, so none of it lands on the result.
  // Composing must still succeed, and the frame fills the centre.
  info.ImageOrigin = {INT32_MAX, INT32_MIN};
  const IGPImage result = ComposeFixedFrame(picture, info);
  EXPECT_EQ(PixelAt(result, 20, 15), kFrameColour);
}
