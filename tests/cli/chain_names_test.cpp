// A chain is named the same way in every verb and in a watermark's PreProcess/PostProcess keys:
// NAME or NAME.ipa in the Settings folder, or a path.
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Crops the 40 x 30 photo to 10 x 8, so a result's size tells that the chain ran.
const QByteArray kCrop = "[Order]\nCrop Image=0\n[Crop Image]\nEnabled=1\nWidth=10\nHeight=8\n";
const QSize kCropped(10, 8);
// A text element, so that the watermark draws something and the batch has nothing to warn of.
const QByteArray kVisibleText = "[Text]\nCount=1\n[Text_0]\nEnabled=1\nText=w\nFG=#FFFFFF\nFamily=DejaVu Sans\nSize=8\n";

struct TChainNames : ::testing::Test {
  TempDir Home, Work;
  QStringList Env;
  QString In;

  void SetUp() override {
    Env = {"TESSELLA_HOME=" + Home.path()};
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(qRgb(90, 120, 150));
    In = Work.file("in.png");
    ASSERT_TRUE(photo.save(In));
    WriteFile(Home.file("Settings/mychain.ipa"), kCrop);
    WriteFile(Home.file("Settings/plain.wmt"), "[Watermark]\nOpaque=1\n" + kVisibleText);
  }
  CliResult Cli(const QStringList &args) { return RunCli(args, {}, Env); }
  QSize BatchResult(const QStringList &args) {
    const QString out = Work.file("out/in_w.png");
    QFile::remove(out);
    const CliResult r = Cli(QStringList{"batch", "--format", "png", "--rename", Work.path() + "/out/<name/>_w<ext/>"} +
                            args + QStringList{In});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("warning")) << r.err.toStdString();
    return QImage(out).size();
  }
};

TEST_F(TChainNames, ANameWithOrWithoutItsExtensionOrAPathFindsTheChain) {
  WriteFile(Work.file("chains/elsewhere.ipa"), kCrop);
  WriteFile(Home.file("Settings/saved-bare"), kCrop); // an older chain new wrote no extension
  const struct {
    QString Name;
    int ExitCode;
  } cases[] = {
      {"mychain", 0},
      {"mychain.ipa", 0},
      {Work.file("chains/elsewhere.ipa"), 0},
      {Work.file("chains/elsewhere"), 0},
      {"saved-bare", 0},
      {"elsewhere", 1}, // a bare name is looked for in the Settings folder only
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    const QString out = Work.file("out.png");
    QFile::remove(out);
    const CliResult r = Cli({"chain", c.Name, In, out});
    EXPECT_EQ(r.exitCode, c.ExitCode) << r.err.toStdString();
    if (c.ExitCode == 0)
      EXPECT_EQ(QImage(out).size(), kCropped);
    else
      EXPECT_TRUE(r.err.contains("elsewhere.ipa")) << "the file looked for is named: " << r.err.toStdString();
  }
}

TEST_F(TChainNames, ChainNewWritesTheExtensionAndEveryVerbFindsItByName) {
  const CliResult made = Cli({"chain", "new", "web2048", "Crop Image"});
  ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  EXPECT_EQ(made.out.trimmed(), Home.file("Settings/web2048.ipa"));
  EXPECT_EQ(QDir(Home.file("Settings")).entryList({"web2048*"}), QStringList({"web2048.ipa"}));
  EXPECT_EQ(Cli({"chain", "set", "web2048", "Crop Image", "Width=10", "Height=8"}).exitCode, 0);
  const CliResult checked = Cli({"chain", "check", "web2048"});
  EXPECT_EQ(checked.exitCode, 0) << checked.out.toStdString() << checked.err.toStdString();
  EXPECT_EQ(Cli({"chain", "check", "web2048.ipa"}).exitCode, 0);
  EXPECT_EQ(BatchResult({"--watermark", "plain", "--pre", "web2048"}), kCropped);
}

// A chain's file name is shown in lists and written into watermarks: chain new takes plain
// names, or a path that ends in one.
TEST_F(TChainNames, ChainNewRefusesNamesThatAreNoPlainFileName) {
  const struct {
    QString Name;
    int ExitCode;
    QString Written; // the file made, when one is
  } cases[] = {
      {"two\nlines", 2, {}},
      {"tab\there", 2, {}},
      {Work.file("sub/broken\rname"), 2, {}},
      {Work.file("sub/"), 2, {}},
      {Work.file("sub/.hidden"), 2, {}},
      {"", 2, {}},
      {Work.file("sub/web"), 0, Work.file("sub/web.ipa")},
      {"proof copy", 0, Home.file("Settings/proof copy.ipa")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name.toStdString());
    const QStringList before = QDir(Home.file("Settings")).entryList(QDir::Files);
    const CliResult r = Cli({"chain", "new", c.Name, "Crop Image"});
    EXPECT_EQ(r.exitCode, c.ExitCode) << r.err.toStdString();
    if (c.ExitCode == 0) {
      EXPECT_EQ(r.out.trimmed(), c.Written);
      EXPECT_TRUE(QFileInfo(c.Written).isFile());
    } else {
      EXPECT_TRUE(r.err.contains("cannot name a chain")) << r.err.toStdString();
      EXPECT_EQ(QDir(Home.file("Settings")).entryList(QDir::Files), before);
      EXPECT_FALSE(QFileInfo::exists(Work.file("sub"))) << "no folder is made for a refused name";
    }
  }
}

// --pre, --process and --post name a chain as the chain verb does, and so do the watermark's
// own keys, as the window reads them.
TEST_F(TChainNames, BatchOptionsAndWatermarkKeysTakeTheSameNames) {
  EXPECT_EQ(BatchResult({"--watermark", "plain", "--pre", "mychain"}), kCropped);
  EXPECT_EQ(BatchResult({"--watermark", "plain", "--post", "mychain.ipa"}), kCropped);
  for (const char *key : {"PreProcess=mychain", "PreProcess=mychain.ipa", "PostProcess=mychain"}) {
    SCOPED_TRACE(key);
    WriteFile(Home.file("Settings/chained.wmt"), QByteArray("[Watermark]\nOpaque=1\n") + key + "\n" + kVisibleText);
    EXPECT_EQ(BatchResult({"--watermark", "chained"}), kCropped);
  }
  const CliResult missing = Cli({"batch", "--watermark", "plain", "--pre", "nochain", In});
  EXPECT_NE(missing.exitCode, 0);
  EXPECT_TRUE(missing.err.contains("nochain.ipa")) << missing.err.toStdString();
}

} // namespace
