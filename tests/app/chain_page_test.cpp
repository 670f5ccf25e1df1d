// The chain pages of the main window: checking, moving, loading and saving chains, the
// question before a watermark is saved, and the Setting and Test buttons on the selected photo.
#include "app_fixture.h"

#include "app/chains/chain_page.h"
#include "app/preview/preview_panel.h"
#include "core/base/translate.h"
#include "core/config/ini_file.h"
#include "processing/chain_file.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <algorithm>

using namespace tessella;
using namespace tessella::apptest;

namespace {

// Each case gets a program folder holding the bundled saved watermarks. The helpers reach a chain
// page's widgets by name: a stem such as "ImagePreProcess" becomes the list "lstImagePreProcess"
// and the buttons "btnImagePreProcess" followed by a suffix.
class ChainFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    MakeProgramFolder(true);
  }
  // A photo whose left half is red and right half blue.
  QString WritePhoto() {
    // The photo is 80 by 40, so columns 0 to 39 are red and 40 to 79 blue. A left-to-right flip
    // turns the pixel at (2, 2) from red to blue, which the Setting and Test cases check.
    QImage photo(80, 40, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    for (int y = 0; y < photo.height(); ++y)
      for (int x = 0; x < photo.width() / 2; ++x)
        photo.setPixel(x, y, qRgb(255, 0, 0));
    // The photo is written in the case's own temporary Home folder, which QTemporaryDir removes
    // when the fixture is destroyed.
    const QString path = QDir(Home.path()).filePath("photo.png");
    EXPECT_TRUE(photo.save(path));
    return path;
  }
  // The list is looked up on each call rather than kept. After Open closes and reopens the window,
  // it is still the current window's widget.
  QListWidget *List(const char *stem) {
    return Find<QListWidget>(("lst" + std::string(stem)).c_str());
  }
  void Click(const std::string &name) { Find<QAbstractButton>(name.c_str())->click(); }
  QStringList Rows(const char *stem) {
    QStringList rows;
    for (int i = 0; i < List(stem)->count(); ++i)
      rows << List(stem)->item(i)->text();
    return rows;
  }
  // The translated caption must match exactly. It gives -1 when no row has it, and
  // setCurrentRow(-1) leaves no row current.
  int RowOf(const char *stem, const char *english) {
    const auto found = List(stem)->findItems(Tr(english), Qt::MatchExactly);
    return found.isEmpty() ? -1 : List(stem)->row(found.first());
  }
  // The entry is chosen through ChooseEntry, so the window reacts as to a user's pick rather than
  // to a text set in code.
  void SelectWatermark(const QString &name) {
    QComboBox *names = Find<QComboBox>("cbbWatermark");
    ChooseEntry(names, names->findText(name));
  }
  TProcessChain &Chain(const char *page) {
    return Form->findChild<app::TChainPage *>(QLatin1String(page))->Chain();
  }
  QString StatusTime() { return Find<QLabel>("statusPanel5")->text(); }
  // A chain file of the Settings folder with "Grayscale" first and on.
  static void SaveGrayscaleFirst(const QString &name) {
    // The catalogue must hold an item named "Grayscale" for the dereference and rotate below to be
    // valid.
    TProcessChain chain;
    BuildItemCatalogue(nullptr, &chain);
    const auto gray = std::find_if(chain.begin(), chain.end(),
                                   [](const auto &item) { return item->GetName() == "Grayscale"; });
    (*gray)->SetEnabled(true);
    // Rotating [begin, gray, gray + 1) brings Grayscale to the front and keeps the others in
    // order. For example, A, B, Grayscale, C becomes Grayscale, A, B, C.
    std::rotate(chain.begin(), gray, gray + 1);
    // The bare name lands in the Settings folder; the cases later read and move it from there.
    SaveChain(name, &chain);
  }
};

TEST_F(ChainFixture, TickingAnEffectAsksToSaveTheEffectsChainWhenTheWatermarkIsSaved) {
  Open();
  List("ImageProcess")->item(0)->setCheckState(Qt::Checked);
  // Yes answers the "modified" question. The queued path, given without an extension, is saved as
  // effects.ipa.
  Questions.YesNo.push_back(true);
  Questions.SaveFiles.push_back(QDir(SettingsFolder()).filePath("effects"));
  Click("btnWatermarkSave");
  const QString question = Tr("Confirm") + ": " + Tr("Effects") + " has be modified. Saving it?";
  EXPECT_EQ(Questions.Asked.filter("modified"), QStringList{question});
  ASSERT_TRUE(QFile::exists(QDir(SettingsFolder()).filePath("effects.ipa")));
  // The Enabled key in the section named after the first item shows the ticked state reached the
  // file.
  EXPECT_TRUE(TIniFile(QDir(SettingsFolder()).filePath("effects.ipa"))
                  .ReadBool(Chain("tbcImageProcess")[0]->GetName(), "Enabled", false));
  // Clearing Asked lets the second save prove that a chain already saved raises no question.
  Questions.Asked.clear();
  Click("btnWatermarkSave");
  EXPECT_TRUE(Questions.Asked.filter("modified").isEmpty()) << "a saved chain is not asked about";

  // Cancelling the question saves no chain, and the watermark is saved all the same.
  List("ImagePostProcess")->item(1)->setCheckState(Qt::Checked);
  // The default watermark file is removed first, so its existence afterwards comes from this save
  // alone.
  QFile::remove(WmtPath("default"));
  Questions.YesNo.push_back(false);
  Click("btnWatermarkSave");
  EXPECT_EQ(Questions.Asked.filter("modified").size(), 1);
  EXPECT_TRUE(QFile::exists(WmtPath("default")));
  EXPECT_TRUE(Questions.SaveFiles.empty());
}

TEST_F(ChainFixture, MovingStopsAtTheEndsAndTheSelectionFollowsTheItem) {
  Open();
  const QStringList start = Rows("ImagePreProcess");
  const int last = int(start.size()) - 1;
  const struct {
    int Row;
    const char *Button;
    int Swapped; // the row exchanged with Row, or -1 for none
  } cases[] = {{0, "MoveUp", -1}, {last, "MoveDw", -1}, {0, "MoveDw", 1}, {last, "MoveUp", last - 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Button) + " " + std::to_string(c.Row));
    // The window is reopened for each case, so every case begins from the order recorded in start.
    Open();
    List("ImagePreProcess")->setCurrentRow(c.Row);
    Click(std::string("btnImagePreProcess") + c.Button);
    QStringList expected = start;
    if (c.Swapped >= 0)
      expected.swapItemsAt(c.Row, c.Swapped);
    EXPECT_EQ(Rows("ImagePreProcess"), expected);
    EXPECT_EQ(List("ImagePreProcess")->currentRow(), c.Swapped >= 0 ? c.Swapped : c.Row);
    // The page's chain must follow the list. Each item's caption is compared with the expected
    // row, so a move that changed only the list fails here.
    const auto &chain = Form->findChild<app::TChainPage *>("tbcImagePreProcess")->Chain();
    for (int i = 0; i <= last; ++i)
      EXPECT_EQ(ItemCaption(*chain[size_t(i)]), expected[i]);
  }
  // Pressed again and again, Move Down takes the same item to the end.
  Open();
  List("ImagePreProcess")->setCurrentRow(0);
  // Pressing last times carries the first item down one row per press, because the selection
  // follows it.
  for (int i = 0; i < last; ++i)
    Click("btnImagePreProcessMoveDw");
  EXPECT_EQ(Rows("ImagePreProcess").last(), start.first());
  EXPECT_EQ(List("ImagePreProcess")->currentRow(), last);
}

TEST_F(ChainFixture, WithoutAPhotoTestDoesNothingAndSettingHasNoPreview) {
  Open();
  // No photo was opened, so Rounded Image is selected with nothing to run on.
  List("ImageProcess")->setCurrentRow(RowOf("ImageProcess", "Rounded Image"));
  Click("btnImageProcessTest");
  // An empty time panel shows that Test ran nothing.
  EXPECT_TRUE(StatusTime().isEmpty());
  EXPECT_TRUE(Questions.Modals.isEmpty());
  bool previewEnabled = true;
  // The script reads the preview box while the dialog is open; the fixture cancels the dialog
  // afterwards.
  Questions.ModalScripts.push_back([&](QWidget &dialog) {
    previewEnabled = dialog.findChild<QCheckBox *>("chkPreview")->isEnabled();
  });
  Click("btnImageProcessConfig");
  // Modals records the class name of each dialog shown.
  EXPECT_EQ(Questions.Modals, QStringList{"TFormBaseConfigDlg"});
  EXPECT_FALSE(previewEnabled);
  EXPECT_TRUE(StatusTime().isEmpty());
}

TEST_F(ChainFixture, SettingPreviewsTheSelectedPhotoAndTestRunsTheItemOnce) {
  Open({WritePhoto()});
  // The lambda reads the preview image on every call, so it sees each later redraw.
  const auto sample = [this] { return Form->findChild<app::TPreviewPanel *>()->Image(); };
  // The first preview must finish before drawn is taken, so drawn is the complete watermarked
  // photo.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->PreviewBusy(); }, 20000));
  const QImage drawn = sample();
  List("ImagePostProcess")->setCurrentRow(RowOf("ImagePostProcess", "Flip Image"));
  // The time panel is cleared so the wait inside the script sees the time of the preview run
  // itself.
  Find<QLabel>("statusPanel5")->clear();
  Questions.ModalScripts.push_back([&](QWidget &dialog) {
    dialog.findChild<QCheckBox *>("chkPreview")->setChecked(true);
    // Flipped left to right: the sample starts blue.
    EXPECT_TRUE(QTest::qWaitFor([&] { return StatusTime().startsWith("Time:"); }, 20000));
    EXPECT_EQ(QColor(sample().pixel(2, 2)), QColor(Qt::blue));
    dialog.findChild<QCheckBox *>("chkPreview")->setChecked(false);
    // No wait is needed here: once unticked, the photo is expected back at once.
    EXPECT_EQ(QColor(sample().pixel(2, 2)), QColor(Qt::red)) << "unticked: the photo itself";
  });
  Click("btnImagePostProcessConfig");
  EXPECT_EQ(Questions.Modals, QStringList{"TFormBaseConfigDlg"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Form->PreviewBusy(); }, 20000));
  // Flip Image is selected but not ticked, so closing the dialog brings back the watermarked
  // photo.
  EXPECT_EQ(sample(), drawn) << "the item is not on: the watermarked photo again";

  Find<QLabel>("statusPanel5")->clear();
  ASSERT_TRUE(StatusTime().isEmpty());
  Click("btnImagePostProcessTest");
  EXPECT_TRUE(QTest::qWaitFor([&] { return StatusTime().startsWith("Time:"); }, 20000));
  // A single run leaves (2, 2) blue; a second flip would make it red again. The photo keeps its 80
  // by 40 size.
  EXPECT_EQ(QColor(sample().pixel(2, 2)), QColor(Qt::blue));
  EXPECT_EQ(sample().size(), QSize(80, 40));
}

TEST_F(ChainFixture, ALoadedChainIsNamedInTheWatermarkAndComesBackWithIt) {
  Open();
  auto *pre = Form->findChild<app::TChainPage *>("tbcImagePreProcess");
  SaveGrayscaleFirst("mine.ipa");
  // Chosen under another extension: the chain file of the same name is read.
  Questions.Files.push_back(QDir(SettingsFolder()).filePath("mine.txt"));
  Click("btnImagePreProcessLoad");
  EXPECT_EQ(Rows("ImagePreProcess").first(), Tr("Grayscale"));
  EXPECT_EQ(List("ImagePreProcess")->item(0)->checkState(), Qt::Checked);
  // ChainName holds the full path of the file actually read.
  EXPECT_EQ(pre->ChainName(), QDir(SettingsFolder()).filePath("mine.ipa"));
  Click("btnWatermarkSave");
  EXPECT_TRUE(Questions.Asked.filter("modified").isEmpty()) << "a loaded chain is unchanged";
  // The watermark stores only the chain's file name, not its folder.
  EXPECT_EQ(TIniFile(WmtPath("default")).ReadString("Watermark", "PreProcess", {}), "mine.ipa");

  // Another watermark names no chain: every item goes off.
  SelectWatermark("showcase");
  EXPECT_EQ(List("ImagePreProcess")->item(0)->checkState(), Qt::Unchecked);
  EXPECT_TRUE(std::none_of(pre->Chain().begin(), pre->Chain().end(),
                           [](const auto &item) { return item->GetEnabled(); }));
  // Selecting the first one again reads its chain file again.
  SelectWatermark("default");
  EXPECT_EQ(List("ImagePreProcess")->item(0)->text(), Tr("Grayscale"));
  EXPECT_EQ(List("ImagePreProcess")->item(0)->checkState(), Qt::Checked);
}

// A watermark made on the command line may name its chain without the extension; the window
// finds the file the command line finds.
TEST_F(ChainFixture, AWatermarksChainNamedWithoutItsExtensionIsFound) {
  SaveGrayscaleFirst("bare.ipa");
  QFile file(WmtPath("scripted"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // PreProcess names the chain by stem alone and PostProcess by full path without an extension;
  // both must resolve to bare.ipa.
  file.write("[Watermark]\nCaption=Scripted\nPreProcess=bare\nPostProcess=" +
             QDir(SettingsFolder()).filePath("bare").toUtf8() + "\n");
  file.close();
  Open();
  SelectWatermark("scripted");
  for (const char *stem : {"ImagePreProcess", "ImagePostProcess"}) {
    SCOPED_TRACE(stem);
    EXPECT_EQ(Rows(stem).first(), Tr("Grayscale"));
    EXPECT_EQ(List(stem)->item(0)->checkState(), Qt::Checked);
  }
}

// A watermark finds its chains in the Settings folder: a chain loaded from elsewhere is copied
// there (the user is told), so the watermark that names it finds it after a restart.
TEST_F(ChainFixture, AChainLoadedFromAnotherFolderIsCopiedIntoTheSettingsFolder) {
  Open();
  SaveGrayscaleFirst("mine.ipa");
  const QString elsewhere = QDir(Home.path()).filePath("elsewhere/mine.ipa");
  QDir().mkpath(QFileInfo(elsewhere).path());
  // Moving the file out leaves the Settings folder without it, so a copy found there later can
  // only come from the load.
  ASSERT_TRUE(QFile::rename(QDir(SettingsFolder()).filePath("mine.ipa"), elsewhere));
  Questions.Files.push_back(elsewhere);
  Click("btnImagePreProcessLoad");
  const QString copy = QDir(SettingsFolder()).filePath("mine.ipa");
  ASSERT_TRUE(QFile::exists(copy));
  EXPECT_EQ(testsupport::ReadFile(copy), testsupport::ReadFile(elsewhere));
  EXPECT_EQ(Rows("ImagePreProcess").first(), Tr("Grayscale"));
  EXPECT_EQ(List("ImagePreProcess")->item(0)->checkState(), Qt::Checked) << "not reset";
  ASSERT_EQ(Questions.Informations.size(), 1);
  EXPECT_TRUE(Questions.Informations[0].contains(copy)) << Questions.Informations[0].toStdString();
  Click("btnWatermarkSave");
  // A new window reads the saved watermark, which names mine.ipa, now present in the Settings
  // folder.
  Open(); // a restart
  EXPECT_EQ(Rows("ImagePreProcess").first(), Tr("Grayscale"));
  EXPECT_EQ(List("ImagePreProcess")->item(0)->checkState(), Qt::Checked);

  // A different chain of that name in the Settings folder is replaced only when the user agrees.
  SaveGrayscaleFirst("other.ipa");
  ASSERT_TRUE(QFile::copy(QDir(SettingsFolder()).filePath("other.ipa"), QDir(Home.path()).filePath("elsewhere/x.ipa")));
  // x.ipa in the Settings folder differs from the chain loaded from elsewhere, being only an
  // [Order] header, so loading the other one raises the replace question.
  testsupport::WriteFile(QDir(SettingsFolder()).filePath("x.ipa"), "[Order]\n");
  const QByteArray kept = testsupport::ReadFile(QDir(SettingsFolder()).filePath("x.ipa"));
  Questions.Files.push_back(QDir(Home.path()).filePath("elsewhere/x.ipa"));
  Questions.YesNo.push_back(false);
  Click("btnImagePreProcessLoad");
  // The No answer must leave the Settings folder's x.ipa byte for byte as it was.
  EXPECT_EQ(testsupport::ReadFile(QDir(SettingsFolder()).filePath("x.ipa")), kept);
}

TEST_F(ChainFixture, SavingAChainWritesItUnderTheChosenNameWithItsExtension) {
  Open();
  List("ImagePostProcess")->item(2)->setCheckState(Qt::Checked);
  // The chosen .chain suffix gives way to .ipa, as the path checked below shows.
  Questions.SaveFiles.push_back(QDir(SettingsFolder()).filePath("post.chain"));
  Click("btnImagePostProcessSave");
  const QString file = QDir(SettingsFolder()).filePath("post.ipa");
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_EQ(Form->findChild<app::TChainPage *>("tbcImagePostProcess")->ChainName(), file);
  // After the save the chain counts as unmodified, so a later watermark save does not ask about
  // it.
  EXPECT_FALSE(IsChainModified(&Form->findChild<app::TChainPage *>("tbcImagePostProcess")->Chain()));
  EXPECT_TRUE(TIniFile(file).ReadBool(Chain("tbcImagePostProcess")[2]->GetName(), "Enabled", false));
  ASSERT_EQ(Questions.Informations.size(), 1) << "the user is told where it went";
  EXPECT_TRUE(Questions.Informations[0].contains(file)) << Questions.Informations[0].toStdString();
  // A null answer stands for a cancelled save dialog; ChainName must keep the earlier file.
  Questions.SaveFiles.push_back(std::nullopt); // cancelled: nothing changes
  Click("btnImagePostProcessSave");
  EXPECT_EQ(Form->findChild<app::TChainPage *>("tbcImagePostProcess")->ChainName(), file);
}

} // namespace
