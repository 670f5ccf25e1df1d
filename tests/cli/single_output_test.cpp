// The verbs that write one file (convert, compose, item, chain): the format comes from OUT's
// extension unless --format names one, the file is written under the name given, and an OUT
// that is kept is a failure, not a success.
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// The first bytes each written format starts with.
const QByteArray kJpegMagic("\xFF\xD8\xFF", 3);
const QByteArray kPngMagic("\x89PNG\r\n\x1A\n", 8);
const QByteArray kBmpMagic("BM");
const QByteArray kTiffMagic("II*\0", 4);
const QByteArray kWebpMagic("WEBP"); // at offset 8, after "RIFF" and the size

bool StartsAs(const QByteArray &bytes, const QByteArray &magic) {
  return magic == kWebpMagic ? bytes.startsWith("RIFF") && bytes.mid(8, 4) == magic : bytes.startsWith(magic);
}

struct TSingleOutput : ::testing::Test {
  TempDir Dir;
  QString In, Wmt;
  QStringList Env;

  void SetUp() override {
    In = SaveWithQt(BlockPattern(4, 3, 16), Dir.file("in.jpg"));
    Wmt = WriteFile(Dir.file("mark.wmt"), "[Watermark]\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=X\n"
                                          "FG=#000000\nFamily=DejaVu Sans\nSize=12\n");
    WriteFile(Dir.file("home/Settings/blur.ipa"), "[Order]\nGaussian Blur=0\n[Gaussian Blur]\nEnabled=1\n");
    Env = {"TESSELLA_HOME=" + Dir.file("home")};
  }

  // The arguments with @IN, @WMT and @OUT replaced by the photo, the watermark and out.
  QStringList Filled(QStringList args, const QString &out = {}) const {
    for (QString &arg : args)
      arg = arg == "@IN" ? In : arg == "@WMT" ? Wmt : arg == "@OUT" ? out : arg;
    return args;
  }
};

} // namespace

TEST_F(TSingleOutput, OutsExtensionChoosesTheFormatAndTheNameIsKept) {
  const struct {
    QStringList Args; // OUT is the last argument
    int ExitCode;
    QString Written;  // relative to the folder; empty when nothing may be written
    QByteArray Magic;
  } cases[] = {
      {{"convert", "@IN", "out.png"}, 0, "out.png", kPngMagic},
      {{"convert", "@IN", "out.PNG"}, 0, "out.PNG", kPngMagic},
      {{"convert", "@IN", "out.bmp"}, 0, "out.bmp", kBmpMagic},
      {{"convert", "@IN", "out.tif"}, 0, "out.tif", kTiffMagic},
      {{"convert", "@IN", "out.webp"}, 0, "out.webp", kWebpMagic},
      {{"convert", "@IN", "out.jpeg"}, 0, "out.jpeg", kJpegMagic},
      {{"convert", "@IN", "--format", "png", "chosen.jpg"}, 0, "chosen.png", kPngMagic},
      {{"convert", "@IN", "out.xyz"}, 2, {}, {}},
      {{"convert", "@IN", "noextension"}, 2, {}, {}},
      {{"compose", "--watermark", "@WMT", "@IN", "marked.png"}, 0, "marked.png", kPngMagic},
      {{"compose", "--watermark", "@WMT", "@IN", "marked.tif"}, 0, "marked.tif", kTiffMagic},
      {{"compose", "--watermark", "@WMT", "@IN", "marked.xyz"}, 2, {}, {}},
      {{"item", "Gaussian Blur", "@IN", "blurred.png"}, 0, "blurred.png", kPngMagic},
      {{"item", "Gaussian Blur", "@IN", "blurred.xyz"}, 2, {}, {}},
      {{"chain", "blur.ipa", "@IN", "chained.bmp"}, 0, "chained.bmp", kBmpMagic},
      {{"chain", "blur.ipa", "@IN", "chained.xyz"}, 2, {}, {}},
  };
  for (const auto &c : cases) {
    QStringList args = Filled(c.Args);
    args.last() = Dir.file(args.last());
    SCOPED_TRACE(args.join(' ').toStdString());
    const QStringList before = QDir(Dir.path()).entryList(QDir::Files);
    const CliResult r = RunCli(args, {}, Env);
    EXPECT_EQ(r.exitCode, c.ExitCode) << r.err.toStdString();
    if (c.Written.isEmpty()) {
      EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files), before) << "nothing written";
      EXPECT_TRUE(r.err.contains("extension")) << r.err.toStdString();
      continue;
    }
    EXPECT_TRUE(StartsAs(ReadFile(Dir.file(c.Written)), c.Magic)) << c.Written.toStdString();
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), before.size() + 1) << "no other file";
  }
}

// Kept, an existing OUT is a failure with the reason, and its bytes stay; with --overwrite it is
// replaced.
TEST_F(TSingleOutput, AnOutputKeptWithoutOverwriteFails) {
  const struct {
    QStringList Args;
    int ExitCode;
  } cases[] = {
      {{"convert", "@IN", "@OUT"}, 1},
      {{"compose", "--watermark", "@WMT", "@IN", "@OUT"}, 1},
      {{"convert", "--overwrite", "@IN", "@OUT"}, 0},
      {{"compose", "--overwrite", "--watermark", "@WMT", "@IN", "@OUT"}, 0},
  };
  for (const auto &c : cases) {
    const QString out = WriteFile(Dir.file("existing.jpg"), "old bytes");
    const QStringList args = Filled(c.Args, out);
    SCOPED_TRACE(args.join(' ').toStdString());
    const CliResult r = RunCli(args);
    EXPECT_EQ(r.exitCode, c.ExitCode) << r.err.toStdString();
    if (c.ExitCode) {
      EXPECT_TRUE(r.err.contains("\"" + out + "\" exists, not overwritten")) << r.err.toStdString();
      EXPECT_TRUE(r.out.isEmpty()) << "no path is printed as written";
      EXPECT_EQ(ReadFile(out), "old bytes");
    } else {
      EXPECT_EQ(r.out.trimmed(), out);
      EXPECT_TRUE(StartsAs(ReadFile(out), kJpegMagic));
    }
  }
}
