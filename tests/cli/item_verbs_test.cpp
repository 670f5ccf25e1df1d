// The item and chain verbs, run as the real binary.
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

using testsupport::RunCli;

namespace {

// Each test gets its own temporary folder holding a 40×30 input, in.png; Out is only the path
// results are written to.
struct CliFixture : ::testing::Test {
  testsupport::TempDir Dir;
  QString In, Out;
  void SetUp() override {
    In = Dir.file("in.png");
    Out = Dir.file("out.png");
    // The picture is wider than it is high, so a quarter turn visibly swaps the sides (40×30
    // becomes 30×40). Colour depends on both x and y, so crops, turns and flips change pixels, not
    // just the size. x*6 peaks at 234 and y*8 at 232, both within a byte.
    QImage image(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        image.setPixel(x, y, qRgb(x * 6, y * 8, 99));
    // Every case reads In, so the test body must not run if the PNG cannot be written.
    ASSERT_TRUE(image.save(In));
  }
};

TEST_F(CliFixture, ItemVerbArgumentsAndErrors) {
  struct Case {
    QStringList Args;
    int Exit;
    QString ErrContains;
    QSize Size;
  };
  // Exit 0 is success, 2 a refused command line (bad number, unknown item or key, a pair without
  // '=', too few paths), and 1 a failure while running. Names of items and keys match
  // case-insensitively, and out-of-range numbers are limited rather than refused. Width=0 becomes
  // the minimum 1, giving 1×30. height=1000 leaves the height at 30.
  const Case cases[] = {
      {{"item", "Crop Image", "--param", "Width=25", "--param", "height=1000", In, Out}, 0, {},
       {25, 30}},
      {{"item", "rotate image", "--param", "Angle=90", In, Out}, 0, {}, {30, 40}},
      {{"item", "Scale Image", "--param", "Scale=abc", In, Out}, 2, "\"Scale Image\" Scale: 'abc' is not a number", {}},
      {{"item", "Crop Image", "--param", "Width=0", In, Out}, 0, {}, {1, 30}},
      {{"item", "Melt", In, Out}, 2, "\"Flip Image\", \"Rotate Image\"", {}},
      {{"item", "Crop Image", "--param", "Depth=3", In, Out}, 2, "Width (integer) = 300, 1..8192", {}},
      {{"item", "Crop Image", "--param", "Depth", In, Out}, 2, "KEY=VALUE", {}},
      {{"item", "Crop Image", In}, 2, "usage", {}},
      // A value above the declared limit is limited, as the dialog limits it.
      {{"item", "Sharpen Image", "--param", "Amount=300", In, Out}, 0, {}, {40, 30}},
      {{"item", "BarCode", "--param", "Data=abc", In, Out}, 1, "EEAN13-1", {}},
      {{"item", "Flip Image", Dir.file("missing.png"), Out}, 1, "Cannot find image", {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // Removing the previous result keeps a later size check from reading an older case's file.
    QFile::remove(Out);
    const auto result = RunCli(cases[i].Args);
    // On a mismatch, stderr is printed, since it holds the tool's own explanation.
    EXPECT_EQ(result.exitCode, cases[i].Exit) << result.err.toStdString();
    EXPECT_TRUE(result.err.contains(cases[i].ErrContains)) << result.err.toStdString();
    // Only successful runs have a size to check. Failing cases give an empty Size that is never
    // compared.
    if (cases[i].Exit == 0) {
      EXPECT_EQ(QImage(Out).size(), cases[i].Size);
    }
  }
}

// The listing puts each item name on its own line, followed by four-space-indented lines of the
// form "Key (type) = default, limits or choices".
TEST_F(CliFixture, ListShowsEveryItemWithItsParameters) {
  const auto result = RunCli({"item", "--list"});
  ASSERT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.out.contains("Mosaic\n    Amount (integer) = 16, 2..512"));
  EXPECT_TRUE(result.out.contains("FlipDirection (text) = X, one of X, Y, XY"));
  EXPECT_TRUE(result.out.contains("CanvasColor (colour) = #FFFFFF"));
}

TEST_F(CliFixture, SeedMakesRandomItemsRepeat) {
  // Only the exit code is returned; the images are compared afterwards by reading the files back.
  auto run = [&](const QString &seed, const QString &out) {
    return RunCli({"item", "Jitter", "--seed", seed, In, out}).exitCode;
  };
  ASSERT_EQ(run("5", Dir.file("a.png")), 0);
  ASSERT_EQ(run("5", Dir.file("b.png")), 0);
  ASSERT_EQ(run("6", Dir.file("c.png")), 0);
  // QImage equality compares the pixels, so this shows that the same seed gives an identical
  // result and another seed does not.
  EXPECT_EQ(QImage(Dir.file("a.png")), QImage(Dir.file("b.png")));
  EXPECT_NE(QImage(Dir.file("a.png")), QImage(Dir.file("c.png")));
}

// A bare name is a file of the Settings folder; a name with a folder is read from that path.
TEST_F(CliFixture, ChainVerbRunsAFileOfTheSettingsFolderOrAPath) {
  // Bare chain names are looked up in the Settings folder under TESSELLA_HOME, so the chain file
  // is written there.
  const QString settings = QDir(qEnvironmentVariable("TESSELLA_HOME")).filePath("Settings");
  // Only Crop Image is under [Order], but the enabled Rotate Image runs after it. 40×30 cropped to
  // 10×8 and then turned gives 8×10.
  const QByteArray cropThenTurn = "[Order]\nCrop Image=0\n[Crop Image]\nEnabled=1\nWidth=10\n"
                                  "Height=8\n[Rotate Image]\nEnabled=1\nAngle=90\n";
  const QString chain = testsupport::WriteFile(QDir(settings).filePath("cli-test-chain.ipa"), cropThenTurn);
  const auto result = RunCli({"chain", "cli-test-chain.ipa", In, Out});
  // The file is removed before any ASSERT can return early, so the shared Settings folder is not
  // left holding it.
  QFile::remove(chain);
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  EXPECT_EQ(QImage(Out).size(), QSize(8, 10)) << "cropped first, then turned";

  const QString elsewhere = testsupport::WriteFile(Dir.file("chains/turn.ipa"), cropThenTurn);
  const auto byPath = RunCli({"chain", elsewhere, In, Dir.file("by-path.png")});
  ASSERT_EQ(byPath.exitCode, 0) << byPath.err.toStdString();
  EXPECT_EQ(QImage(Dir.file("by-path.png")).size(), QSize(8, 10));
  // turn.ipa exists only under Dir/chains, not in Settings, so the bare name must not be found.
  const auto notInSettings = RunCli({"chain", "turn.ipa", In, Out});
  EXPECT_EQ(notInSettings.exitCode, 1) << "a bare name is looked up in the Settings folder only";

  const auto missing = RunCli({"chain", "none.ipa", In, Out});
  EXPECT_NE(missing.exitCode, 0) << "a mistyped chain name is an error, not an empty chain";
  EXPECT_TRUE(missing.err.contains("none.ipa")) << missing.err.toStdString();
}

// Out-of-limit values in a chain file do not stop the run. Each one is reported on stderr with
// file, section and key, and is replaced by its limit.
TEST_F(CliFixture, ChainValuesOutsideTheirLimitsAreNamedAndLimited) {
  const QString settings = QDir(qEnvironmentVariable("TESSELLA_HOME")).filePath("Settings");
  const QString chain = QDir(settings).filePath("cli-test-limits.ipa");
  testsupport::WriteFile(chain, "[Order]\nScale Image=0\n[Scale Image]\nEnabled=1\nScale=0\n"
                                "WxH Prefer=0\nReduce Only=0\n[Blur Image]\nEnabled=1\n"
                                "Radius=1e308\n");
  const auto result = RunCli({"chain", "cli-test-limits.ipa", In, Out});
  // The file is removed before the ASSERT, for the same reason as in the test above.
  QFile::remove(chain);
  ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
  // Radius is matched without its value, so the check does not depend on how 1e308 is printed
  // back.
  for (const char *named : {"cli-test-limits.ipa: [Scale Image] Scale=0", "[Blur Image] Radius="})
    EXPECT_TRUE(result.err.contains(QLatin1String(named))) << result.err.toStdString();
  // With Scale limited to its smallest value, the 40×30 input shrinks to 1×1.
  EXPECT_EQ(QImage(Out).size(), QSize(1, 1)) << "the smallest scale the item declares";
}

} // namespace

namespace {

// A chain made from the command line runs its items in the order named, with what was set; its
// mistakes are refused on setting and named by check.
TEST_F(CliFixture, ChainNewSetCheckAndRun) {
  // A path outside Settings, so this chain is always reached by path, never by bare name.
  const QString chain = Dir.file("chains/turn.ipa");
  ASSERT_EQ(RunCli({"chain", "new", chain, "Crop Image", "Rotate Image"}).exitCode, 0);
  // Each `chain set` call is given an item, then KEY=VALUE pairs, and is checked for an expected
  // exit code and, optionally, text in stderr. Blur Image is not one of the two items named to
  // `chain new`, yet setting it succeeds. Its 1e9 is kept at 255 with a warning.
  const struct {
    QStringList Args;
    int ExitCode;
    const char *InErr;
  } sets[] = {
      {{"Crop Image", "Width=10", "Height=8"}, 0, nullptr},
      {{"rotate image", "Angle=90"}, 0, nullptr},
      {{"Crop Image", "Width=abc"}, 2, "Width: 'abc' is not a valid integer value"},
      {{"Blur Image", "Radius=1e9"}, 0, "\"Blur Image\" Radius=1e9 lies outside 0 to 255; 255 is used"},
      {{"Blurr Image", "Radius=1"}, 2, "no item is named \"Blurr Image\""},
      {{"Crop Image", "Nope=1"}, 2, "has no parameter \"Nope\""},
  };
  for (const auto &c : sets) {
    SCOPED_TRACE(c.Args.join(' ').toStdString());
    const auto r = RunCli(QStringList{"chain", "set", chain} + c.Args);
    EXPECT_EQ(r.exitCode, c.ExitCode) << r.err.toStdString();
    if (c.InErr) {
      EXPECT_TRUE(r.err.contains(c.InErr)) << r.err.toStdString();
    }
  }
  // The chain is checked while it is still valid, before the misspellings are appended below.
  EXPECT_EQ(RunCli({"chain", "check", chain}).exitCode, 0);
  ASSERT_EQ(RunCli({"chain", chain, In, Out}).exitCode, 0);
  EXPECT_EQ(QImage(Out).size(), QSize(8, 10)) << "cropped first, then turned";

  // A misspelled key in a known section and a misspelled section are appended directly to the
  // file, bypassing `chain set`, which would refuse them.
  testsupport::WriteFile(chain, testsupport::ReadFile(chain) + "[Crop Image]\nWidht=3\n[Crop Imag]\nEnabled=1\n");
  const auto check = RunCli({"chain", "check", chain});
  // check reports problems on stdout with exit 1, unlike the refusals of set, which go to stderr
  // with exit 2.
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_TRUE(check.out.contains("[Crop Image] Widht: no parameter has this name")) << check.out.toStdString();
  EXPECT_TRUE(check.out.contains("[Crop Imag]: no item has this name")) << check.out.toStdString();
}

// chain and item write the format their output's extension names, and refuse one they cannot.
TEST_F(CliFixture, ResultsAreWrittenInTheFormatOfTheExtension) {
  const struct {
    const char *Name;
    // The extension is matched without regard to case: out.JPG is written as jpeg. gif is refused
    // with exit 2, and the reader then sees no file, so the expected format is empty.
    const char *Format; // as Qt's reader tells it; null when refused
  } cases[] = {{"out.png", "png"}, {"out.JPG", "jpeg"}, {"out.jpeg", "jpeg"}, {"out.bmp", "bmp"}, {"out.gif", nullptr}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    const QString out = Dir.file(c.Name);
    const auto r = RunCli({"item", "Flip Image", In, out});
    EXPECT_EQ(r.exitCode, c.Format ? 0 : 2) << r.err.toStdString();
    EXPECT_EQ(QImageReader(out).format(), QByteArray(c.Format ? c.Format : ""));
  }
}

} // namespace
