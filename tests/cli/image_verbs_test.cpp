/*
 * Drives the exif, convert and batch verbs through RunCli on fixtures built in a temporary folder.
 * Each test checks the exit code, stdout and stderr, and then reads back the written images and
 * their tags. Failures on a file exit with 1, while bad options and usage errors exit with 2. Text
 * taken from files, whether tag values or file names, must reach the terminal with its control
 * characters escaped.
 */
#include "support/dng_fixture.h"
#include "support/image_fixtures.h"
#include "support/test_support.h"
#include "support/tiff_fixture.h"

#include <QFileInfo>
#include <QColorSpace>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(CliExif, PrintsOneSortedLinePerTagWithItsName) {
  TempDir dir;
  const QString path = SaveWithQt(BlockPattern(2, 2, 8), dir.file("tagged.jpg"));
  WriteTags(path, {"-Make=Maker", "-FNumber=2.8", "-ExposureTime=1/250", "-ISO=200", "-GPSLatitudeRef=N"});
  const CliResult r = RunCli({"exif", path});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
  // Each line is the numeric tag, its name and its value, separated by tabs. The ISO option comes
  // back under the name ISOSpeedRatings.
  for (const char *line : {"1\tGPSLatitudeRef\tN", "271\tMake\tMaker", "33434\tExposureTime\t1/250",
                           "33437\tFNumber\t2.8", "34855\tISOSpeedRatings\t200"})
    EXPECT_TRUE(lines.contains(line)) << line;
  // The lines are ordered by tag number compared as integers, e.g. 1, 271, 33434, not as text.
  QList<uint> tags;
  for (const QString &line : lines)
    tags << line.section('\t', 0, 0).toUInt();
  EXPECT_TRUE(std::is_sorted(tags.begin(), tags.end()));

  const CliResult json = RunCli({"exif", "--json", path});
  ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
  const QJsonArray array = QJsonDocument::fromJson(json.out.toUtf8()).array();
  // The JSON form holds one object for each text line, with the tag kept as a number.
  EXPECT_EQ(array.size(), lines.size());
  EXPECT_TRUE(array.contains(QJsonObject{{"tag", 33434}, {"name", "ExposureTime"}, {"value", "1/250"}}))
      << json.out.toStdString();
}

// Camera fields are outside text: a terminal must never act on what they hold.
TEST(CliExif, ControlCharactersAndEscapeSequencesArePrintedEscaped) {
  TempDir dir;
  const QString path = SaveWithQt(BlockPattern(2, 2, 8), dir.file("hostile.jpg"));
  // The Model value mixes escape sequences, a bell, a tab, a backslash and a right-to-left
  // override, and Make holds a newline.
  WriteTags(path, {QString::fromUtf8("-Model=\x1B]0;title\x07\x1B[31mred\tx\\y\u202Eevil"), "-Make=a\nb"});
  const CliResult r = RunCli({"exif", path});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(lines.contains("272\tModel\t\\x1B]0;title\\x07\\x1B[31mred\\tx\\\\y\\u{202E}evil")) << r.out.toStdString();
  EXPECT_TRUE(lines.contains("271\tMake\ta\\nb")) << r.out.toStdString();
  EXPECT_FALSE(r.out.contains(QChar(0x1B)) || r.out.contains(QChar(0x07)) || r.out.contains(QChar(0x202E)));
}

TEST(CliConvert, TurnsUprightAndWritesWithTheOptions) {
  TempDir dir;
  // A 3 x 2 grid of 16-pixel blocks gives 48 x 32. Orientation 6 turns it upright to 32 x 48.
  const QString in = SaveWithQt(BlockPattern(3, 2, 16), dir.file("orient6.jpg"));
  WriteTags(in, {"-Orientation#=6", "-Model=Model X"});
  // --format png swaps the extension, so upright.jpg becomes upright.png. The missing out folder
  // is created, and the written path is printed.
  const CliResult png = RunCli({"convert", in, dir.file("out/upright.jpg"), "--format", "png"});
  ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
  EXPECT_EQ(png.out.trimmed(), dir.file("out/upright.png"));
  EXPECT_EQ(QImage(dir.file("out/upright.png")).size(), QSize(32, 48));

  const CliResult kept = RunCli({"convert", in, dir.file("kept.jpg"), "--quality", "80"});
  ASSERT_EQ(kept.exitCode, 0) << kept.err.toStdString();
  // Once the pixels have been turned upright, Orientation is reset to normal, while the other tags
  // are carried over.
  EXPECT_EQ(ReadTags(dir.file("kept.jpg"), {"-Orientation", "-Model"}),
            QStringList({"[IFD0]          Orientation                     : Horizontal (normal)",
                         "[IFD0]          Model                           : Model X"}));
  const CliResult stripped = RunCli({"convert", in, dir.file("stripped.jpg"), "--strip-exif"});
  ASSERT_EQ(stripped.exitCode, 0) << stripped.err.toStdString();
  EXPECT_TRUE(ReadTags(dir.file("stripped.jpg"), {"-EXIF:all", "-XMP:all"}).isEmpty());
}

TEST(CliConvert, NewFormatsWithATargetSizeAndTheMetadataChosen) {
  TempDir dir;
  // Each pixel gets a hashed value, so the image compresses poorly and the size limit can only be
  // met by lowering the quality.
  QImage noisy(256, 192, QImage::Format_RGB32);
  for (int y = 0; y < noisy.height(); ++y)
    for (int x = 0; x < noisy.width(); ++x)
      noisy.setPixel(x, y, 0xFF000000u | ((uint32_t(x) * 2654435761u) ^ (uint32_t(y) * 40503u)));
  const QString in = SaveWithQt(noisy, dir.file("noisy.jpg"));
  WriteTags(in, {"-GPSLatitude=12.5", "-GPSLatitudeRef=N", "-Copyright=Ann", "-Model=Model X"});
  const CliResult r = RunCli({"convert", in, dir.file("small.jpg"), "--format", "webp", "--quality", "100",
                              "--max-size", "8k", "--strip-exif", "--keep-copyright", "--strip-gps"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.out.trimmed(), dir.file("small.webp"));
  // An 8k limit is checked as at most 8000 bytes.
  EXPECT_LE(QFileInfo(dir.file("small.webp")).size(), 8000);
  EXPECT_EQ(ReadTags(dir.file("small.webp"), {"-GPS:all", "-Model", "-Copyright"}),
            QStringList({"[IFD0]          Copyright                       : Ann"}));
}

TEST(CliConvert, ToSrgbConvertsAWideGamutPhotoForTheWeb) {
  TempDir dir;
  // A Display P3 photo: an orange whose numbers differ in sRGB.
  QImage orange(64, 48, QImage::Format_RGB32);
  orange.fill(qRgb(200, 100, 50));
  orange.setColorSpace(QColorSpace::DisplayP3);
  const QString in = dir.file("wide.jpg");
  ASSERT_TRUE(orange.save(in, "JPEG", 95));
  // The expected pixels come from Qt's own conversion of the decoded file, so JPEG rounding
  // affects both sides equally.
  QImage expected(in);
  ASSERT_EQ(expected.colorSpace().primaries(), QColorSpace::Primaries::DciP3D65);
  expected.convertToColorSpace(QColorSpace::SRgb);

  const CliResult r = RunCli({"convert", in, dir.file("web.png"), "--format", "png", "--to-srgb"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QImage web(dir.file("web.png"));
  ASSERT_FALSE(web.isNull());
  EXPECT_EQ(web.colorSpace().primaries(), QColorSpace::Primaries::SRgb);
  const QRgb got = web.pixel(32, 24), want = expected.pixel(32, 24);
  // The summed channel differences may be at most 6, which allows for conversion and rounding.
  EXPECT_LE(std::abs(qRed(got) - qRed(want)) + std::abs(qGreen(got) - qGreen(want)) + std::abs(qBlue(got) - qBlue(want)), 6)
      << std::hex << got << " " << want;
  // Lying close to the untouched 200, 100, 50 would mean the P3 values were copied over as if they
  // were sRGB.
  EXPECT_GT(std::abs(qRed(got) - 200) + std::abs(qGreen(got) - 100) + std::abs(qBlue(got) - 50), 10)
      << "the colours were not converted";
}

TEST(CliConvert, FailuresAndRefusals) {
  TempDir dir;
  const QString good = SaveWithQt(BlockPattern(8, 8, 16), dir.file("good.jpg"));
  const QByteArray jpeg = ReadFile(good);
  const QString truncated = WriteFile(dir.file("truncated.jpg"), jpeg.left(jpeg.size() / 2));
  const QString existing = WriteFile(dir.file("existing.jpg"), "keep me");
  // mustNotExist ensures that a failed or refused run leaves no output file behind. It is left
  // empty where no output path is given, or where the file must survive.
  const struct {
    QStringList args;
    int exitCode;
    QString inStderr;
    QString mustNotExist;
  } cases[] = {
      {{"convert", truncated, dir.file("from_truncated.jpg")}, 1, "truncated.jpg", dir.file("from_truncated.jpg")},
      {{"convert", dir.file("missing.jpg"), dir.file("x.jpg")}, 1, "missing.jpg", dir.file("x.jpg")},
      {{"convert", good, dir.file("a?b.jpg")}, 1, "File rename rule ERROR. Has INVALID char(s) in rule!", dir.file("a?b.jpg")},
      {{"convert", good, existing}, 1, "not overwritten", {}},
      {{"convert", good, dir.file("q.jpg"), "--quality", "0"}, 2, "--quality", dir.file("q.jpg")},
      {{"convert", good, dir.file("f.jpg"), "--format", "gif"}, 2, "--format", dir.file("f.jpg")},
      {{"convert", good}, 2, "usage", {}},
      {{"convert", good, dir.file("m.webp"), "--format", "webp", "--max-size", "lots"}, 2, "--max-size", dir.file("m.webp")},
      {{"convert", good, dir.file("tiny.webp"), "--format", "webp", "--max-size", "100"}, 1, "lowest quality", dir.file("tiny.webp")},
      {{"exif", truncated}, 1, "truncated.jpg", {}},
      {{"exif", dir.file("missing.jpg")}, 1, "missing.jpg", {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_TRUE(r.err.contains(c.inStderr)) << r.err.toStdString();
    // Only one stderr line may start with the program's name, while any other lines Qt prints are
    // left alone.
    if (c.exitCode != 0) { // one line of our own (Qt may add notes about the environment)
      const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
      EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith("tessella-cli"); }), 1)
          << r.err.toStdString();
    }
    if (!c.mustNotExist.isEmpty()) {
      EXPECT_FALSE(QFile::exists(c.mustNotExist));
    }
  }
  // Without --overwrite the existing file is refused, and its bytes stay as they were.
  EXPECT_EQ(ReadFile(existing), "keep me");
}

// What the decoding libraries say about a file reaches the terminal once, inside the error that
// names the file, and nothing of a file that loads: no line of libtiff's, LibRaw's or libpng's.
TEST(CliConvert, LibraryMessagesComeOnceInTheErrorNamingTheFile) {
  TempDir dir;
  QByteArray zeroWidth = ReadFile(SaveWithQt(BlockPattern(2, 2, 4), dir.file("good.png")));
  // In a PNG, bytes 16 to 19 hold the IHDR width. The image is 8 x 8, so zeroing them gives 0 x 8.
  zeroWidth.replace(16, 4, QByteArray(4, '\0')); // the header's width; its checksum no longer fits
  const struct {
    const char *Name;
    QByteArray Bytes;
    const char *Error; // nothing: converts without a word
  } cases[] = {
      {"cut_palette.tif", PaletteTiff(8, 8).chopped(16), "Unable to read image data (Read error"},
      {"palette_with_unknown_tag.tif", PaletteTiff(8, 8, {{65000, kTiffLong, TiffLongs({7})}}), nullptr},
      {"cut.dng", MosaicDng(64, 32, Qt::gray).chopped(2048), "the file is truncated"},
      {"no_width.png", zeroWidth, "image size 0 x 8 has no pixels"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString path = WriteFile(dir.file(c.Name), c.Bytes);
    // --overwrite is needed because every case writes to the same out.png.
    const CliResult r = RunCli({"convert", "--overwrite", path, dir.file("out.png")});
    // A TIFF with an unknown tag (65000) must convert without printing anything on stderr.
    if (!c.Error) {
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_EQ(r.err, "");
      continue;
    }
    EXPECT_EQ(r.exitCode, 1);
    // A single newline means the library's message was folded into the one error line and not
    // printed separately.
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("tessella-cli convert: UnknownImageFormat: cannot load \"%1\": %2")
                                     .arg(path, c.Error)))
        << r.err.toStdString();
  }
}

// A file's name is outside text: the control characters and escape sequences in it are shown
// escaped in every line that names it, errors, warnings and the lines of a dry run alike.
TEST(CliBatch, NamesAreShownEscapedOnTheTerminal) {
  TempDir dir;
  const QString name = QString::fromUtf8("\x1B]0;title\x07\x1B[31mred\u202E.jpg");
  const QString shown = "\\x1B]0;title\\x07\\x1B[31mred\\u{202E}.jpg";
  const QByteArray jpeg = ReadFile(SaveWithQt(BlockPattern(8, 8, 16), dir.file("good.jpg")));
  // A truncated JPEG whose name contains the escape characters is put in its own folder, so batch
  // finds it there.
  const QString cut = WriteFile(dir.file("in/" + name), jpeg.left(jpeg.size() / 2));
  // This is the smallest watermark file the batch verb runs with, holding one enabled text item.
  const QString wmt = WriteFile(dir.file("mark.wmt"), "[Watermark]\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=X\n");
  const struct {
    QStringList Args;
    QString Line; // the start of the line that names the file
  } cases[] = {
      {{"convert", cut, dir.file("out.png")}, "tessella-cli convert: UnknownImageFormat: cannot load \""},
      {{"batch", "--watermark", wmt, "-o", dir.file("out"), dir.file("in")}, "tessella-cli batch: "},
      {{"batch", "--watermark", wmt, "--rename", dir.file("out/<name/>*.jpg"), dir.file("in")}, "warning: "},
      {{"batch", "--watermark", wmt, "-o", dir.file("out"), "--dry-run", dir.file("in")}, ""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    const CliResult r = RunCli(c.Args);
    // The check covers stdout and stderr together, since a dry run prints its lines to stdout. For
    // that case the empty prefix matches any line.
    const QString all = r.out + r.err;
    EXPECT_FALSE(all.contains(QChar(0x1B)) || all.contains(QChar(0x07)) || all.contains(QChar(0x202E)))
        << all.toStdString();
    const QStringList lines = all.split('\n');
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [&](const QString &line) { return line.startsWith(c.Line) && line.contains(shown); }))
        << all.toStdString();
  }
}
