// Chain files in the Settings folder and running a chain over an image.
#include "core/base/errors.h"
#include "core/config/folders.h"
#include "core/config/ini_file.h"
#include "processing/chain_file.h"
#include "support/test_support.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tessella;

namespace {

// The item names in chain order.
QStringList ItemNames(const TProcessChain &chain) {
  QStringList names;
  for (const auto &item : chain)
    names << item->GetName();
  return names;
}

// Throws when no item has the name, so a wrong name fails the test.
TImageProcessItem &Find(TProcessChain &chain, const char *name) {
  for (auto &item : chain)
    if (item->GetName() == QLatin1String(name))
      return *item;
  throw std::runtime_error(name);
}

// Gives every test a full catalogue chain and its own chain file, which is removed before and
// after the test.
struct ChainFixture : ::testing::Test {
  TProcessChain Chain;
  // A file of the shared Settings folder, named after the test: test cases run in parallel.
  QString Name;
  QString Path;
  void SetUp() override {
    BuildItemCatalogue(nullptr, &Chain);
    Name = QStringLiteral("unit-test-chain-%1.ipa")
               .arg(QLatin1String(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    Path = ChainFilePath(Name);
    // A file left by an earlier run would otherwise be read.
    QFile::remove(Path);
  }
  void TearDown() override { QFile::remove(Path); }
  void WriteChainFile(const QByteArray &text) { testsupport::WriteFile(Path, text); }
};

TEST_F(ChainFixture, CatalogueOrder) {
  EXPECT_EQ(Chain.size(), ItemCatalogue().size());
  // A null list must leave Chain as it was.
  BuildItemCatalogue(nullptr, nullptr); // no list: nothing happens
  const QStringList names = ItemNames(Chain);
  // A few fixed points of the catalogue order: the first and last names, four names in a row, and
  // one adjacent pair.
  EXPECT_EQ(names.first(), QStringLiteral("Flip Image"));
  EXPECT_EQ(names.mid(names.indexOf("Adjust Levels"), 4),
            QStringList({"Adjust Levels", "Rounded Image", "Scalable Frame", "Color Invert"}));
  EXPECT_EQ(names.indexOf("BarCode") + 1, names.indexOf("Emboss Laplacian"));
  EXPECT_EQ(names.last(), QStringLiteral("Laplacian Transform"));
  for (const auto &item : Chain)
    EXPECT_FALSE(item->GetEnabled());
}

TEST_F(ChainFixture, SaveAndLoadRoundTrip) {
  // Reversed, so the saved Order section differs from the catalogue order.
  std::reverse(Chain.begin(), Chain.end());
  TImageProcessItem &rotate = Find(Chain, "Rotate Image");
  rotate.SetEnabled(true);
  rotate.GetParams()[0].Value = 12.5;
  rotate.GetParams()[1].Value = QStringLiteral("False"); // as the dialog leaves a Boolean
  TImageProcessItem &extend = Find(Chain, "Extend Canvas");
  extend.GetParams()[0].Value = -20;
  extend.GetParams()[6].Value = QStringLiteral("None");
  // The flag alone makes the chain count as modified, and saving clears it.
  extend.SetParamsChanged(true);
  ASSERT_TRUE(IsChainModified(&Chain));
  SaveChain(Name, &Chain);
  EXPECT_FALSE(IsChainModified(&Chain));
  const TIniFile ini(Path);
  // Order is the first section of the file.
  EXPECT_EQ(ini.ReadSections().first(), QStringLiteral("Order"));
  // The text False is written as 0.
  EXPECT_EQ(ini.ReadString("Rotate Image", "Extend", "?"), QStringLiteral("0"));
  // Laplacian Transform is last in the catalogue, so it is first after the reversal.
  EXPECT_EQ(ini.ReadString("Order", "Laplacian Transform", "?"), QStringLiteral("0"));

  TProcessChain loaded;
  BuildItemCatalogue(nullptr, &loaded);
  // Loading into a fresh catalogue chain must restore the saved order, flags and values, with the
  // Boolean back as false.
  LoadChain(Name, &loaded);
  EXPECT_EQ(ItemNames(loaded), ItemNames(Chain));
  TImageProcessItem &rotated = Find(loaded, "Rotate Image");
  EXPECT_TRUE(rotated.GetEnabled());
  EXPECT_DOUBLE_EQ(rotated.GetParams()[0].Value.toDouble(), 12.5);
  EXPECT_EQ(rotated.GetParams()[1].Value, QVariant(false));
  EXPECT_EQ(Find(loaded, "Extend Canvas").GetParams()[0].Value.toInt(), -20);
  EXPECT_EQ(Find(loaded, "Extend Canvas").GetParams()[6].Value.toString(), QStringLiteral("None"));
  EXPECT_FALSE(Find(loaded, "Flip Image").GetEnabled());
}

TEST_F(ChainFixture, PartialOrderMovesNamedItemsAndIgnoresOutOfRange) {
  TProcessChain chain;
  for (const char *name : {"Flip Image", "Rotate Image", "Scale Image"})
    chain.push_back(CreateCatalogueItem(QLatin1String(name)));
  // A named item trades places with the one at its index, so Flip, Rotate, Scale becomes Scale,
  // Rotate, Flip.
  WriteChainFile("[Order]\nScale Image=0\n");
  LoadChain(Name, &chain);
  EXPECT_EQ(ItemNames(chain), QStringList({"Scale Image", "Rotate Image", "Flip Image"}));

  // Indexes 7 and -1 lie outside the three items and leave the order as it is, while the item
  // sections still load.
  WriteChainFile("[Order]\nFlip Image=7\nRotate Image=-1\n[Flip Image]\nEnabled=1\n"
                 "FlipDirection=Y\n[Scale Image]\nEnabled=yes\nWidth=abc\n");
  LoadChain(Name, &chain);
  EXPECT_EQ(ItemNames(chain), QStringList({"Scale Image", "Rotate Image", "Flip Image"}));
  EXPECT_TRUE(chain[2]->GetEnabled());
  EXPECT_EQ(chain[2]->GetParams()[0].Value.toString(), QStringLiteral("Y"));
  EXPECT_FALSE(chain[0]->GetEnabled()) << "a value that does not convert reads the default";
  EXPECT_EQ(chain[0]->GetParams()[1].Value.toInt(), 0);
}

TEST_F(ChainFixture, FileNameFromAnotherFolderReadsTheSettingsFolder) {
  WriteChainFile("[Crop Image]\nEnabled=1\nX=5\n");
  // Only the file name counts: the given folder is replaced by the Settings folder.
  LoadChain(QStringLiteral("C:\\elsewhere\\") + Name, &Chain);
  EXPECT_TRUE(Find(Chain, "Crop Image").GetEnabled());
  EXPECT_EQ(Find(Chain, "Crop Image").GetParams()[0].Value.toInt(), 5);
  EXPECT_EQ(ChainFilePath(QStringLiteral("/tmp/x/y.ipa")),
            JoinPath(AppFolders().SettingsFolder, QStringLiteral("y.ipa")));
}

// One rule finds a chain for the window and the command line: NAME and NAME.ipa are the same
// file of the Settings folder, a name with a folder is a path, and an old file saved without
// the extension is still found when it is the only one.
TEST_F(ChainFixture, ResolveChainFileFindsNamesWithOrWithoutExtensionAndPaths) {
  const QString settings = AppFolders().SettingsFolder;
  // Name ends with .ipa, so dropping four characters leaves the bare name.
  const QString base = QString(Name).chopped(4); // the name without ".ipa"
  const QString legacy = base + QStringLiteral("-legacy");
  testsupport::TempDir dir;
  // A legacy file with no extension, the only file of its name.
  testsupport::WriteFile(JoinPath(settings, legacy), "[Crop Image]\nEnabled=1\n");
  testsupport::WriteFile(dir.file("both"), "x");
  testsupport::WriteFile(dir.file("both.ipa"), "x");
  // A bare name gains .ipa in the Settings folder. An extension in another case is kept. The
  // legacy file is found as it is. A name with a folder is a path: it gains .ipa whether or not
  // that file exists, and the .ipa file wins when both exist. Backslashes become slashes, and an
  // empty name gives an empty result.
  const struct {
    QString Given;
    QString Found;
  } cases[] = {
      {base, JoinPath(settings, Name)},
      {Name, JoinPath(settings, Name)},
      {base + QStringLiteral(".IPA"), JoinPath(settings, base + QStringLiteral(".IPA"))},
      {legacy, JoinPath(settings, legacy)},
      {dir.file("web"), dir.file("web.ipa")},
      {dir.file("both"), dir.file("both.ipa")},
      {dir.file("chains/web.ipa"), dir.file("chains/web.ipa")},
      {QStringLiteral("sub\\web"), QStringLiteral("sub/web.ipa")},
      {QString(), QString()},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Given.toStdString());
    EXPECT_EQ(ResolveChainFile(c.Given), c.Found);
  }
  // The legacy file lies in the shared Settings folder, outside the temporary folder, so it is
  // removed by hand.
  QFile::remove(JoinPath(settings, legacy));
}

// A Boolean typed as text (the dialog's "True", the command line's "1") is written as the
// file's 1 or 0.
TEST_F(ChainFixture, BooleanTextsAreWrittenAsOneOrZero) {
  TImageProcessItem &scale = Find(Chain, "Scale Image");
  const struct {
    const char *Text;
    const char *Written;
  } cases[] = {{"1", "1"}, {"0", "0"}, {"True", "1"}, {"FALSE", "0"}, {"true", "1"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Text);
    // Sets the Keep Aspect text, then saves and reads the written value back.
    for (TIPAParamItem &param : scale.GetParams())
      if (param.Name == QLatin1String("Keep Aspect"))
        param.Value = QString::fromLatin1(c.Text);
    SaveChain(Name, &Chain);
    EXPECT_EQ(TIniFile(Path).ReadString("Scale Image", "Keep Aspect", "?"), QLatin1String(c.Written));
  }
}

TEST_F(ChainFixture, RunChainWithNothingEnabledKeepsTheVeryImage) {
  IGPImage image = CreateBitmap(40, 30);
  const IGPImage original = image;
  RunChain(image, &Chain);
  // With no item enabled, the same image object comes back, not a copy.
  EXPECT_EQ(image, original);
}

TEST_F(ChainFixture, RunChainRunsEnabledItemsInChainOrder) {
  TImageProcessItem &crop = Find(Chain, "Crop Image");
  crop.SetEnabled(true);
  crop.GetParams()[2].Value = 30; // 30 x 20 at (0, 0)
  crop.GetParams()[3].Value = 20;
  TImageProcessItem &rotate = Find(Chain, "Rotate Image");
  rotate.SetEnabled(true);
  rotate.GetParams()[0].Value = 90.0;
  // std::rotate moves the item at index 4 to index 1 and shifts indexes 1 to 3 one place on.
  std::rotate(Chain.begin() + 1, Chain.begin() + 4, Chain.begin() + 5); // crop before rotate
  IGPImage image = CreateBitmap(400, 300);
  image->Fill(0xFF102030u);
  const IGPImage original = image;
  RunChain(image, &Chain);
  ASSERT_NE(image, original);
  // The 30 x 20 crop turned by 90 degrees is 20 x 30.
  EXPECT_EQ(image->Width(), 20);
  EXPECT_EQ(image->Height(), 30);
  EXPECT_EQ(original->Width(), 400) << "the input stays untouched";
  // After the run the item holds neither its source nor its result.
  EXPECT_EQ(crop.GetSource(), nullptr);
  EXPECT_EQ(crop.GetDest(), nullptr);
}

TEST_F(ChainFixture, RunChainStopsAtAFailingItem) {
  TImageProcessItem &crop = Find(Chain, "Crop Image");
  crop.SetEnabled(true);
  crop.GetParams()[2].Value = 10;
  TImageProcessItem &sharpen = Find(Chain, "Sharpen Image");
  sharpen.SetEnabled(true);
  sharpen.GetParams()[1].Value = 300.0; // above the effect's 100 %
  IGPImage image = CreateBitmap(40, 30);
  try {
    RunChain(image, &Chain);
    ADD_FAILURE() << "the sharpen amount is beyond the effect";
  } catch (const EGPError &error) {
    // The error text begins with the failing item's name.
    EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("Sharpen Image: ")) << error.what();
  }
  // The crop's 10-column result stays in image: the run stops without undoing earlier items.
  EXPECT_EQ(image->Width(), 10) << "the result of the items before the failing one";
  // The failing item still holds the image it was given.
  EXPECT_NE(sharpen.GetSource(), nullptr);
}

} // namespace
