#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "core/raster/resize_rule.h"
#include "support/bitmap_fixture.h"
#include "support/dng_fixture.h"
#include "support/image_fixtures.h"
#include "support/tiff_fixture.h"
#include "support/test_support.h"

#include <QColorSpace>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tessella;
using namespace testsupport;

namespace {

// An uncompressed 32-bit bitmap file whose fourth byte per pixel is given; rows bottom first
// unless topDown.
QByteArray Bitmap32(int w, int h, const std::vector<uint32_t> &argbTopFirst, bool topDown) {
  QByteArray pixels(w * h * 4, '\0');
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      qToLittleEndian(argbTopFirst[size_t(y * w + x)], pixels.data() + ((topDown ? y : h - 1 - y) * w + x) * 4);
  return BitmapFile(w, topDown ? -h : h, 32, 0, pixels);
}

// A 24-bit bitmap of one colour, its rows padded to four bytes.
QByteArray Bitmap24(int w, int h, QRgb colour) {
  const QByteArray pixel = QByteArray(1, char(qBlue(colour))) + char(qGreen(colour)) + char(qRed(colour));
  const QByteArray row = pixel.repeated(w) + QByteArray((4 - w * 3 % 4) % 4, '\0');
  return BitmapFile(w, h, 24, 0, row.repeated(h));
}

// A run-length bitmap (RLE8 or RLE4) of w x h pixels of one grey palette index.
QByteArray RunLengthBitmap(int w, int h, int bitCount, uint8_t index) {
  return BitmapFile(w, h, bitCount, bitCount == 8 ? 1 : 2, RunLengthRows(w, h, bitCount, index),
                    GreyPalette(1 << bitCount));
}

// The JPEG with its frame header claiming another size.
// A progressive JPEG written by Qt's writer.
QString SaveProgressive(const QImage &image, const QString &path) {
  QImageWriter writer(path, "jpeg");
  writer.setProgressiveScanWrite(true);
  writer.write(image);
  return path;
}

// The progressive stream with its last scan repeated until it has count more scans.
QByteArray ManyScans(const QByteArray &jpeg, int count) {
  const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
  const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
  return jpeg.left(end) + jpeg.mid(lastScan, end - lastScan).repeated(count) + jpeg.mid(end);
}

// A photo-like picture of 640 x 512: coloured blocks (so that any turn shows) whose edges
// cross the decoder's 8 x 8 blocks, a soft shade, lines and rings.
QImage DetailedPicture() {
  QImage image = BlockPattern(5, 4, 130).copy(0, 0, 640, 512);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 0, 650, 520);
  shade.setColorAt(0, QColor(255, 255, 255, 90));
  shade.setColorAt(1, QColor(0, 0, 0, 90));
  painter.fillRect(image.rect(), shade);
  painter.setPen(QPen(Qt::black, 2));
  for (int x = 0; x < 850; x += 41)
    painter.drawLine(x, 0, x - 200, 520);
  painter.setPen(QPen(Qt::white, 3));
  for (int r = 20; r < 260; r += 45)
    painter.drawEllipse(QPoint(325, 260), r, r);
  return image;
}

// The metadata of an image as comparable lines: each EXIF item, then XMP, IPTC and the profile.
QStringList MetadataLines(const TGPImage &image) {
  QStringList lines;
  for (const TPropertyItem &item : image.PropertyItems)
    lines << QStringLiteral("%1 %2 %3 %4").arg(item.Id).arg(item.Type).arg(item.Count).arg(item.Value.toHex());
  lines << "xmp " + image.XmpPacket.toHex() << "iptc " + image.IptcData.toHex() << "icc " + image.IccProfile.toHex();
  return lines;
}

} // namespace

TEST(LoadImageFile, DecodesEachFormatWithItsRawFormat) {
  TempDir dir;
  const QImage pattern = BlockPattern(3, 2, 16);
  const struct {
    const char *name;
    TRawFormat raw;
  } cases[] = {{"photo.jpg", TRawFormat::Jpeg}, {"photo.png", TRawFormat::Png},
               {"photo.bmp", TRawFormat::Bmp}, {"photo.tif", TRawFormat::Tiff}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const IGPImage image = LoadImageFile(SaveWithQt(pattern, dir.file(c.name)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->RawFormat, c.raw);
    EXPECT_EQ(image->Pixels().format(), QImage::Format_ARGB32);
    ASSERT_EQ(image->Pixels().size(), pattern.size());
    for (int i = 0; i < 6; ++i)
      EXPECT_TRUE(NearColor(image->Pixels().pixelColor(i % 3 * 16 + 8, i / 3 * 16 + 8), BlockColor(i)));
  }
  EXPECT_FALSE(LoadImageFile(dir.file("missing.jpg")));
}

TEST(LoadImageFile, ReadsTheExifTagsWithTheirKeys) {
  TempDir dir;
  const QString path = SaveWithQt(BlockPattern(2, 2, 8), dir.file("tagged.jpg"));
  WriteTags(path, {"-Make=Maker", "-FNumber=2.8", "-GPSLatitude=12.5", "-GPSLatitudeRef=N"});
  const IGPImage image = LoadImageFile(path);
  const TPropertyItem *make = image->GetPropertyItem(0x010F);
  ASSERT_TRUE(make);
  EXPECT_EQ(make->ExivKey, "Exif.Image.Make");
  EXPECT_EQ(make->Type, ptyASCII);
  EXPECT_EQ(make->Value, QByteArray("Maker", 6));
  ASSERT_TRUE(image->GetPropertyItem(0x829D));
  EXPECT_EQ(image->GetPropertyItem(0x829D)->ExivKey, "Exif.Photo.FNumber");
  ASSERT_TRUE(image->GetPropertyItem(0x0002));
  EXPECT_EQ(image->GetPropertyItem(0x0002)->ExivKey, "Exif.GPSInfo.GPSLatitude");
  EXPECT_EQ(image->GetPropertyItem(0x0002)->Count, 3u);
}

TEST(LoadImageFile, ThirtyTwoBitBitmapKeepsTheTransparencyOfItsFourthByte) {
  TempDir dir;
  const std::vector<uint32_t> pixels = {0x00102030, 0x80405060, 0xFF708090, 0x40A0B0C0};
  const std::vector<uint32_t> unusedFourthByte = {0x00102030, 0x00405060, 0x00708090, 0x00A0B0C0};
  const struct {
    const char *name;
    std::vector<uint32_t> stored;
    bool topDown;
    std::vector<uint32_t> expected;
  } cases[] = {
      {"bottom_up_alpha.bmp", pixels, false, pixels},
      {"top_down_alpha.bmp", pixels, true, pixels},
      {"fourth_byte_unused.bmp", unusedFourthByte, false,
       {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const IGPImage image = LoadImageFile(WriteFile(dir.file(c.name), Bitmap32(2, 2, c.stored, c.topDown)));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->RawFormat, TRawFormat::MemoryBmp);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(image->ConstScanLine(i / 2)[i % 2], c.expected[size_t(i)]) << "pixel " << i;
  }
}

TEST(LoadImageFile, TiffWithAlphaKeepsIt) {
  TempDir dir;
  QImage source(4, 4, QImage::Format_ARGB32);
  source.fill(qRgba(10, 200, 30, 90));
  const IGPImage image = LoadImageFile(SaveWithQt(source, dir.file("alpha.tif")));
  EXPECT_EQ(image->RawFormat, TRawFormat::Tiff);
  EXPECT_EQ(qAlpha(image->ConstScanLine(2)[2]), 90);
  // Qt stores the pixels premultiplied: a colour channel may move by one.
  EXPECT_TRUE(NearColor(QColor::fromRgba(image->ConstScanLine(2)[2]), QColor(10, 200, 30, 90), 1));
}

// Each refusal names the file and gives the real reason, before anything the file declares is
// allocated.
TEST(LoadImageFile, BadFilesRaiseAnErrorNamingTheFile) {
  TempDir dir;
  const QByteArray jpeg = ReadFile(SaveWithQt(BlockPattern(8, 8, 16), dir.file("good.jpg")));
  const QByteArray png = ReadFile(SaveWithQt(BlockPattern(8, 8, 16), dir.file("good.png")));
  const QByteArray paletteTiff = PaletteTiff(8, 8);
  const QByteArray rle8 = RunLengthBitmap(8, 8, 8, 3), rle4 = RunLengthBitmap(8, 8, 4, 3);
  const struct {
    const char *name;
    QByteArray bytes;
    const char *reason;
  } cases[] = {
      {"zero_bytes.jpg", {}, "the file is empty"},
      {"not_an_image.jpg", "hello, world", "not a decodable image"},
      {"truncated.jpg", jpeg.left(jpeg.size() * 6 / 10), "Premature end of JPEG file"},
      {"truncated_header.jpg", jpeg.left(40), "damaged"},
      {"truncated_with_end_marker.jpg", jpeg.left(jpeg.size() * 6 / 10) + "\xFF\xD9", "Corrupt JPEG data"},
      {"small_but_declares_16000.jpg", WithJpegSize(jpeg, 16000, 16000), "JPEG"},
      {"truncated.png", png.left(png.size() / 2), "damaged"},
      {"chunk_longer_than_file.png", png.left(png.size() - 12) + QByteArray("\x7f\xff\xff\xf0tEXtabc", 11), "damaged"},
      {"absurd_size.jpg", WithJpegSize(jpeg, 20000, 20000), "image size 20000 x 20000 is too large"},
      {"absurd_width.bmp", Bitmap32(70000, 1, std::vector<uint32_t>(70000), false), "image size 70000 x 1 is too large"},
      {"no_width.bmp", Bitmap24(0, 4, 0), "image size 0 x 4 has no pixels"},
      {"no_width_32_bits.bmp", Bitmap32(0, 4, {}, false), "image size 0 x 4 has no pixels"},
      {"truncated.bmp", Bitmap32(4, 4, std::vector<uint32_t>(16), false).left(80), "the file is truncated"},
      {"truncated_24_bits.bmp", Bitmap24(8, 8, 0xFF8040).chopped(20), "the file is truncated"},
      {"truncated_rle8.bmp", rle8.left(rle8.size() - 12), "the file is truncated"},
      {"truncated_rle4.bmp", rle4.left(rle4.size() - 12), "the file is truncated"},
      {"rle_declaring_16000.bmp", BitmapFile(16000, 16000, 8, 1, QByteArray("\xFF\x01").repeated(64), GreyPalette(256)),
       "the file is truncated"},
      {"tile_of_32768.tif", DeclaredTilesTiff(16, 16, 32768, 32768),
       "a tile of 32768 x 32768 pixels is larger than the image of 16 x 16"},
      {"truncated_palette.tif", paletteTiff.left(paletteTiff.size() - 30), "Read error"},
      {"truncated.dng", MosaicDng(64, 32, Qt::gray).chopped(2048), "the file is truncated"},
      // Found by fuzzing: Qt's reader reports success without a picture, and its message quotes a zero byte.
      {"no_frames.mng", QByteArray("\x8aMNG\r\n\x1a\n\0\0\0\0\x1e\0\0\x66\x2a\x99\0\x01\x77", 21),
       "not a decodable image"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = WriteFile(dir.file(c.name), c.bytes);
    try {
      LoadImageFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const EGPError &e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

// The refusals above are the cuts': each kind of bitmap loads whole, and a run-length stream
// whose last row is whole needs no end code after it.
TEST(LoadImageFile, BitmapsOfEveryStorageLoadWhole) {
  TempDir dir;
  const QByteArray rle8 = RunLengthBitmap(8, 8, 8, 3);
  const struct {
    const char *name;
    QByteArray bytes;
    QRgb colour;
  } cases[] = {
      {"24_bits.bmp", Bitmap24(7, 5, 0xFF8040), qRgb(0xFF, 0x80, 0x40)},
      {"rle8.bmp", rle8, qRgb(3, 3, 3)},
      {"rle4.bmp", RunLengthBitmap(9, 5, 4, 3), qRgb(51, 51, 51)},
      {"rle8_without_end_codes.bmp", rle8.chopped(4), qRgb(3, 3, 3)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const IGPImage image = LoadImageFile(WriteFile(dir.file(c.name), c.bytes));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->RawFormat, TRawFormat::Bmp);
    for (int y = 0; y < image->Height(); ++y)
      for (int x = 0; x < image->Width(); ++x)
        ASSERT_EQ(image->ConstScanLine(y)[x], c.colour) << x << "," << y;
  }
}

// The reason given is the real one, not a consequence of it.
TEST(LoadImageFile, DamagedJpegsSayTheyAreDamaged) {
  TempDir dir;
  const QByteArray jpeg = ReadFile(SaveWithQt(BlockPattern(8, 8, 16), dir.file("good.jpg")));
  const struct {
    const char *name;
    QByteArray bytes;
    const char *reason;
  } cases[] = {
      {"first_30_bytes.jpg", jpeg.left(30), "damaged file"},
      {"cut_with_end_marker.jpg", jpeg.left(jpeg.size() * 6 / 10) + "\xFF\xD9", "Corrupt JPEG data"},
      {"cut.jpg", jpeg.left(jpeg.size() * 6 / 10), "Premature end of JPEG file"},
      {"too_many_scans.jpg", ManyScans(ReadFile(SaveProgressive(BlockPattern(4, 4, 8), dir.file("p.jpg"))), 600),
       "more than 500 scans"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    try {
      LoadImageFile(WriteFile(dir.file(c.name), c.bytes));
      ADD_FAILURE() << "loaded";
    } catch (const EGPError &e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

// Files that are no photo are refused by what they are, before anything is read.
TEST(LoadImageFile, HugeFilesAndNonFilesAreRefusedUnread) {
  TempDir dir;
  QFile huge(dir.file("huge.jpg"));
  ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
  huge.write("\xFF\xD8\xFF");
  ASSERT_TRUE(huge.resize(qint64(3) << 30)); // sparse: no disk is used
  huge.close();
  const QString fifo = dir.file("pipe.jpg");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    QString path;
    const char *reason;
  } cases[] = {{huge.fileName(), "too large"}, {fifo, "not a regular file"}, {dir.path(), "not a regular file"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    try {
      LoadImageFile(c.path);
      ADD_FAILURE() << "loaded";
    } catch (const EGPError &e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(LoadImageFile(dir.file("missing.jpg")), nullptr) << "a missing file is not an error";
}

// A rule that takes the photo to at most half its size lets the JPEG decoder scale by M/8: at
// the smallest M whose picture still covers the rule's size, turned upright, with the full
// decode's metadata and profile. Reduced further by a plain downscale, the full decode gives
// the same picture. A rule that keeps more than half decodes the photo whole.
TEST(LoadUprightImageFile, ShrinksAJpegToTheSmallestScaleCoveringTheRule) {
  TempDir dir;
  using K = TResizeRule::TKind;
  const struct {
    TResizeRule Rule;
    QSize Landscape; // the size given for the landscape photo; turned for the portrait ones
  } cases[] = {
      {{K::LongEdge, 80}, {80, 64}},     // 1/8 of 640 x 512
      {{K::Fit, 300, 100}, {160, 128}},  // 2/8: the box's height decides
      {{K::ShortEdge, 190}, {240, 192}}, // 3/8
      {{K::LongEdge, 300}, {320, 256}},  // 4/8
      {{K::LongEdge, 320}, {320, 256}},  // 4/8: exactly half
      {{K::LongEdge, 321}, {640, 512}},  // more than half: whole
  };
  const QString icc = WriteFile(dir.file("adobe.icc"), QColorSpace(QColorSpace::AdobeRgb).iccProfile());
  for (const int orientation : {1, 6, 8}) {
    const QString path = SaveWithQt(DetailedPicture(), dir.file(QStringLiteral("o%1.jpg").arg(orientation)), 92);
    WriteTags(path, {"-Orientation#=" + QString::number(orientation), "-Make=Maker", "-GPSLatitude=12.5",
                     "-GPSLatitudeRef=N", "-XMP:Title=Hello", "-IPTC:Keywords=coast", "-ICC_Profile<=" + icc});
    const IGPImage full = LoadUprightImageFile(path);
    ASSERT_TRUE(full);
    for (const auto &c : cases) {
      SCOPED_TRACE(QStringLiteral("orientation %1, rule edge %2").arg(orientation).arg(c.Rule.Width).toStdString());
      const IGPImage shrunk = LoadUprightImageFile(path, {}, c.Rule);
      ASSERT_TRUE(shrunk);
      const QSize expected = orientation == 1 ? c.Landscape : c.Landscape.transposed();
      ASSERT_EQ(shrunk->Pixels().size(), expected);
      const QSize target = ResizedSize(full->Pixels().size(), c.Rule);
      EXPECT_GE(expected.width(), target.width());
      EXPECT_GE(expected.height(), target.height());
      if (expected == full->Pixels().size()) {
        EXPECT_EQ(shrunk->Pixels(), full->Pixels());
      } else {
        const QImage reduced = full->Pixels().scaled(expected, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(MeanDifference(shrunk->Pixels(), reduced), 6.0) << "a shift by one pixel makes 16";
      }
      EXPECT_EQ(MetadataLines(*shrunk), MetadataLines(*full));
      EXPECT_EQ(uint8_t(shrunk->GetPropertyItem(0x0112)->Value[0]), 1);
      EXPECT_FALSE(shrunk->IccProfile.isEmpty());
    }
  }
}
