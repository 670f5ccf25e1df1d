/*
 * Checks the binary frame readers. An .nlf file holds a 117-byte header and an embedded skin; an
 * .nlf2 file holds a 264-byte header and a frame picture with a transparent window. The frametest
 * writers produce both. The tests read header fields back and cut or corrupt the bytes to separate
 * EFrameError cases (short header, bad pieces, overlong author, oversized file) from plain
 * no-frame results (wrong magic, unloadable picture). They also check that ApplyFrameFile picks
 * its reader by extension and that a fixed frame is scaled around the picture.
 */
#include "frame_file_writer.h"
#include "frame_test_images.h"
#include "processing/frames/frame_compose.h"
#include "processing/frames/frame_error.h"
#include "processing/frames/frame_readers.h"
#include "support/test_support.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tessella;
using namespace frametest;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Same geometry as the text description tests: 20 x 20 pieces on the 60 x 60 skin, the picture at
// (20, 20), and 40 pixels added to width and height.
TNlfFields TwentyPixelFrame() {
  TNlfFields f;
  f.OriginX = f.OriginY = 20;
  f.ExtraWidth = f.ExtraHeight = 40;
  f.Pieces.fill({20, 20});
  return f;
}

QByteArray SkinPng() { return EncodePng(MakeCoordinatePicture(60, 60, 7)->Pixels()); }

TNlf2Fields WindowFrame() {
  TNlf2Fields f;
  f.OriginX = f.OriginY = 100;
  f.WindowWidth = 600;
  f.WindowHeight = 400;
  return f;
}

// An 800 x 600 frame whose 600 x 400 window at (100, 100) is fully transparent (0) and whose
// border is opaque 0xFFC02020, matching WindowFrame's header.
QByteArray FramePng() {
  return EncodePng(MakePicture(800, 600, [](int x, int y) {
                     return QRect(100, 100, 600, 400).contains(x, y) ? 0u : 0xFFC02020u;
                   })->Pixels());
}

// Pairs a valid file of one format with its header length and a parser wrapper, so the same
// cutting and corruption tests run over both formats.
struct TFormat {
  const char *Name;
  QByteArray Valid;
  int HeaderSize;
  std::function<bool(const TFrameFileBytes &)> Parse; // true when a frame was read
};

std::vector<TFormat> Formats() {
  return {
      {"nlf", WriteScalableFrameFile(TwentyPixelFrame(), SkinPng()), 117,
       [](const TFrameFileBytes &b) { return ParseScalableFrameFile(b).has_value(); }},
      {"nlf2", WriteFixedFrameFile(WindowFrame(), FramePng()), 264,
       [](const TFrameFileBytes &b) { return ParseFixedFrameFile(b).has_value(); }},
  };
}

} // namespace

TEST(ReadScalableFrameFile, ReadsTheHeaderAndPlacesThePieces) {
  TempDir dir;
  TNlfFields f;
  f.StretchMode = 3;
  f.Transparency = 2;
  // -4 and 70000 show origins are read as signed values wider than 16 bits; a transparency byte of
  // 2 counts as true.
  f.OriginX = -4;
  f.OriginY = 70000;
  f.ExtraWidth = 31;
  f.ExtraHeight = 32;
  f.Pieces = {{{11, 12}, {13, 14}, {15, 16}, {17, 18}, {19, 20}, {21, 22}, {23, 24}, {25, 26}}};
  const auto info =
      ReadScalableFrameFile(WriteFile(dir.file("f.nlf"), WriteScalableFrameFile(f, SkinPng())));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->StretchMode, 3);
  EXPECT_TRUE(info->Transparency);
  EXPECT_EQ(info->ImageOrigin.X, -4);
  EXPECT_EQ(info->ImageOrigin.Y, 70000);
  EXPECT_EQ(info->ExtraSpace.Width, 31);
  EXPECT_EQ(info->ExtraSpace.Height, 32);
  // Binary files carry no version or skin file name.
  EXPECT_EQ(info->PaintOrder, 1);
  EXPECT_TRUE(info->Version.isEmpty());
  EXPECT_TRUE(info->filename.isEmpty());
  // Pieces are placed as in the description reader: upright, 15 wide, sits at X 60 - 15 = 45;
  // ctright starts below upright at Y 16; btright, 25 x 26, sits at (35, 34).
  EXPECT_EQ(info->Rect_TR.X, 45);
  EXPECT_EQ(info->Rect_MR.Y, 16);
  EXPECT_EQ(info->Rect_BR.X, 35);
  EXPECT_EQ(info->Rect_BR.Y, 34);
  EXPECT_EQ(info->Rect_BM.Width, 23);
  EXPECT_EQ(info->Rect_BM.Height, 24);
}

TEST(ReadFixedFrameFile, ReadsTheHeader) {
  TempDir dir;
  TNlf2Fields f = WindowFrame();
  f.Author = "Zo\xEB Frames";
  f.Transparency = 0x0101;
  f.StretchMode = 2;
  const auto info =
      ReadFixedFrameFile(WriteFile(dir.file("f.nlf2"), WriteFixedFrameFile(f, FramePng())));
  ASSERT_TRUE(info);
  // The author byte 0xEB comes back as ë, so the author is read as an 8-bit text, not as UTF-8,
  // where that lone byte would be invalid.
  EXPECT_EQ(info->Author, QString::fromUtf8("Zoë Frames"));
  EXPECT_TRUE(info->Transparency);
  EXPECT_EQ(info->ImageOrigin.X, 100);
  // In an .nlf2 file the window size is reported as ExtraSpace.
  EXPECT_EQ(info->ExtraSpace.Width, 600);
  EXPECT_EQ(info->ExtraSpace.Height, 400);
  EXPECT_EQ(info->StretchMode, 2);
  EXPECT_EQ(info->PaintOrder, 1);
  EXPECT_EQ(info->Image->Width(), 800);

  f.Transparency = 0x0100; // only the low byte counts
  EXPECT_FALSE(ParseFixedFrameFile(TFrameFileBytes(WriteFixedFrameFile(f, FramePng()), "f.nlf2"))
                   ->Transparency);
}

TEST(BinaryFrameFiles, EveryTruncatedHeaderRaises) {
  for (const TFormat &format : Formats()) {
    SCOPED_TRACE(format.Name);
    EXPECT_TRUE(format.Parse(TFrameFileBytes(format.Valid, "f")));
    // Every prefix shorter than the header raises, down to the empty file, while the full file
    // parses.
    for (int length = 0; length < format.HeaderSize; ++length) {
      SCOPED_TRACE(length);
      EXPECT_THROW(format.Parse(TFrameFileBytes(format.Valid.left(length), "f")), EFrameError);
    }
  }
  TempDir dir; // the same through a real file
  EXPECT_THROW(ReadFixedFrameFile(WriteFile(dir.file("short.nlf2"), Formats()[1].Valid.left(30))),
               EFrameError);
}

TEST(BinaryFrameFiles, AnyChangeToTheMagicGivesNoFrame) {
  for (const TFormat &format : Formats()) {
    // Byte 0 holds the magic's length, so the magic spans that byte plus that many text bytes.
    // Flipping bit 0x20 changes a letter's case or the length, and each change must give no frame
    // rather than an error.
    const int magicLength = format.Valid[0] + 1;
    for (int i = 0; i < magicLength; ++i) {
      SCOPED_TRACE(testing::Message() << format.Name << " byte " << i);
      QByteArray spoilt = format.Valid;
      spoilt[i] = char(spoilt[i] ^ 0x20);
      EXPECT_FALSE(format.Parse(TFrameFileBytes(spoilt, "f")));
    }
  }
}

TEST(BinaryFrameFiles, UnloadablePictureGivesNoFrame) {
  const QByteArray png = SkinPng();
  // With the header intact, an empty, textual, half or signature-only PNG (its first 8 bytes)
  // gives no frame instead of an error.
  const QByteArray pictures[] = {{}, "not a picture", png.left(png.size() / 2), png.left(8)};
  for (const TFormat &format : Formats())
    for (const QByteArray &picture : pictures) {
      SCOPED_TRACE(testing::Message() << format.Name << " picture of " << picture.size());
      const QByteArray file = format.Valid.left(format.HeaderSize) + picture;
      EXPECT_FALSE(format.Parse(TFrameFileBytes(file, "f")));
    }
}

TEST(ReadScalableFrameFile, RaisesForPiecesThatDoNotFitTheSkin) {
  const std::pair<int32_t, int32_t> bad[] = {
      {-1, 20}, {20, -1}, {61, 20}, {20, 61}, {INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
  for (auto size : bad) {
    SCOPED_TRACE(testing::Message() << size.first << "x" << size.second);
    TNlfFields f = TwentyPixelFrame();
    // Index 4 is ctright; sizes below 0, above 60 and at both int32 extremes all raise while
    // parsing, not later when composing.
    f.Pieces[4] = size;
    EXPECT_THROW(ParseScalableFrameFile(TFrameFileBytes(WriteScalableFrameFile(f, SkinPng()), "f")),
                 EFrameError);
  }
}

TEST(ReadFixedFrameFile, AuthorRunningPastTheEndRaises) {
  TNlf2Fields f = WindowFrame();
  f.Author = QByteArray(200, 'a');
  // The 200-byte author fits the header; only the changed length byte makes it run past the end.
  QByteArray file = WriteFixedFrameFile(f, {});
  file[36] = char(255); // 37 + 255 bytes needed, 264 present
  EXPECT_THROW(ParseFixedFrameFile(TFrameFileBytes(file, "f")), EFrameError);
}

TEST(BinaryFrameFiles, OversizedFileIsRefusedUnread) {
  TempDir dir;
  QFile big(dir.file("big.nlf"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(kMaxFrameFileSize + 1)); // sparse: nothing is written
  big.close();
  // The size check alone raises; the sparse file's contents are never needed.
  EXPECT_THROW(ReadScalableFrameFile(big.fileName()), EFrameError);
}

TEST(ApplyFrameFile, PicksTheReaderByExtension) {
  TempDir dir;
  const QByteArray nlf = WriteScalableFrameFile(TwentyPixelFrame(), SkinPng());
  const QByteArray nlf2 = WriteFixedFrameFile(WindowFrame(), FramePng());
  WriteFile(dir.file("skin.png"), SkinPng());
  const QByteArray ini = "[Skin]\nfile=skin.png\nupleft=20 20\n[Make]\nextraspace=10 10\n";
  struct Case {
    QString Name;
    QByteArray Content; // empty: no file
    QSize Expected;     // empty: the picture itself
  };
  // Sizes for the 1200 x 800 picture: .nlf adds its 40-pixel extra space; .nlf2 scales its 600 x
  // 400 window by 2 to hold the picture, so the 800 x 600 frame becomes 1600 x 1200; the
  // description adds 10. Extensions match regardless of case; an unknown extension, content of the
  // other format or a missing file gives the picture itself.
  const Case cases[] = {
      {"a.nlf", nlf, {1240, 840}},     {"b.NLF2", nlf2, {1600, 1200}},
      {"c.Ini", ini, {1210, 810}},     {"d.txt", nlf, {}},
      {"e.nlf", nlf2, {}},             {"missing.nlf", {}, {}},
  };
  const IGPImage picture = MakeCoordinatePicture(1200, 800, 9);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    const QString path =
        c.Content.isEmpty() ? dir.file(c.Name) : WriteFile(dir.file(c.Name), c.Content);
    const IGPImage result = ApplyFrameFile(picture, path);
    if (c.Expected.isEmpty()) {
      EXPECT_EQ(result, picture);
    } else {
      EXPECT_EQ(result->Pixels().size(), c.Expected);
    }
  }
}

TEST(ApplyFixedFrameFile, PutsThePictureInTheScaledWindow) {
  TempDir dir;
  const QString file =
      WriteFile(dir.file("f.nlf2"), WriteFixedFrameFile(WindowFrame(), FramePng()));
  const IGPImage picture = MakeCoordinatePicture(1200, 800, 9);
  const IGPImage result = ApplyFixedFrameFile(picture, file);
  ASSERT_EQ(result->Pixels().size(), QSize(1600, 1200));
  // The window at (100, 100), scaled by 2, starts at (200, 200), so the picture's corners land at
  // (200, 200) and (1399, 999). (100, 600) maps back to frame pixel (50, 300), in the opaque
  // border.
  EXPECT_EQ(PixelAt(result, 200, 200), CoordinatePixel(9, 0, 0));
  EXPECT_EQ(PixelAt(result, 1399, 999), CoordinatePixel(9, 1199, 799));
  EXPECT_EQ(PixelAt(result, 100, 600), 0xFFC02020u);
  EXPECT_EQ(result->Pixels(), ComposeFixedFrame(picture, *ReadFixedFrameFile(file))->Pixels());
}
