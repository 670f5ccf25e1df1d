#include "core/base/errors.h"
#include "core/io/auto_orient.h"
#include "core/io/image_load.h"
#include "core/raster/pixel_buffer.h"
#include "support/address_space.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QPoint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

namespace {

// Odd sizes across the decoder's row bands and the turn's column blocks.
constexpr int kCols = 3, kRows = 2, kSide = 27;

// Where the stored pixel (x, y) of a W x H file appears in the upright picture, for each
// orientation value, as the EXIF standard describes the values.
QPoint VisualPosition(int orientation, int x, int y, int w, int h) {
  switch (orientation) {
  case 2: return {w - 1 - x, y};
  case 3: return {w - 1 - x, h - 1 - y};
  case 4: return {x, h - 1 - y};
  case 5: return {y, x};
  case 6: return {h - 1 - y, x};
  case 7: return {h - 1 - y, w - 1 - x};
  case 8: return {y, w - 1 - x};
  default: return {x, y};
  }
}

// The file a camera writes for an upright picture when it records the given orientation.
QImage StoredFor(const QImage &upright, int orientation) {
  const bool swapped = orientation >= 5;
  const int w = swapped ? upright.height() : upright.width();
  const int h = swapped ? upright.width() : upright.height();
  QImage stored(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      stored.setPixel(x, y, upright.pixel(VisualPosition(orientation, x, y, w, h)));
  return stored;
}

void ExpectUpright(const QImage &pixels) {
  ASSERT_EQ(pixels.size(), QSize(kCols * kSide, kRows * kSide));
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kCols; ++c) {
      const QColor got = pixels.pixelColor(c * kSide + kSide / 2, r * kSide + kSide / 2);
      EXPECT_TRUE(NearColor(got, BlockColor(r * kCols + c))) << "block " << c << "," << r
                                                             << " is " << got.name().toStdString();
    }
}

} // namespace

class AutoOrientFile : public testing::TestWithParam<int> {};

TEST_P(AutoOrientFile, TurnsTheFileUprightAndSetsTheTagToOneAfterOrWhileDecoding) {
  const int orientation = GetParam();
  TempDir dir;
  const QString path = SaveWithQt(StoredFor(BlockPattern(kCols, kRows, kSide), orientation),
                                  dir.file(QStringLiteral("orient%1.jpg").arg(orientation)));
  WriteTags(path, {QStringLiteral("-Orientation#=%1").arg(orientation)});

  const IGPImage loaded = LoadImageFile(path);
  ASSERT_TRUE(loaded);
  const QSize storedSize = loaded->Pixels().size();
  const IGPImage upright = AutoOrient(loaded);

  ExpectUpright(upright->Pixels());
  ASSERT_TRUE(upright->GetPropertyItem(kOrientationTag));
  EXPECT_EQ(upright->GetPropertyItem(kOrientationTag)->Value[0], 1);
  // The loaded image is left as it was.
  EXPECT_EQ(loaded->Pixels().size(), storedSize);
  EXPECT_EQ(loaded->GetPropertyItem(kOrientationTag)->Value[0], orientation);

  const IGPImage direct = LoadUprightImageFile(path);
  EXPECT_EQ(direct->Pixels(), upright->Pixels()) << "decoded straight into the upright frame";
  EXPECT_EQ(direct->GetPropertyItem(kOrientationTag)->Value[0], 1);
}

INSTANTIATE_TEST_SUITE_P(EveryValue, AutoOrientFile, testing::Range(1, 9));

TEST(AutoOrient, LeavesImagesWithoutExifAndOddValuesAlone) {
  TempDir dir;
  // A PNG without an orientation tag comes back itself.
  const IGPImage png = LoadImageFile(SaveWithQt(BlockPattern(kCols, kRows, kSide), dir.file("plain.png")));
  EXPECT_EQ(AutoOrient(png), png);
  // A JPEG without the tag is not turned.
  const IGPImage untagged = LoadImageFile(SaveWithQt(BlockPattern(kCols, kRows, kSide), dir.file("untagged.jpg")));
  ExpectUpright(AutoOrient(untagged)->Pixels());
  // Value 9 is outside the table: no turn, and the tag reads 1 afterwards.
  const QString odd = SaveWithQt(BlockPattern(kCols, kRows, kSide), dir.file("orient9.jpg"));
  WriteTags(odd, {"-Orientation#=9"});
  const IGPImage result = AutoOrient(LoadImageFile(odd));
  ExpectUpright(result->Pixels());
  EXPECT_EQ(result->GetPropertyItem(kOrientationTag)->Value[0], 1);
}

namespace {

// In a child process: turns a photo that needs no turn and one that does, with too little
// address space left for a turned copy; tells on stderr what became of each, and exits.
[[noreturn]] void TurnWithoutRoomForACopy() {
  constexpr int kWide = 6007, kHigh = 3001; // 72 MB, a size no other test leaves a buffer of
  const auto photo = [](char orientation) {
    // Pages never written take no memory; only their address space counts.
    auto image = std::make_shared<TGPImage>(AllocatePixelBuffer(kWide, kHigh), TRawFormat::Jpeg);
    image->SetPropertyItem({kOrientationTag, ptyShort, 1, QByteArray(1, orientation) + '\0', "Exif.Image.Orientation"});
    return image;
  };
  const IGPImage upright = photo(1);
  const IGPImage sideways = photo(6);
  LimitAddressSpaceToRoom(int64_t(32) << 20);
  const IGPImage passed = AutoOrient(upright);
  std::fprintf(stderr, "upright %dx%d; ", passed->Width(), passed->Height());
  try {
    const IGPImage turned = AutoOrient(sideways);
    std::fprintf(stderr, "turned %dx%d\n", turned->Width(), turned->Height());
  } catch (const EGPError &e) {
    std::fprintf(stderr, "raised %s\n", e.what());
  }
  std::exit(0);
}

} // namespace

// The turned copy needs memory of its own; without it, a photo that needs no turn still
// passes, and the one that does raises instead of being passed on lying on its side.
TEST(AutoOrient, ATurnThatFindsNoMemoryRaises) {
  EXPECT_EXIT(TurnWithoutRoomForACopy(), testing::ExitedWithCode(0),
              "upright 6007x3001; raised cannot turn the photo upright: OutOfMemory");
}
