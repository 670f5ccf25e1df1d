#include "core/base/errors.h"
#include "core/io/image_format.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QProcess>
#include <QtEndian>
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

// A bare greyscale file declaring the given size, with 16 bytes of pixels.
QByteArray DeclaredGreyTiff(uint32_t width, uint32_t height) {
  const struct {
    uint16_t Tag, Type;
    uint32_t Value;
  } entries[] = {{256, 4, width}, {257, 4, height}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
                 {273, 4, 8 + 2 + 9 * 12 + 4}, {277, 3, 1}, {278, 4, height}, {279, 4, 16}};
  QByteArray bytes("II*\0\x08\0\0\0", 8);
  const auto append16 = [&](uint16_t v) { bytes.append(reinterpret_cast<const char *>(&v), 2); };
  const auto append32 = [&](uint32_t v) { bytes.append(reinterpret_cast<const char *>(&v), 4); };
  append16(9);
  for (const auto &e : entries) {
    append16(e.Tag);
    append16(e.Type);
    append32(1);
    if (e.Type == 3) {
      append16(uint16_t(e.Value));
      append16(0);
    } else {
      append32(e.Value);
    }
  }
  append32(0);
  return bytes + QByteArray(16, '\x40');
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
    ExpectSamePixels(image->Pixels, QImage(png).convertToFormat(QImage::Format_ARGB32), 2);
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
  EXPECT_EQ(small->Pixels.pixel(3, 3), qRgb(0x40, 0x40, 0x40));
  // Cut inside its uncompressed strip, it is damaged: nothing past the end is read.
  const QString cut = WriteFile(dir.file("cut.tif"), DeclaredGreyTiff(4, 4).chopped(4));
  try {
    LoadImageFile(cut);
    ADD_FAILURE() << "loaded";
  } catch (const EGPError &e) {
    EXPECT_NE(std::string(e.what()).find("damaged"), std::string::npos) << e.what();
  }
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
    EXPECT_EQ(LoadImageFile(path)->Pixels, expected);
    const QString png = dir.file(QStringLiteral("%1.png").arg(c.Name));
    Convert({path, png});
    ExpectSamePixels(QImage(png).convertToFormat(QImage::Format_ARGB32), expected, 0);
  }
}
