#include "core/base/errors.h"
#include "core/io/image_format.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "core/io/thumbnail.h"
#include "support/address_space.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"
#include "support/tiff_fixture.h"

#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

namespace {

void Convert(const QStringList &args) {
  QProcess process;
  process.start("convert", args);
  ASSERT_TRUE(process.waitForFinished(120000));
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// Colours of every pixel within tolerance; the first difference is reported.
void ExpectSamePixels(const QImage &actual, const QImage &expected, int tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x) {
      const QColor a = actual.pixelColor(x, y), e = expected.pixelColor(x, y);
      if (!NearColor(a, e, tolerance) || std::abs(a.alpha() - e.alpha()) > tolerance) {
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << a.name(QColor::HexArgb).toStdString() << " instead of "
                      << e.name(QColor::HexArgb).toStdString();
        return;
      }
    }
}

// A pattern of 40 x 24 pixels (partial 16-pixel tiles at the edges), with alpha from 128 up.
QImage Pattern(bool grey, bool alpha) {
  QImage image(40, 24, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int r = x * 6, g = y * 10, b = (x * y) % 256;
      const int v = qGray(r, g, b);
      image.setPixel(x, y, grey ? qRgba(v, v, v, 255) : qRgba(r, g, b, alpha ? 128 + (x + y) * 2 : 255));
    }
  return alpha ? image : image.convertToFormat(QImage::Format_RGB32);
}

// A bare greyscale file declaring the given size and samples per pixel, with 16 bytes of
// pixels in one strip.
QByteArray DeclaredGreyTiff(uint32_t width, uint32_t height, uint16_t samples = 1) {
  return TiffFile({{{{256, kTiffLong, TiffLongs({width})},
                     {257, kTiffLong, TiffLongs({height})},
                     {258, kTiffShort, TiffShorts({8})},
                     {259, kTiffShort, TiffShorts({1})},
                     {262, kTiffShort, TiffShorts({1})},
                     {277, kTiffShort, TiffShorts({samples})},
                     {278, kTiffLong, TiffLongs({height})}},
                    {QByteArray(16, '\x40')}}});
}

// Loads the file, or says why it did not: "loaded" or the error's text.
std::string LoadOutcome(const QString &path) {
  try {
    return LoadImageFile(path) ? "loaded" : "missing";
  } catch (const EGPError &e) {
    return e.what();
  }
}

// Loads each of the hostile files in a process whose address space has only a little room left,
// as the batch and the window's thumbnails load them, and prints what came of it.
[[noreturn]] void LoadWithLittleRoom(const QStringList &paths) {
  LimitAddressSpaceToRoom(int64_t(192) << 20);
  for (const QString &path : paths) {
    LoadThumbnail(path, 48);
    std::fprintf(stderr, "%s\n", LoadOutcome(path).c_str());
  }
  std::exit(0);
}

} // namespace

// Files as another program writes them, read as it reads them back: depths, greyscale either
// way round, both kinds of alpha, tiles, and a palette file left to the general reader.
TEST(ReadTiff, LayoutsOfOtherWritersGiveTheirPixels) {
  static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
  TempDir dir;
  const QString rgb = SaveWithQt(Pattern(false, false), dir.file("rgb.png"));
  const QString grey = SaveWithQt(Pattern(true, false), dir.file("grey.png"));
  const QString alpha = SaveWithQt(Pattern(false, true), dir.file("alpha.png"));
  const struct {
    const char *Name;
    QString Source;
    QStringList Options;
    QString Tag, Value; // what makes the case what it claims to be
  } cases[] = {
      {"rgb8", rgb, {"-compress", "none"}, "-BitsPerSample", "8 8 8"},
      {"rgb16-lzw", rgb, {"-depth", "16", "-compress", "lzw"}, "-BitsPerSample", "16 16 16"},
      {"rgb8-zip-tiles", rgb, {"-compress", "zip", "-define", "tiff:tile-geometry=16x16"}, "-TileWidth", "16"},
      {"grey8", grey, {"-type", "Grayscale"}, "-PhotometricInterpretation", "BlackIsZero"},
      {"grey16-white-is-zero", grey, {"-type", "Grayscale", "-depth", "16", "-define", "quantum:polarity=min-is-white"},
       "-PhotometricInterpretation", "WhiteIsZero"},
      {"rgba8-straight", alpha, {"-define", "tiff:alpha=unassociated"}, "-ExtraSamples", "Unassociated Alpha"},
      {"rgba16-premultiplied", alpha, {"-depth", "16", "-define", "tiff:alpha=associated"}, "-ExtraSamples",
       "Associated Alpha"},
      {"palette", rgb, {"-colors", "256", "-type", "Palette"}, "-PhotometricInterpretation", "RGB Palette"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = dir.file(QStringLiteral("%1.tif").arg(c.Name));
    Convert(QStringList{c.Source} + c.Options + QStringList{path});
    ASSERT_EQ(ExifTool({"-s3", c.Tag, path}).trimmed(), c.Value);
    const IGPImage image = LoadImageFile(path);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->RawFormat, TRawFormat::Tiff);
    // What another reader makes of the file; the premultiplied alpha costs a step when it is undone.
    const QString png = dir.file(QStringLiteral("%1.png").arg(c.Name));
    Convert({path, png});
    ExpectSamePixels(image->Pixels(), QImage(png).convertToFormat(QImage::Format_ARGB32), 2);
  }
}

TEST(ReadTiff, AbsurdSizesAndCutStripsAreRefused) {
  TempDir dir;
  const QString path = WriteFile(dir.file("huge.tif"), DeclaredGreyTiff(30000, 30000));
  try {
    LoadImageFile(path);
    ADD_FAILURE() << "loaded";
  } catch (const EGPError &e) {
    EXPECT_NE(std::string(e.what()).find("30000 x 30000 is too large"), std::string::npos) << e.what();
  }
  // The same file at a small size is read: the refusal is the size's.
  const IGPImage small = LoadImageFile(WriteFile(dir.file("small.tif"), DeclaredGreyTiff(4, 4)));
  ASSERT_TRUE(small);
  EXPECT_EQ(small->Pixels().pixel(3, 3), qRgb(0x40, 0x40, 0x40));
  // Cut inside its uncompressed strip, it is damaged: nothing past the end is read.
  const QString cut = WriteFile(dir.file("cut.tif"), DeclaredGreyTiff(4, 4).chopped(4));
  try {
    LoadImageFile(cut);
    ADD_FAILURE() << "loaded";
  } catch (const EGPError &e) {
    EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
  }
}

// Tiles reach past the image's edge, but never past it rounded up to the 16-pixel grid, or past
// the 1024 pixels of the largest usual tile; each limit as a pass and a fail.
TEST(ReadTiff, TilesMayOvershootTheImageOnlyAsFarAsTheGrid) {
  TempDir dir;
  const struct {
    uint32_t Width, Height, TileWidth, TileHeight;
    const char *Refusal; // nothing: loads
  } cases[] = {
      {100, 100, 256, 256, nullptr},
      {16, 16, 1024, 1024, nullptr},
      {16, 16, 1040, 16, "a tile of 1040 x 16 pixels is larger than the image of 16 x 16"},
      {2000, 20, 2000, 32, nullptr},
      {2000, 20, 2016, 32, "a tile of 2016 x 32 pixels is larger than the image of 2000 x 20"},
      {20, 2000, 32, 2016, "a tile of 32 x 2016 pixels is larger than the image of 20 x 2000"},
  };
  for (const auto &c : cases) {
    const QString name =
        QStringLiteral("%1x%2_in_%3x%4.tif").arg(c.Width).arg(c.Height).arg(c.TileWidth).arg(c.TileHeight);
    SCOPED_TRACE(name.toStdString());
    const QString path = WriteFile(dir.file(name), TiledTiff(c.Width, c.Height, c.TileWidth, c.TileHeight));
    if (c.Refusal) {
      EXPECT_NE(LoadOutcome(path).find(c.Refusal), std::string::npos) << LoadOutcome(path);
      continue;
    }
    const IGPImage image = LoadImageFile(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->Pixels().size(), QSize(int(c.Width), int(c.Height)));
    EXPECT_EQ(image->Pixels().pixel(int(c.Width) - 1, int(c.Height) - 1), qRgb(0x40, 0x40, 0x40));
  }
}

// A file of a few hundred bytes declaring one huge tile, or pixels of more samples than any
// photo, is refused before its blocks are allocated: loading it, and making its thumbnail,
// fits in a little room.
TEST(ReadTiff, HostileBlocksAreRefusedBeforeTheyAreAllocated) {
  TempDir dir;
  const QStringList paths = {WriteFile(dir.file("tile_32768.tif"), DeclaredTilesTiff(16, 16, 32768, 32768)),
                             WriteFile(dir.file("tile_65536.tif"), DeclaredTilesTiff(16, 16, 65536, 65536)),
                             WriteFile(dir.file("samples_65535.tif"), DeclaredGreyTiff(16384, 1, 65535))};
  for (const QString &path : paths)
    EXPECT_LT(QFileInfo(path).size(), 2048);
  EXPECT_EXIT(LoadWithLittleRoom(paths), testing::ExitedWithCode(0),
              "tile_32768.tif\": a tile of 32768 x 32768 pixels is larger than the image of 16 x 16\n"
              ".*tile_65536.tif\": a tile of 65536 x 65536 pixels is larger than the image of 16 x 16\n"
              ".*samples_65535.tif\": 65535 samples per pixel are more than a photo has\n");
}

// Written files keep every pixel, read back alike by another program; opaque photos are stored
// as three 8-bit samples.
TEST(WriteTiff, KeepsEveryPixelAndStoresOpaquePhotosAsRgb) {
  TempDir dir;
  const struct {
    const char *Name;
    QImage Pixels;
    const char *Samples;
  } cases[] = {{"opaque", Pattern(false, false), "3"},
               {"alpha", Pattern(false, true), "4"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TSaveOption options;
    options.Format = &kTiffFormat;
    const QString path =
        WriteFile(dir.file(QStringLiteral("%1.tif").arg(c.Name)), EncodeOutput(MakeImage(c.Pixels), options));
    EXPECT_EQ(ExifTool({"-s3", "-SamplesPerPixel", "-BitsPerSample", path}).split('\n', Qt::SkipEmptyParts),
              QStringList({c.Samples, QStringList(QString(c.Samples).toInt(), "8").join(' ')}));
    const QImage expected = c.Pixels.convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(LoadImageFile(path)->Pixels(), expected);
    const QString png = dir.file(QStringLiteral("%1.png").arg(c.Name));
    Convert({path, png});
    ExpectSamePixels(QImage(png).convertToFormat(QImage::Format_ARGB32), expected, 0);
  }
}
