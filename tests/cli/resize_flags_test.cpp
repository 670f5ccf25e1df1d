// The size a photo is published at, as batch, convert and compose take it: --resize, --long-edge,
// --short-edge and --enlarge, or a watermark's own Resize.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QColorSpace>
#include <QImage>
#include <QTransform>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

constexpr int kBlock = 200; // the photos are 3 x 2 blocks of this side: 600 x 400 as stored

struct TResizeFixture {
  TempDir Dir, Home;
  QStringList Env;
  QString Landscape, Sideways; // Sideways is stored on its side, with EXIF orientation 6
  QString Adobe;               // the description of the profile both carry

  TResizeFixture() {
    Env = {"TESSELLA_HOME=" + Home.path()};
    const QString icc = WriteFile(Dir.file("adobe.icc"), QColorSpace(QColorSpace::AdobeRgb).iccProfile());
    Landscape = SaveWithQt(BlockPattern(3, 2, kBlock), Dir.file("landscape.jpg"));
    Sideways = SaveWithQt(BlockPattern(3, 2, kBlock), Dir.file("sideways.jpg"));
    WriteTags(Landscape, {"-Make=Maker", "-ICC_Profile<=" + icc});
    WriteTags(Sideways, {"-Make=Maker", "-ICC_Profile<=" + icc, "-Orientation#=6"});
    Adobe = ReadTags(Landscape, {"-ICC_Profile:ProfileDescription"}).join("");
    for (const auto &[name, resize] : {std::pair{"plain", ""}, {"web", "Resize=long 300\n"}, {"big", "Resize=long 900\n"}})
      WriteFile(Dir.file(QString(name) + ".wmt"), QByteArray("[Watermark]\nOpaque=1\n") + resize);
  }

  // The picture as it should look upright.
  static QImage Upright(bool sideways) {
    const QImage stored = BlockPattern(3, 2, kBlock);
    return sideways ? stored.transformed(QTransform().rotate(90)) : stored;
  }
};

// Each block's colour at its middle, in the output scaled from the upright picture.
void ExpectBlocks(const QImage &out, const QImage &upright) {
  const double scale = double(out.width()) / upright.width();
  for (int y = kBlock / 2; y < upright.height(); y += kBlock)
    for (int x = kBlock / 2; x < upright.width(); x += kBlock) {
      SCOPED_TRACE(testing::Message() << "block at " << x << "," << y);
      EXPECT_TRUE(NearColor(out.pixel(int(x * scale), int(y * scale)), upright.pixel(x, y)));
    }
}

} // namespace

// Each form of the option, and a watermark's own rule, gives the size it promises with the
// photo's aspect and upright turn, never enlarges unless asked, and keeps the metadata and the
// colour profile.
TEST(CliResize, EachFormKeepsAspectAndOrientationAndNeverEnlarges) {
  TResizeFixture f;
  const struct {
    QStringList Args; // @IN, @OUT and @WMT stand for the photo, the output and Dir's .wmt files
    bool Sideways;
    QSize Expected;
  } rows[] = {
      {{"convert", "@IN", "@OUT", "--resize", "300x300"}, false, {300, 200}},
      {{"convert", "@IN", "@OUT", "--resize", "1000x100"}, false, {150, 100}},
      {{"convert", "@IN", "@OUT", "--long-edge", "150"}, true, {100, 150}},
      {{"convert", "@IN", "@OUT", "--short-edge", "200"}, true, {200, 300}},
      {{"convert", "@IN", "@OUT", "--long-edge", "1000"}, false, {600, 400}},
      {{"convert", "@IN", "@OUT", "--resize", "900x900", "--enlarge"}, false, {900, 600}},
      {{"compose", "--watermark", "@WMT/plain.wmt", "--short-edge", "100", "@IN", "@OUT"}, true, {100, 150}},
      {{"compose", "--watermark", "@WMT/web.wmt", "@IN", "@OUT"}, true, {200, 300}},
      {{"compose", "--watermark", "@WMT/web.wmt", "--resize", "80x80", "@IN", "@OUT"}, false, {80, 53}},
      {{"batch", "--watermark", "@WMT/web.wmt", "--rename", "@OUT", "@IN"}, false, {300, 200}},
      {{"batch", "--watermark", "@WMT/big.wmt", "--rename", "@OUT", "@IN"}, false, {600, 400}},
      {{"batch", "--watermark", "@WMT/big.wmt", "--enlarge", "--rename", "@OUT", "@IN"}, true, {600, 900}},
      {{"batch", "--watermark", "@WMT/plain.wmt", "--long-edge", "120", "--rename", "@OUT", "@IN"}, true, {80, 120}},
  };
  int n = 0;
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Args.join(' ').toStdString());
    const QString out = f.Dir.file(QStringLiteral("out%1.jpg").arg(++n));
    QStringList args;
    for (QString arg : row.Args)
      args << arg.replace("@IN", row.Sideways ? f.Sideways : f.Landscape).replace("@OUT", out).replace("@WMT", f.Dir.path());
    const CliResult r = RunCli(args, {}, f.Env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage written(out);
    ASSERT_EQ(written.size(), row.Expected);
    ExpectBlocks(written, TResizeFixture::Upright(row.Sideways));
    const QString tags = ReadTags(out, {"-Make", "-Orientation", "-n", "-ICC_Profile:ProfileDescription"}).join('\n');
    EXPECT_TRUE(tags.contains("Maker")) << tags.toStdString();
    EXPECT_TRUE(tags.contains(f.Adobe)) << tags.toStdString();
    EXPECT_FALSE(tags.contains(QRegularExpression("Orientation\\s*: [^1]"))) << tags.toStdString();
  }
}

// Bad sizes, two sizes at once and --enlarge without a size are usage errors that name the
// option; nothing is written.
TEST(CliResize, BadSizesAreUsageErrors) {
  TResizeFixture f;
  const QString out = f.Dir.file("never.jpg");
  const struct {
    QStringList Args;
    const char *InErr;
  } rows[] = {
      {{"convert", f.Landscape, out, "--resize", "0x5"}, "--resize takes WxH, two whole numbers from 1 to 65535"},
      {{"convert", f.Landscape, out, "--resize", "abc"}, "not \"abc\""},
      {{"convert", f.Landscape, out, "--resize", "70000x5"}, "not \"70000x5\""},
      {{"convert", f.Landscape, out, "--long-edge", "-5"}, "--long-edge takes a whole number from 1 to 65535"},
      {{"convert", f.Landscape, out, "--enlarge"}, "--enlarge needs a size"},
      {{"batch", "--watermark", f.Dir.file("plain.wmt"), "--short-edge", "wide", f.Landscape}, "--short-edge takes a whole number"},
      {{"batch", "--watermark", f.Dir.file("plain.wmt"), "--long-edge", "100", "--resize", "50x50", f.Landscape},
       "--resize and --long-edge exclude each other"},
      {{"compose", "--watermark", f.Dir.file("plain.wmt"), "--short-edge", "5", "--long-edge", "5", f.Landscape, out},
       "--long-edge and --short-edge exclude each other"},
      {{"compose", "--watermark", f.Dir.file("plain.wmt"), "--enlarge", f.Landscape, out}, "--enlarge needs a size"},
  };
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Args.join(' ').toStdString());
    const CliResult r = RunCli(row.Args, {}, f.Env);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(row.InErr)) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
  }
}

// A photo reduced for a small output may be decoded at a reduced scale, but not when a
// pre-process chain runs first: its crop, given in pixels, takes the top-left block of the
// whole photo, not most of a reduced one.
TEST(CliResize, APreProcessChainSeesTheWholePhoto) {
  const TResizeFixture f;
  const QString big = SaveWithQt(BlockPattern(2, 2, 600), f.Dir.file("big.jpg"));
  ASSERT_EQ(RunCli({"chain", "new", "crop.ipa", "Crop Image"}, {}, f.Env).exitCode, 0); // 300 x 300 at 0,0
  const CliResult r = RunCli({"batch", "--watermark", f.Dir.file("plain.wmt"), "--pre", "crop.ipa", "--long-edge",
                              "100", "-o", f.Dir.file("out"), big},
                             {}, f.Env);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QImage out(f.Dir.file("out/big_mark.jpg"));
  ASSERT_EQ(out.size(), QSize(100, 100));
  for (const QPoint at : {QPoint(5, 5), QPoint(94, 5), QPoint(5, 94), QPoint(94, 94)})
    EXPECT_TRUE(NearColor(out.pixelColor(at), BlockColor(0), 12)) << at.x() << "," << at.y();
}
