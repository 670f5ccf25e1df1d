/*
 * Checks the text frame description reader and ApplyFrameDescription. WriteDescription puts a 60 x
 * 60 coordinate skin under skins/ beside an [Info]/[Skin]/[Make] description that names it with a
 * backslash path. The tests read every key back and check where the skin pieces are cut, how
 * coordinate pairs parse and which defaults apply. They also frame a picture, compare the result
 * with ComposeScalableFrame, and separate failures that hand back the picture from those that
 * raise EFrameError.
 */
#include "frame_file_writer.h"
#include "frame_test_images.h"
#include "processing/frames/frame_compose.h"
#include "processing/frames/frame_error.h"
#include "processing/frames/frame_readers.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

using namespace tessella;
using namespace frametest;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// A description with a 60 x 60 skin beside it in skins/; extra lines go into [Make].
QString WriteDescription(const TempDir &dir, const QString &skinLines, const QString &makeLines) {
  WriteFile(dir.file("skins/skin.png"), EncodePng(MakeCoordinatePicture(60, 60, 7)->Pixels()));
  // The backslash in the skin path is kept as written in filename, yet the skin is still found
  // beside the description.
  return WriteFile(dir.file("frame.ini"),
                   ("[Info]\nver=2.1\ntitle=Test Frame\ndirection=3\n[Skin]\nfile=skins\\skin.png\n" +
                    skinLines + "[Make]\n" + makeLines)
                       .toUtf8());
}

// Twenty-pixel pieces cut the 60 x 60 skin into three rows and three columns; no key names the
// centre square.
const QString kTwentyPixelPieces = QStringLiteral(
    "upleft=20 20\nupmid=20 20\nupright=20 20\nctleft=20 20\nctright=20 20\n"
    "btleft=20 20\nbtmid=20 20\nbtright=20 20\n");

} // namespace

TEST(ReadFrameDescription, ReadsEveryKeyAndPlacesThePieces) {
  TempDir dir;
  const QString file = WriteDescription(
      dir,
      QStringLiteral("upleft=11 12\nupmid=13 14\nupright=15 16\nctleft=17 18\nctright=19 20\n"
                     "btleft=21 22\nbtmid=23 24\nbtright=25 26\n"),
      QStringLiteral("stretch_mode=2\npic_drawpt=20 21\nextraspace=40 41\ntransparency=1\n"));
  const auto info = ReadFrameDescription(file);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->Version, "2.1");
  EXPECT_EQ(info->Title, "Test Frame");
  EXPECT_EQ(info->Direction, 3);
  EXPECT_EQ(info->filename, "skins\\skin.png");
  EXPECT_EQ(info->StretchMode, 2);
  EXPECT_EQ(info->ImageOrigin.X, 20);
  EXPECT_EQ(info->ImageOrigin.Y, 21);
  EXPECT_EQ(info->ExtraSpace.Width, 40);
  EXPECT_EQ(info->ExtraSpace.Height, 41);
  EXPECT_TRUE(info->Transparency);
  // A text description reports paint order 0; the binary .nlf and .nlf2 readers report 1.
  EXPECT_EQ(info->PaintOrder, 0);
  ASSERT_TRUE(info->Image);
  EXPECT_EQ(info->Image->Width(), 60);
  // X, Y, width, height of each piece inside the 60 x 60 skin.
  const std::array<std::array<int, 4>, fpCount> expected = {{
      {0, 0, 11, 12},  {11, 0, 13, 14},  {45, 0, 15, 16},  {0, 12, 17, 18},
      {41, 16, 19, 20}, {0, 38, 21, 22}, {21, 36, 23, 24}, {35, 34, 25, 26},
  }};
  // One rule gives every expected rectangle: corner, right and bottom pieces sit flush with the
  // skin's edges, and the others start where their left or upper neighbour ends. For example,
  // btmid 23 x 24 starts at X 21 (btleft's width) and Y 60 - 24 = 36, and ctright 19 x 20 sits at
  // X 60 - 19 = 41 and Y 16 (upright's height).
  for (int i = 0; i < fpCount; ++i) {
    SCOPED_TRACE(i);
    // kFramePieceFields holds member pointers to the piece rectangles in the same order as
    // expected, so each step reads one rectangle of the parsed description.
    const TIntRect &r = *info.*kFramePieceFields[i];
    EXPECT_EQ((std::array<int, 4>{r.X, r.Y, r.Width, r.Height}), expected[i]);
  }
}

TEST(ReadFrameDescription, DefaultsAndPairTexts) {
  struct Case {
    const char *Text;
    int X, Y;
  };
  // Case by case: "x 5" and "7 y" zero only the half that is no number; a lone "40" or an empty
  // text gives 0, 0; "1 2 3" keeps X and zeroes Y; an X beyond int range becomes 0 while Y is
  // still read.
  const Case cases[] = {{"7 9", 7, 9}, {"40", 0, 0}, {"", 0, 0}, {"x 5", 0, 5},
                        {"7 y", 7, 0}, {"1 2 3", 1, 0}, {"99999999999 3", 0, 3}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    TempDir dir;
    WriteFile(dir.file("skin.png"), EncodePng(MakeSolidPicture(8, 8, 0xFF000000)->Pixels()));
    const QString file = WriteFile(
        dir.file("f.ini"), QByteArray("[Skin]\nfile=skin.png\n[Make]\npic_drawpt=") + c.Text);
    const auto info = ReadFrameDescription(file);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->ImageOrigin.X, c.X);
    EXPECT_EQ(info->ImageOrigin.Y, c.Y);
    // Without an [Info] section the defaults apply, and a piece with no key, here btright, has
    // zero size.
    EXPECT_EQ(info->Version, "1.0");
    EXPECT_EQ(info->Title, "Untitled");
    EXPECT_FALSE(info->Transparency);
    EXPECT_EQ(info->Rect_BR.Width, 0);
  }
}

TEST(ApplyFrameDescription, FramesA400By300PictureInto440By340) {
  TempDir dir;
  const QString file = WriteDescription(dir, kTwentyPixelPieces,
                                        QStringLiteral("pic_drawpt=20 20\nextraspace=40 40\n"));
  const IGPImage picture = MakeCoordinatePicture(400, 300, 9);
  const IGPImage result = ApplyFrameDescription(picture, file);
  // extraspace 40 40 adds 40 to each side, so 400 x 300 becomes 440 x 340, and pic_drawpt puts the
  // picture's first pixel at (20, 20).
  ASSERT_EQ(result->Width(), 440);
  ASSERT_EQ(result->Height(), 340);
  EXPECT_EQ(PixelAt(result, 20, 20), CoordinatePixel(9, 0, 0));
  // (45, 5) lies 25 pixels past the 20-pixel corner, 5 pixels into the second copy of the 20-wide
  // upmid piece, which starts at skin X 20. That gives skin pixel (25, 5): this edge is tiled, not
  // stretched.
  EXPECT_EQ(PixelAt(result, 45, 5), CoordinatePixel(7, 25, 5)); // top edge, second repetition
  EXPECT_EQ(result->Pixels(), ComposeScalableFrame(picture, *ReadFrameDescription(file))->Pixels());
}

TEST(ApplyFrameDescription, GivesThePictureItselfWhenThereIsNothingToFrameWith) {
  TempDir dir;
  const QString good = WriteDescription(dir, kTwentyPixelPieces, {});
  WriteFile(dir.file("not-a-picture.png"), "this is text");
  struct Case {
    const char *Name;
    QString File;
  };
  const Case cases[] = {
      {"missing description", dir.file("missing.ini")},
      {"description is a folder", dir.file("skins")},
      {"missing skin", WriteFile(dir.file("a.ini"), "[Skin]\nfile=nothing.png\n")},
      {"no skin named", WriteFile(dir.file("b.ini"), "[Skin]\nupleft=1 1\n")},
      {"skin is no picture", WriteFile(dir.file("c.ini"), "[Skin]\nfile=not-a-picture.png\n")},
      {"binary garbage", WriteFile(dir.file("d.ini"), QByteArray(300, '\0'))},
  };
  const IGPImage picture = MakeSolidPicture(40, 30, 0xFF808080);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // Each failure, including a folder or NUL bytes where the description should be, returns the
    // same picture handle, not a copy.
    EXPECT_EQ(ApplyFrameDescription(picture, c.File), picture);
  }
  // A null picture stays null even with a readable description.
  EXPECT_EQ(ApplyFrameDescription(nullptr, good), nullptr);
}

TEST(ApplyFrameDescription, RaisesForPiecesThatDoNotFitTheSkin) {
  // Unlike the failures above, pieces outside the skin raise: 61 is wider than the 60-pixel skin,
  // -5 is a negative width and INT32_MIN the most negative height.
  for (const char *piece : {"upleft=61 20\n", "btmid=-5 5\n", "ctright=5 -2147483648\n"}) {
    SCOPED_TRACE(piece);
    TempDir dir;
    const QString file = WriteDescription(dir, QString::fromLatin1(piece), {});
    EXPECT_THROW(ApplyFrameDescription(MakeSolidPicture(40, 30, 0xFF808080), file), EFrameError);
  }
}
