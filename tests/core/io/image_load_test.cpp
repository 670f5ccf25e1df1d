#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QFile>
#include <QImageWriter>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tessella;
using namespace testsupport;

namespace {

// An uncompressed 32-bit bitmap file whose fourth byte per pixel is given; rows bottom first
// unless topDown.
QByteArray Bitmap32(int w, int h, const std::vector<uint32_t> &argbTopFirst, bool topDown) {
  const int pixelBytes = w * h * 4;
  QByteArray bytes(54 + pixelBytes, '\0');
  auto put32 = [&](int at, uint32_t v) { qToLittleEndian(v, bytes.data() + at); };
  auto put16 = [&](int at, uint16_t v) { qToLittleEndian(v, bytes.data() + at); };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, uint32_t(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  put32(22, uint32_t(topDown ? -h : h));
  put16(26, 1);
  put16(28, 32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      put32(54 + ((topDown ? y : h - 1 - y) * w + x) * 4, argbTopFirst[size_t(y * w + x)]);
  return bytes;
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
    EXPECT_EQ(image->Pixels.format(), QImage::Format_ARGB32);
    ASSERT_EQ(image->Pixels.size(), pattern.size());
    for (int i = 0; i < 6; ++i)
      EXPECT_TRUE(NearColor(image->Pixels.pixelColor(i % 3 * 16 + 8, i / 3 * 16 + 8), BlockColor(i)));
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

TEST(LoadImageFile, BadFilesRaiseAnErrorNamingTheFile) {
  TempDir dir;
  const QByteArray jpeg = ReadFile(SaveWithQt(BlockPattern(8, 8, 16), dir.file("good.jpg")));
  const QByteArray png = ReadFile(SaveWithQt(BlockPattern(8, 8, 16), dir.file("good.png")));
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"zero_bytes.jpg", {}},
      {"not_an_image.jpg", "hello, world"},
      {"truncated.jpg", jpeg.left(jpeg.size() * 6 / 10)},
      {"truncated_header.jpg", jpeg.left(40)},
      {"truncated_with_end_marker.jpg", jpeg.left(jpeg.size() * 6 / 10) + "\xFF\xD9"},
      {"small_but_declares_16000.jpg", WithJpegSize(jpeg, 16000, 16000)},
      {"truncated.png", png.left(png.size() / 2)},
      {"chunk_longer_than_file.png", png.left(png.size() - 12) + QByteArray("\x7f\xff\xff\xf0tEXtabc", 11)},
      {"absurd_size.jpg", WithJpegSize(jpeg, 20000, 20000)},
      {"absurd_width.bmp", Bitmap32(70000, 1, std::vector<uint32_t>(70000), false)},
      {"truncated.bmp", Bitmap32(4, 4, std::vector<uint32_t>(16), false).left(80)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = WriteFile(dir.file(c.name), c.bytes);
    try {
      LoadImageFile(path);
      ADD_FAILURE() << "loaded";
    } catch (const EGPError &e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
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
