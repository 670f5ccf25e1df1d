/*
 * Tests the compose verb. One photo is watermarked from a .wmt file path. Bad arguments and
 * unwritable outputs each give their own exit code. An existing output is kept unless --overwrite
 * is given. A failure names the photo and then the failing watermark element or chain item, in the
 * same form for compose, item and chain. Each test writes its inputs into a TempDir, runs the
 * program through RunCli, and checks the exit code, stderr and the image written.
 */
#include "support/image_fixtures.h"
#include "support/test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

using namespace testsupport;

TEST(CliCompose, WatermarksOnePhotoFromAWmtPath) {
  TempDir dir;
  // The text box has black text on a black background with BGA=1 at Location=0, so the checks
  // below can find black at the top left.
  const QString wmt = WriteFile(dir.file("mark.wmt"),
                                "[Watermark]\nOpaque=1\nLocation=0\n[Text]\nCount=1\n[Text_0]\nEnabled=1\n"
                                "Text=<name/>\nFG=#000000\nBG=#000000\nBGA=1\nFamily=DejaVu Sans\nSize=24\n");
  const QString in = SaveWithQt(BlockPattern(4, 3, 40), dir.file("in.jpg"));
  // Exit 2 marks a refused command line, such as no --watermark or a .gif output. Exit 1 marks a
  // failed run, such as a missing watermark file or a place where no output can be made.
  const struct {
    QStringList args;
    int exitCode;
    // Left null, a row checks only its exit code and not stderr.
    const char *inErr = nullptr;
  } cases[] = {
      {{"compose", "--watermark", wmt, "--seed", "3", in, dir.file("out.png")}, 0},
      {{"compose", in, dir.file("x.png")}, 2},
      {{"compose", "--watermark", wmt, in, dir.file("out.gif")}, 2},
      {{"compose", "--watermark", dir.file("none.wmt"), in, dir.file("y.png")}, 1},
      // Where nothing can be written, the verb says so before it renders anything.
      {{"compose", "--watermark", wmt, "--overwrite", in, dir.file("folder.png")}, 1, "is a folder"},
      {{"compose", "--watermark", wmt, in, "/proc/self/out.png"}, 1, "no file can be made in \"/proc/self\""},
  };
  // Makes folder.png a folder, so the --overwrite row meets an existing folder where its output
  // would go; the check after the loop sees that it is still a folder.
  ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    const CliResult r = RunCli(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    if (c.inErr) {
      EXPECT_TRUE(r.err.contains(c.inErr)) << r.err.toStdString();
    }
  }
  EXPECT_TRUE(QFileInfo(dir.file("folder.png")).isDir());
  const QImage out(dir.file("out.png"));
  // Only the first row writes out.png. BlockPattern(4, 3, 40) gives a 160 x 120 photo, and compose
  // keeps that size.
  ASSERT_EQ(out.size(), QSize(160, 120));
  EXPECT_EQ(out.pixel(3, 3), qRgb(0, 0, 0)) << "the text box sits at the top left";
}

// Like convert: an existing OUT (the photo itself included) is replaced only with --overwrite;
// kept, nothing was produced and the verb fails.
TEST(CliCompose, AnExistingOutputIsKeptWithoutOverwrite) {
  TempDir dir;
  const QString wmt = WriteFile(dir.file("mark.wmt"), "[Watermark]\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\n"
                                                     "Text=X\nFamily=DejaVu Sans\nSize=24\n");
  const QString in = SaveWithQt(BlockPattern(4, 3, 40), dir.file("in.jpg"));
  const QString out = WriteFile(dir.file("out.jpg"), "old");
  const QByteArray photo = ReadFile(in);
  // Both the old output and the source photo itself are used as targets; without --overwrite each
  // keeps its bytes.
  for (const QString &target : {out, in}) {
    SCOPED_TRACE(target.toStdString());
    const QByteArray before = ReadFile(target);
    const CliResult kept = RunCli({"compose", "--watermark", wmt, in, target});
    EXPECT_EQ(kept.exitCode, 1) << kept.err.toStdString();
    EXPECT_TRUE(kept.err.contains("not overwritten")) << kept.err.toStdString();
    EXPECT_EQ(ReadFile(target), before);
  }
  const CliResult replaced = RunCli({"compose", "--watermark", wmt, "--overwrite", in, out});
  ASSERT_EQ(replaced.exitCode, 0) << replaced.err.toStdString();
  EXPECT_EQ(QImage(out).size(), QSize(160, 120));
  // Writing to another output leaves the source photo byte-for-byte as it was.
  EXPECT_EQ(ReadFile(in), photo);
}

// A failure while the photo is worked on names the photo, then what failed in it: the element of
// the watermark, or the item of the chain.
TEST(CliCompose, FailuresNameThePhotoAndWhatFailedInIt) {
  TempDir dir;
  const QString in = SaveWithQt(BlockPattern(4, 3, 500), dir.file("in.jpg")); // 2000 x 1500
  const QString wmt = WriteFile(dir.file("huge.wmt"),
                                "[Watermark]\nOpaque=1\n[Text]\nCount=1\n[Text_0]\nEnabled=1\nFamily=DejaVu Sans\n"
                                "Text=<widget type=\"barcode\" encode=\"Code128\" width=\"30000\" height=\"30000\">X</widget>\n");
  const QString chain = WriteFile(dir.file("scale.ipa"), "[Scale Image]\nEnabled=1\nScale=20\nReduce Only=0\n");
  const struct {
    QStringList Args;
    QString Error;
  } cases[] = {
      {{"compose", "--watermark", wmt, in, dir.file("a.png")},
       "tessella-cli compose: " + in + ": watermark \"huge\", text element 0: InvalidParameter: bitmap size 30000 x 30000"},
      {{"compose", "--watermark", wmt, "--pre", chain, in, dir.file("b.png")},
       "tessella-cli compose: " + in + ": Scale Image: InvalidParameter: scaled size"},
      {{"item", "Scale Image", "--param", "Scale=20", "--param", "Reduce Only=False", in, dir.file("c.png")},
       "tessella-cli item: " + in + ": Scale Image: InvalidParameter: scaled size"},
      {{"chain", chain, in, dir.file("d.png")}, "tessella-cli chain: " + in + ": Scale Image: InvalidParameter: scaled size"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    const CliResult r = RunCli(c.Args);
    EXPECT_EQ(r.exitCode, 1);
    // Only the start of stderr is fixed: verb, photo, failing element or item, error kind. Text
    // after it may vary.
    EXPECT_TRUE(r.err.startsWith(c.Error)) << r.err.toStdString();
  }
}
