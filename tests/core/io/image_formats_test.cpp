#include "core/base/errors.h"
#include "core/config/folders.h"
#include "core/config/scan_folder.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"
#include "core/io/raw_decoder.h"
#include "core/io/thumbnail.h"
#include "core/raster/resize_rule.h"
#include "support/address_space.h"
#include "support/dng_fixture.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QBuffer>
#include <libheif/heif.h>
#include <QColorSpace>
#include <QPainter>
#include <QProcess>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

using namespace tessella;
using namespace testsupport;

namespace {

// A landscape JPEG stored on its side (orientation 6) with camera EXIF, location, authorship,
// XMP and a Display P3 profile.
QString CameraJpeg(const TempDir &dir, const QString &name = QStringLiteral("camera.jpg")) {
  const QString path = SaveWithQt(BlockPattern(4, 2, 16), dir.file(name));
  const QString icc = WriteFile(dir.file("p3.icc"), QColorSpace(QColorSpace::DisplayP3).iccProfile());
  WriteTags(path, {"-Make=Maker", "-Model=Model X", "-Orientation#=6", "-ISO=200", "-GPSLatitude=12.5",
                   "-GPSLatitudeRef=N", "-Artist=Ann Example", "-Copyright=(c) Ann Example",
                   "-XMP:Title=Hello", "-ICC_Profile<=" + icc});
  return path;
}

void RunTool(const QString &program, const QStringList &args) {
  QProcess process;
  process.start(program, args);
  ASSERT_TRUE(process.waitForFinished(120000)) << program.toStdString();
  ASSERT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
}

TSaveOption OverwritingOptions(const QString &saveAs, IGPImageFormat format) {
  TSaveOption options;
  options.SaveAs = saveAs;
  options.Format = format;
  options.Overwrite = true;
  options.Quality = 80;
  return options;
}

QString Save(const IGPImage &image, const QString &source, const TSaveOption &options) {
  TFlagOverwriteQuestion yes(true);
  TCollectedErrors errors;
  const TSaveOutcome out = SaveImage(image, source, options, yes, errors);
  EXPECT_EQ(out.Result, TSaveResult::Saved);
  return out.Path;
}

bool Has(const QStringList &tags, const QString &text) {
  return std::any_of(tags.begin(), tags.end(), [&](const QString &t) { return t.contains(text); });
}

const QStringList kChecked = {"-Make", "-Orientation#", "-GPSLatitude", "-Artist", "-Copyright", "-XMP:Title",
                              "-ICC_Profile:ProfileDescription"};

} // namespace

TEST(ImageFilter, TakesWholeExtensionsWithoutRegardToCase) {
  struct TCase {
    const char *Name;
    bool Taken;
  } const cases[] = {{"a.jpeg", true}, {"B.JPG", true}, {"c.tiff", true}, {"d.HEIC", true}, {"e.webp", true},
                     {"f.dng", true},  {"g.avif", true}, {"h.NEF", true},  {"i.jp", false},  {"j.p", false},
                     {"k.jpgx", false}, {"noext", false}, {"l.", false},   {"m.txt", false}};
  for (const TCase &c : cases)
    EXPECT_EQ(FilterTakes(QString::fromLatin1(c.Name), kImageFilter), c.Taken) << c.Name;
}

TEST(ImageFilter, AFolderOfTodaysFormatsIsListedWhole) {
  TempDir dir;
  const QStringList names = {"a.jpeg", "b.JPG", "c.tiff", "d.heic", "e.webp", "f.dng", "skip.txt", "skip.jp"};
  for (const QString &name : names)
    WriteFile(dir.file(name), "x");
  QStringList found;
  ScanFolder(dir.path(), kImageFilter, found, false);
  QStringList expected;
  for (const QString &name : names.mid(0, 6))
    expected << dir.file(name);
  EXPECT_EQ(found, expected);
}

// Files made by outside tools load with their metadata. WebP turns by its EXIF orientation;
// HEIF files turn by their own rotation boxes, and their EXIF orientation only describes the
// stored picture, so a file without boxes is shown as stored.
TEST(ReadFormats, FilesOfOtherToolsLoadWithMetadata) {
  TempDir dir;
  const QString jpeg = CameraJpeg(dir);
  RunTool("convert", {jpeg, dir.file("photo.webp")});
  RunTool("heif-enc", {"-q", "60", jpeg, "-o", dir.file("photo.heic")});
  RunTool("heif-enc", {"-A", "-q", "60", jpeg, "-o", dir.file("photo.avif")});
  const struct {
    const char *Name;
    QSize Size;
  } files[] = {{"photo.webp", {32, 64}}, {"photo.heic", {64, 32}}, {"photo.avif", {64, 32}}};
  for (const auto &[name, size] : files) {
    SCOPED_TRACE(name);
    const IGPImage image = LoadUprightImageFile(dir.file(name));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Pixels().size(), size);
    const TPropertyItem *make = image->GetPropertyItem(0x010F);
    ASSERT_NE(make, nullptr);
    EXPECT_TRUE(make->Value.startsWith("Maker"));
    const IGPImage planned = LoadImageMetadata(dir.file(name)); // as a batch names its outputs
    const TPropertyItem *plannedMake = planned ? planned->GetPropertyItem(0x010F) : nullptr;
    ASSERT_NE(plannedMake, nullptr) << "the metadata is read without the pixels too";
    EXPECT_TRUE(plannedMake->Value.startsWith("Maker"));
    const QImage thumbnail = LoadThumbnail(dir.file(name), 48); // as the file list shows it
    EXPECT_EQ(thumbnail.size(), size.scaled(48, 48, Qt::KeepAspectRatio));
    const TPropertyItem *orientation = image->GetPropertyItem(0x0112);
    ASSERT_NE(orientation, nullptr);
    EXPECT_EQ(uint8_t(orientation->Value[0]), 1);
    EXPECT_FALSE(image->IccProfile.isEmpty());
  }
}

namespace {

heif_image *ToHeifImage(const QImage &picture) {
  heif_image *image = nullptr;
  heif_image_create(picture.width(), picture.height(), heif_colorspace_RGB, heif_chroma_interleaved_RGB, &image);
  heif_image_add_plane(image, heif_channel_interleaved, picture.width(), picture.height(), 8);
  int stride = 0;
  uint8_t *rows = heif_image_get_plane(image, heif_channel_interleaved, &stride);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      uint8_t *out = rows + y * stride + x * 3;
      out[0] = uint8_t(qRed(p)), out[1] = uint8_t(qGreen(p)), out[2] = uint8_t(qBlue(p));
    }
  return image;
}

// An HEIC of the picture whose rotation box turns it as EXIF orientation `orientation` would,
// and whose EXIF also says so; written by libheif itself, as phones write theirs. A stored
// thumbnail is made of thumbnailSource when one is given, fitting into thumbnailSide.
QByteArray HeicWithRotationBox(const QImage &picture, heif_orientation orientation, const QImage &thumbnailSource = {},
                               int thumbnailSide = 32) {
  heif_context *context = heif_context_alloc();
  heif_encoder *encoder = nullptr;
  EXPECT_EQ(heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code, heif_error_Ok);
  heif_image *image = ToHeifImage(picture);
  heif_encoder_set_lossy_quality(encoder, 90);
  heif_encoding_options *options = heif_encoding_options_alloc();
  options->image_orientation = orientation;
  heif_image_handle *handle = nullptr;
  EXPECT_EQ(heif_context_encode_image(context, image, encoder, options, &handle).code, heif_error_Ok);
  if (!thumbnailSource.isNull()) {
    heif_image *thumbnail = ToHeifImage(thumbnailSource);
    EXPECT_EQ(heif_context_encode_thumbnail(context, thumbnail, handle, encoder, options, thumbnailSide, nullptr).code,
              heif_error_Ok);
    heif_image_release(thumbnail);
  }
  // A TIFF-style EXIF block holding only the orientation.
  const char exif[] = "II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\0\0\0\0\0\0\0\0";
  QByteArray block(exif, sizeof exif - 1);
  block[18] = char(orientation);
  heif_context_add_exif_metadata(context, handle, block.constData(), int(block.size()));
  QByteArray bytes;
  heif_writer writer{1, [](heif_context *, const void *data, size_t size, void *target) {
                       static_cast<QByteArray *>(target)->append(static_cast<const char *>(data), qsizetype(size));
                       return heif_error{heif_error_Ok, heif_suberror_Unspecified, ""};
                     }};
  heif_context_write(context, &writer, &bytes);
  heif_image_handle_release(handle);
  heif_encoding_options_free(options);
  heif_image_release(image);
  heif_encoder_release(encoder);
  heif_context_free(context);
  return bytes;
}

} // namespace

// A rotation box turns the picture once: its EXIF orientation, which says the same, is not
// applied again and reads 1 afterwards. The file list shows the stored thumbnail, turned too.
TEST(ReadFormats, HeifRotationBoxesTurnThePictureOnce) {
  QImage picture(64, 32, QImage::Format_RGB32);
  picture.fill(Qt::white);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x)
      picture.setPixel(x, y, qRgb(0, 0, 255)); // a blue band on the left
  TempDir dir;
  QImage red(64, 32, QImage::Format_RGB32);
  red.fill(QColor(220, 20, 20));
  const QByteArray heic = HeicWithRotationBox(picture, heif_orientation_rotate_90_cw, red);
  ASSERT_TRUE(heic.contains("irot") && heic.contains("Exif")) << "the fixture holds both";
  const QString path = WriteFile(dir.file("phone.heic"), heic);
  const IGPImage image = LoadUprightImageFile(path);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->Pixels().size(), QSize(32, 64));
  EXPECT_GT(image->Pixels().pixelColor(16, 4).blue() - image->Pixels().pixelColor(16, 4).red(), 150)
      << "turned clockwise, the left band is on top";
  EXPECT_GT(image->Pixels().pixelColor(16, 60).red(), 200);
  const TPropertyItem *orientation = image->GetPropertyItem(0x0112);
  ASSERT_NE(orientation, nullptr);
  EXPECT_EQ(uint8_t(orientation->Value[0]), 1);

  const QImage thumbnail = LoadThumbnail(path, 48);
  ASSERT_EQ(thumbnail.size(), QSize(24, 48));
  EXPECT_GT(thumbnail.pixelColor(12, 24).red() - thumbnail.pixelColor(12, 24).blue(), 100) << "the stored thumbnail";
}

// A rule that takes the picture to at most half its size may be served by a stored thumbnail
// that covers it: upright as the picture, with the picture's metadata, and showing the same
// as the picture reduced. A thumbnail smaller than the rule's size, or a rule keeping more than
// half, decodes the picture itself.
TEST(ReadFormats, HeifStoredThumbnailStandsInWhenItCoversTheRule) {
  QImage picture(128, 64, QImage::Format_RGB32);
  QPainter painter(&picture);
  painter.fillRect(0, 0, 64, 64, QColor(30, 60, 200));
  painter.fillRect(64, 0, 64, 64, QColor(240, 200, 40));
  painter.fillRect(32, 16, 64, 32, QColor(20, 160, 60));
  painter.end();
  using K = TResizeRule::TKind;
  const struct {
    int ThumbnailSide;
    TResizeRule Rule;
    QSize Size; // upright: the rotation box turns the picture a quarter
  } cases[] = {
      {64, {K::LongEdge, 64}, {32, 64}},   // the thumbnail, exactly the rule's size
      {64, {K::LongEdge, 40}, {32, 64}},   // the thumbnail, larger than the rule's size
      {64, {K::LongEdge, 65}, {64, 128}},  // more than half: the picture
      {32, {K::LongEdge, 64}, {64, 128}},  // the thumbnail does not cover: the picture
  };
  TempDir dir;
  for (const auto &c : cases) {
    SCOPED_TRACE(QStringLiteral("thumbnail %1, long edge %2").arg(c.ThumbnailSide).arg(c.Rule.Width).toStdString());
    const QString path = WriteFile(dir.file("phone.heic"),
                                   HeicWithRotationBox(picture, heif_orientation_rotate_90_cw, picture, c.ThumbnailSide));
    const IGPImage full = LoadUprightImageFile(path);
    const IGPImage shrunk = LoadUprightImageFile(path, {}, c.Rule);
    ASSERT_TRUE(full && shrunk);
    ASSERT_EQ(shrunk->Pixels().size(), c.Size);
    EXPECT_LT(MeanDifference(shrunk->Pixels(), full->Pixels().scaled(c.Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)), 8.0);
    EXPECT_EQ(shrunk->PropertyItems.size(), full->PropertyItems.size());
    EXPECT_EQ(uint8_t(shrunk->GetPropertyItem(0x0112)->Value[0]), 1);
    EXPECT_EQ(shrunk->IccProfile, full->IccProfile);
  }
}

TEST(ReadFormats, SixteenBitMultiPageTiffGivesItsFirstPage) {
  TempDir dir;
  const QString red = SaveWithQt(QImage(8, 6, QImage::Format_RGB32), dir.file("first.png"));
  QImage first(8, 6, QImage::Format_RGB32);
  first.fill(Qt::red);
  first.save(red);
  QImage second(4, 4, QImage::Format_RGB32);
  second.fill(Qt::blue);
  second.save(dir.file("second.png"));
  RunTool("convert", {red, dir.file("second.png"), "-depth", "16", dir.file("pages.tif")});
  ASSERT_TRUE(ExifTool({"-BitsPerSample", dir.file("pages.tif")}).contains("16"));
  const IGPImage image = LoadImageFile(dir.file("pages.tif"));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Pixels().size(), QSize(8, 6));
  EXPECT_TRUE(NearColor(image->Pixels().pixelColor(3, 3), Qt::red, 4));
}

TEST(ReadFormats, RawFilesAreDevelopedUpright) {
  TempDir dir;
  const QColor grey(128, 128, 128);
  WriteFile(dir.file("flat.dng"), MosaicDng(64, 32, grey, 1));
  WriteFile(dir.file("side.dng"), MosaicDng(64, 32, grey, 6));
  const IGPImage flat = LoadUprightImageFile(dir.file("flat.dng"));
  ASSERT_TRUE(flat);
  EXPECT_EQ(flat->Pixels().size(), QSize(64, 32));
  const QColor centre = flat->Pixels().pixelColor(32, 16);
  EXPECT_LT(std::abs(centre.red() - centre.blue()), 24) << "a neutral grey stays neutral";
  const TPropertyItem *model = flat->GetPropertyItem(0x0110);
  ASSERT_NE(model, nullptr);
  EXPECT_TRUE(model->Value.startsWith("Test Camera"));
  const IGPImage side = LoadUprightImageFile(dir.file("side.dng"));
  ASSERT_TRUE(side);
  EXPECT_EQ(side->Pixels().size(), QSize(32, 64));
  EXPECT_EQ(uint8_t(side->GetPropertyItem(0x0112)->Value[0]), 1);
}

// With the preview preferred, a full-size embedded preview is taken as it is (and turned by the
// file's orientation); a smaller one is not, and the mosaic is developed instead. A small view
// (the file list's thumbnail) takes a preview of any size.
TEST(ReadFormats, RawPreviewIsTakenAsChosen) {
  const auto jpegOf = [](int width, int height) {
    QImage red(width, height, QImage::Format_RGB32);
    red.fill(QColor(220, 20, 20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(red.save(&buffer, "JPEG", 95));
    return bytes;
  };
  const QColor grey(128, 128, 128);
  using K = TResizeRule::TKind;
  const TResizeRule none, half{K::LongEdge, 32}, quarter{K::LongEdge, 16}, mild{K::LongEdge, 33};
  const struct {
    const char *Name;
    QByteArray Dng;
    TRawDecode Mode;
    TResizeRule ShrinkFor;
    QSize Size;
    bool Red;
  } cases[] = {
      {"full preview", MosaicDng(64, 32, grey, 1, jpegOf(64, 32)), TRawDecode::PreferPreview, none, {64, 32}, true},
      {"full preview, turned", MosaicDng(64, 32, grey, 6, jpegOf(64, 32)), TRawDecode::PreferPreview, none, {32, 64}, true},
      {"small preview", MosaicDng(64, 32, grey, 1, jpegOf(32, 16)), TRawDecode::PreferPreview, none, {64, 32}, false},
      {"developed", MosaicDng(64, 32, grey, 1, jpegOf(64, 32)), TRawDecode::Demosaic, none, {64, 32}, false},
      {"small preview, small view", MosaicDng(64, 32, grey, 6, jpegOf(32, 16)), TRawDecode::AnyPreview, none, {16, 32}, true},
      {"no preview, small view", MosaicDng(64, 32, grey, 1), TRawDecode::AnyPreview, none, {64, 32}, false},
      // Wanted at most half as large: a preview that covers the size, or the mosaic at half size.
      {"half preview covers half", MosaicDng(64, 32, grey, 1, jpegOf(32, 16)), TRawDecode::PreferPreview, half, {32, 16}, true},
      {"half preview covers half, turned", MosaicDng(64, 32, grey, 6, jpegOf(32, 16)), TRawDecode::PreferPreview, half, {16, 32}, true},
      {"full preview scaled to a quarter", MosaicDng(64, 32, grey, 1, jpegOf(64, 32)), TRawDecode::PreferPreview, quarter, {16, 8}, true},
      {"preview too small for half", MosaicDng(64, 32, grey, 1, jpegOf(16, 8)), TRawDecode::PreferPreview, half, {32, 16}, false},
      {"preview cropped to a square", MosaicDng(64, 32, grey, 1, jpegOf(32, 32)), TRawDecode::PreferPreview, half, {32, 16}, false},
      {"developed at half size", MosaicDng(64, 32, grey, 1, jpegOf(64, 32)), TRawDecode::Demosaic, half, {32, 16}, false},
      {"developed at half size, turned", MosaicDng(64, 32, grey, 6), TRawDecode::Demosaic, quarter, {16, 32}, false},
      {"more than half: developed whole", MosaicDng(64, 32, grey, 1), TRawDecode::Demosaic, mild, {64, 32}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const IGPImage image = DecodeRaw(c.Dng, QStringLiteral("camera.dng"), c.Mode, c.ShrinkFor);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Pixels().size(), c.Size);
    const QColor centre = image->Pixels().pixelColor(image->Pixels().width() / 2, image->Pixels().height() / 2);
    EXPECT_EQ(centre.red() - centre.blue() > 100, c.Red) << centre.name().toStdString();
    if (!c.Red) { // developed, at any size: the same neutral grey
      EXPECT_TRUE(NearColor(centre, DecodeRaw(c.Dng, QStringLiteral("camera.dng"))->Pixels().pixelColor(8, 8), 6))
          << centre.name().toStdString();
    }
    ASSERT_NE(image->GetPropertyItem(0x0110), nullptr) << "the camera's metadata";
    EXPECT_EQ(uint8_t(image->GetPropertyItem(0x0112)->Value[0]), 1);
  }
  TempDir dir;
  const QString listed = WriteFile(dir.file("listed.dng"), MosaicDng(64, 32, grey, 6, jpegOf(32, 16)));
  const QImage thumbnail = LoadThumbnail(listed, 48);
  ASSERT_EQ(thumbnail.size(), QSize(24, 48)) << "the file list shows the preview, upright";
  EXPECT_GT(thumbnail.pixelColor(12, 24).red() - thumbnail.pixelColor(12, 24).blue(), 100);
}

// Each new format: cut short, or with its body overwritten, it is refused with an error that
// names the file, and nothing is written.
TEST(ReadFormats, DamagedFilesAreRefusedWithAClearError) {
  TempDir dir;
  const IGPImage photo = LoadUprightImageFile(CameraJpeg(dir));
  const QString source = dir.file("camera.jpg");
  QList<QPair<QString, QByteArray>> damaged;
  for (IGPImageFormat format : {&kWebpFormat, &kAvifFormat, &kTiffFormat}) {
    const QByteArray good = ReadFile(Save(photo->Clone(), source, OverwritingOptions(dir.file("good"), format)));
    damaged.append({QStringLiteral("cut%1").arg(format->Extension), good.left(good.size() / 2)});
    QByteArray scrambled = good;
    for (qsizetype i = 64; i < scrambled.size(); ++i)
      scrambled[i] = char(i * 7);
    damaged.append({QStringLiteral("scrambled%1").arg(format->Extension), scrambled});
  }
  const QByteArray dng = MosaicDng(16, 16, Qt::gray);
  damaged.append({QStringLiteral("cut.dng"), dng.left(200)});
  damaged.append({QStringLiteral("header.heic"), QByteArray("\0\0\0\x18" "ftypheic\0\0\0\0mif1heic", 24)});
  // Found by fuzzing, damaged in their metadata: boxes that kept the metadata library's video
  // reader busy for minutes, and offsets that overflow its arithmetic.
  const QByteArray looping = ReadFile(TestDataDir() + "/formats/looping-boxes.avif");
  damaged.append({QStringLiteral("meta-looping.avif"), looping});
  damaged.append({QStringLiteral("meta-looping.dng"), looping});
  damaged.append({QStringLiteral("meta-overflow.raf"), ReadFile(TestDataDir() + "/formats/overflowing-offsets.raf")});
  for (const auto &[name, bytes] : damaged) {
    SCOPED_TRACE(name.toStdString());
    const QString path = WriteFile(dir.file(name), bytes);
    // The metadata read before decoding may pass a file whose pixels are damaged, not these.
    std::vector<std::function<IGPImage(const QString &)>> loads = {[](const QString &p) { return LoadUprightImageFile(p); }};
    if (name.startsWith("meta-"))
      loads.push_back(LoadImageMetadata);
    for (const auto &load : loads) {
      try {
        const IGPImage image = load(path);
        ADD_FAILURE() << "loaded a damaged file";
      } catch (const ETessellaError &error) {
        EXPECT_TRUE(QString::fromStdString(error.what()).contains(path)) << error.what();
      }
    }
  }
}

namespace {

// Loads the file and makes its thumbnail in a process with only a little address space left, and
// prints what came of the loading.
[[noreturn]] void LoadWithLittleRoom(const QString &path) {
  LimitAddressSpaceToRoom(int64_t(192) << 20);
  LoadThumbnail(path, 48);
  try {
    LoadImageFile(path);
    std::fprintf(stderr, "loaded\n");
  } catch (const EGPError &e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  std::exit(0);
}

} // namespace

// Found by fuzzing: a HEIF grid whose own data declares an output far larger than its size
// property says. libheif allocates that output before it decodes a tile, so the size is checked
// first: loading the file, and making its thumbnail, fit in a little room.
TEST(ReadFormats, AHeifGridIsCheckedAtTheSizeItsDataDeclares) {
  TempDir dir;
  const QByteArray grid = ReadFile(TestDataDir() + "/formats/grid-8x8.heic"); // one 64 x 64 tile, 8 x 8 shown
  const IGPImage good = LoadImageFile(WriteFile(dir.file("grid.heic"), grid));
  ASSERT_TRUE(good);
  EXPECT_EQ(good->Pixels().size(), QSize(8, 8));
  QByteArray huge = grid;
  huge.replace(QByteArray("idat\0\0\0\0\0\x08\0\x08", 12), QByteArray("idat\0\0\0\0\x6a\x70\x67\x08", 12));
  ASSERT_NE(huge, grid);
  const QString path = WriteFile(dir.file("huge_grid.heic"), huge);
  EXPECT_EXIT(LoadWithLittleRoom(path), testing::ExitedWithCode(0),
              "huge_grid.heic\": image size 27248 x 26376 is too large \\(at most 268435456 pixels");
}

// Every format that holds metadata carries EXIF, XMP and the profile, with the orientation reset.
TEST(WriteFormats, RoundTripsCarryMetadataReadBackByExiftool) {
  TempDir dir;
  const QString source = CameraJpeg(dir);
  const QImage expected = LoadUprightImageFile(source)->Pixels();
  for (IGPImageFormat format : kOutputFormats) {
    if (!CanWriteFormat(format) || !format->HoldsMetadata)
      continue;
    SCOPED_TRACE(format->CliName);
    const QString path = Save(LoadUprightImageFile(source), source, OverwritingOptions(dir.file(format->CliName), format));
    EXPECT_TRUE(path.endsWith(QLatin1String(format->Extension)));
    const QStringList tags = ReadTags(path, kChecked);
    EXPECT_TRUE(Has(tags, "Maker")) << tags.join('\n').toStdString();
    EXPECT_TRUE(Has(tags, "Orientation                     : 1")) << tags.join('\n').toStdString();
    EXPECT_TRUE(Has(tags, "Hello")) << tags.join('\n').toStdString();
    EXPECT_TRUE(Has(tags, "Display P3")) << tags.join('\n').toStdString();
    const IGPImage back = LoadUprightImageFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Pixels().size(), QSize(32, 64));
    EXPECT_TRUE(NearColor(back->Pixels().pixelColor(8, 8), expected.pixelColor(8, 8)));
  }
}

// A PNG's EXIF (its eXIf chunk) and XMP (an iTXt chunk) are read as a JPEG's are, its
// orientation included, and a PNG written keeps them in those standard chunks.
TEST(ReadFormats, PngExifAndXmpAreReadAndWrittenBack) {
  TempDir dir;
  const QString png = SaveWithQt(BlockPattern(4, 2, 16), dir.file("tagged.png"));
  WriteTags(png, {"-EXIF:Make=Png Maker", "-EXIF:Copyright=(c) Png Ann", "-EXIF:Orientation#=6",
                  "-XMP-dc:Rights=XMP rights of Ann"});
  for (const IGPImage &read : {LoadImageFile(png), LoadImageMetadata(png)}) {
    ASSERT_TRUE(read);
    ASSERT_NE(read->GetPropertyItem(0x010F), nullptr);
    EXPECT_EQ(read->GetPropertyItem(0x010F)->Value, QByteArray("Png Maker", 10));
    EXPECT_TRUE(read->XmpPacket.contains("XMP rights of Ann"));
  }
  const IGPImage upright = LoadUprightImageFile(png);
  EXPECT_EQ(upright->Pixels().size(), QSize(32, 64)) << "turned by its EXIF orientation";

  for (IGPImageFormat format : {&kPngFormat, &kJpegFormat}) {
    SCOPED_TRACE(format->CliName);
    const QString path = Save(upright, png, OverwritingOptions(dir.file(QStringLiteral("out_%1").arg(format->CliName)), format));
    const QStringList tags = ReadTags(path, {"-EXIF:Make", "-EXIF:Copyright", "-EXIF:Orientation#", "-XMP-dc:Rights"});
    for (const char *text : {"Png Maker", "(c) Png Ann", "XMP rights of Ann", "Orientation                     : 1"})
      EXPECT_TRUE(Has(tags, text)) << text << " in\n" << tags.join('\n').toStdString();
  }
  const QByteArray written = ReadFile(dir.file("out_png.png"));
  EXPECT_TRUE(written.contains("eXIf"));
  EXPECT_FALSE(written.contains("Raw profile type exif")) << "EXIF goes into the standard chunk only";
}

TEST(WriteFormats, LosslessWebpKeepsEveryPixel) {
  TempDir dir;
  auto image = std::make_shared<TGPImage>(BlockPattern(5, 3, 7).convertToFormat(QImage::Format_ARGB32));
  const QString path = Save(image, "source", OverwritingOptions(dir.file("exact"), &kWebpLosslessFormat));
  EXPECT_EQ(LoadImageFile(path)->Pixels(), image->Pixels());
}

// What the user keeps: "Remove EXIF" keeps the colour profile; location and authorship choices.
TEST(MetadataChoice, StripsWhatTheUserChoseAndKeepsTheProfile) {
  TempDir dir;
  const QString source = CameraJpeg(dir);
  struct TCase {
    const char *Name;
    bool KeepExif, StripGps, KeepCopyright;
    QStringList Present, Absent;
  } const cases[] = {
      {"remove-exif", false, false, false, {"Display P3"}, {"Maker", "GPS", "Ann Example", "Hello"}},
      {"gps-only", true, true, false, {"Display P3", "Maker", "Ann Example", "Hello"}, {"GPS"}},
      {"keep-copyright", false, false, true, {"Display P3", "(c) Ann Example", "Artist"}, {"Maker", "GPS", "Hello"}},
  };
  for (IGPImageFormat format : {&kJpegFormat, &kWebpFormat, &kPngFormat})
    for (const TCase &c : cases) {
      SCOPED_TRACE(std::string(c.Name) + format->Extension);
      TSaveOption options = OverwritingOptions(dir.file(QStringLiteral("%1-%2").arg(c.Name, format->CliName)), format);
      options.KeepExif = c.KeepExif;
      options.StripGps = c.StripGps;
      options.KeepCopyright = c.KeepCopyright;
      const QStringList tags = ReadTags(Save(LoadUprightImageFile(source), source, options),
                                        {"-Make", "-GPS:all", "-Artist", "-Copyright", "-XMP:Title",
                                         "-ICC_Profile:ProfileDescription"});
      for (const QString &present : c.Present)
        EXPECT_TRUE(Has(tags, present)) << present.toStdString() << "\n" << tags.join('\n').toStdString();
      for (const QString &absent : c.Absent)
        EXPECT_FALSE(Has(tags, absent)) << absent.toStdString() << "\n" << tags.join('\n').toStdString();
    }
}

TEST(TargetSize, TheFileFitsOrTheFailureIsReported) {
  TempDir dir;
  QImage noisy(320, 240, QImage::Format_ARGB32);
  for (int y = 0; y < noisy.height(); ++y)
    for (int x = 0; x < noisy.width(); ++x)
      noisy.setPixel(x, y, 0xFF000000u | uint32_t((x * 7919 + y * 104729) * 2654435761u >> 8));
  const auto image = std::make_shared<TGPImage>(noisy);
  for (IGPImageFormat format : {&kJpegFormat, &kWebpFormat, &kAvifFormat}) {
    SCOPED_TRACE(format->CliName);
    TSaveOption options = OverwritingOptions({}, format);
    options.Quality = 95;
    const qsizetype full = EncodeOutput(image->Clone(), options).size();
    options.MaxBytes = full / 2;
    const QByteArray fitted = EncodeOutput(image->Clone(), options);
    EXPECT_LE(fitted.size(), options.MaxBytes);
    EXPECT_GT(fitted.size(), options.MaxBytes / 4) << "not needlessly small";
    options.MaxBytes = 200;
    EXPECT_THROW(EncodeOutput(image->Clone(), options), ETessellaError);
  }
}

// Opaque photos are written as RGB, pictures with transparency as RGBA; the pixels read back.
TEST(WriteFormats, PngKeepsAlphaOnlyWhereThePictureHasIt) {
  QImage translucent = BlockPattern(3, 3, 5).convertToFormat(QImage::Format_ARGB32);
  translucent.setPixel(1, 1, 0x80112233u);
  const QImage opaque = BlockPattern(3, 3, 5).convertToFormat(QImage::Format_ARGB32);
  const struct {
    QImage Pixels;
    char ColourType; // the header's colour type: 2 RGB, 6 RGBA
  } cases[] = {{opaque, 2}, {translucent, 6}};
  for (const auto &c : cases) {
    const QByteArray png = EncodeOutput(std::make_shared<TGPImage>(c.Pixels), OverwritingOptions({}, &kPngFormat));
    EXPECT_EQ(png.at(25), c.ColourType);
    EXPECT_EQ(LoadImageStream(png)->Pixels(), c.Pixels);
  }
}
