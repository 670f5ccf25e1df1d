// The saved-watermark row: save, save as, rename, remove, reload and refresh.
#include "app_fixture.h"

#include "core/config/ini_file.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>

using namespace tessella;
using namespace tessella::apptest;

namespace {

// Collects a combo box's item texts in list order, so the saved-watermark list can be compared as
// a whole; an empty box gives an empty list.
QStringList Names(QComboBox *box) {
  QStringList names;
  for (int i = 0; i < box->count(); ++i)
    names << box->itemText(i);
  return names;
}

// Each test starts with the program folder made and the form opened, and Names holds the form's
// watermark combo box; a later Open looks the box up again, as the rename test does.
class SavedFixture : public AppFixture {
protected:
  void SetUp() override {
    AppFixture::SetUp();
    MakeProgramFolder(true);
    Open();
    Names = Find<QComboBox>("cbbWatermark");
  }
  void Click(const char *button) { Find<QAbstractButton>(button)->click(); }
  QComboBox *Names = nullptr;
};

// A null text answer stands for cancelling the name prompt, so the folder's file list before and
// after must match exactly.
TEST_F(SavedFixture, SaveAsCancelledWritesNothing) {
  const QStringList before = QDir(SettingsFolder()).entryList(QDir::Files);
  Questions.Texts.push_back(std::nullopt);
  Click("btnWatermarkSaveAs");
  EXPECT_EQ(QDir(SettingsFolder()).entryList(QDir::Files), before);
}

// The copy becomes the current watermark: the next Save writes the copy, and the watermark it
// was made from keeps what it had.
TEST_F(SavedFixture, SaveAsMakesTheCopyCurrentSoSaveWritesTheCopy) {
  // The source watermark's bytes are kept so the later Save can be shown to have reached only the
  // copy.
  const QByteArray original = testsupport::ReadFile(WmtPath("default"));
  Find<QLineEdit>("edWatermarkCaption")->setText("Copy title");
  Questions.Texts.push_back(QStringLiteral("my copy"));
  Click("btnWatermarkSaveAs");
  ASSERT_TRUE(QFile::exists(WmtPath("my copy")));
  // The leading colons call the free function Names, which the fixture's member of the same name
  // hides.
  EXPECT_TRUE(::Names(Names).contains("my copy"));
  EXPECT_EQ(TIniFile(WmtPath("my copy")).ReadString("Watermark", "Caption", {}), "Copy title");
  EXPECT_EQ(Form->Watermark().Name, "my copy");
  EXPECT_EQ(Names->currentText(), "my copy");
  EXPECT_EQ(Find<QLineEdit>("edWatermarkCaption")->text(), "Copy title") << "the editor keeps the edits";

  Find<QLineEdit>("edWatermarkCaption")->setText("Edited after the copy");
  Click("btnWatermarkSave");
  EXPECT_EQ(TIniFile(WmtPath("my copy")).ReadString("Watermark", "Caption", {}), "Edited after the copy");
  EXPECT_EQ(testsupport::ReadFile(WmtPath("default")), original);
  // The last-watermark entry is checked only after Close, when the settings file has been written.
  Close();
  EXPECT_TRUE(testsupport::ReadFile(SettingsFile()).contains("LastWatermark=my copy"));
}

// Only the letter case differs, so the rename is treated as the same name: no file moves and the
// current name stays.
TEST_F(SavedFixture, RenameToTheSameNameInOtherCaseDoesNothing) {
  Questions.Texts.push_back(QStringLiteral("DEFAULT"));
  Click("btnWatermarkRename");
  // entryList gives the names as stored, so the case is seen even on a file system that ignores
  // it.
  EXPECT_TRUE(QDir(SettingsFolder()).entryList().contains("default.wmt"));
  EXPECT_FALSE(QDir(SettingsFolder()).entryList().contains("DEFAULT.wmt"));
  EXPECT_EQ(Form->Watermark().Name, "default");
}

TEST_F(SavedFixture, RenameMovesTheFileAndARestartSelectsTheNewName) {
  Questions.Texts.push_back(QStringLiteral("renamed"));
  Click("btnWatermarkRename");
  EXPECT_FALSE(QFile::exists(WmtPath("default")));
  EXPECT_TRUE(QFile::exists(WmtPath("renamed")));
  EXPECT_EQ(Names->currentText(), "renamed");
  EXPECT_FALSE(::Names(Names).contains("default"));
  // The combo box is fetched again after the new Open, and its selection must come from the stored
  // settings.
  Open(); // a restart
  Names = Find<QComboBox>("cbbWatermark");
  EXPECT_EQ(Find<QComboBox>("cbbWatermark")->currentText(), "renamed");
  EXPECT_EQ(Form->Watermark().Name, "renamed");
}

// The first round answers No to overwriting; Asked then holds the name prompt and the overwrite
// question, hence two entries.
TEST_F(SavedFixture, RenameOntoAnExistingWatermarkAsksFirst) {
  const QByteArray showcase = testsupport::ReadFile(WmtPath("showcase"));
  Questions.Texts.push_back(QStringLiteral("showcase"));
  Questions.YesNo.push_back(false);
  Click("btnWatermarkRename");
  EXPECT_EQ(testsupport::ReadFile(WmtPath("showcase")), showcase) << "No changes nothing";
  EXPECT_TRUE(QFile::exists(WmtPath("default")));
  ASSERT_EQ(Questions.Asked.size(), 2);

  Questions.Texts.push_back(QStringLiteral("showcase"));
  Questions.YesNo.push_back(true);
  Click("btnWatermarkRename");
  EXPECT_FALSE(QFile::exists(WmtPath("default")));
  EXPECT_NE(testsupport::ReadFile(WmtPath("showcase")), showcase);
  // After Yes, showcase holds the renamed watermark and appears once in the list, not twice.
  EXPECT_EQ(::Names(Names).count("showcase"), 1);
}

// The question names the watermark; afterwards the editor shows the one the list moved to, so
// a Save writes that one and never brings the deleted one back.
TEST_F(SavedFixture, DeleteNamesTheWatermarkAndShowsTheNextOne) {
  // Answering No first shows that the question names the watermark and that nothing is removed.
  Questions.YesNo.push_back(false);
  Click("btnWatermarkRemove");
  ASSERT_EQ(Questions.Asked.size(), 1);
  EXPECT_TRUE(Questions.Asked[0].contains("\"default\"")) << Questions.Asked[0].toStdString();
  EXPECT_TRUE(QFile::exists(WmtPath("default")));

  // The list moves to the entry after the removed one, or the one before when it is last: with
  // three entries and default at 0 the next is 1, at 2 it is 1.
  const int entry = Names->findText("default");
  const QString next = Names->itemText(entry + 1 < Names->count() ? entry + 1 : entry - 1);
  // An unsaved caption shows that the editor reloads the next watermark from its file instead of
  // keeping the edits.
  Find<QLineEdit>("edWatermarkCaption")->setText("Unsaved title");
  Questions.YesNo.push_back(true);
  Click("btnWatermarkRemove");
  EXPECT_FALSE(QFile::exists(WmtPath("default")));
  EXPECT_FALSE(::Names(Names).contains("default"));
  EXPECT_EQ(Names->currentText(), next);
  EXPECT_EQ(Form->Watermark().Name, next);
  EXPECT_EQ(Find<QLineEdit>("edWatermarkCaption")->text(),
            TIniFile(WmtPath(next)).ReadString("Watermark", "Caption", {}));
  // Saving now writes the shown watermark, so default.wmt must not come back.
  Click("btnWatermarkSave");
  EXPECT_FALSE(QFile::exists(WmtPath("default")));
  for (const auto &saved : Form->SavedWatermarks())
    EXPECT_NE(saved->Name, "default") << "the Multi list lost it too";
}

// A non-empty folder under the watermark's file name cannot be removed, so removal fails; the
// error must name the path and the entry stays.
TEST_F(SavedFixture, AWatermarkThatCannotBeDeletedIsReportedAndStaysListed) {
  QFile::remove(WmtPath("default"));
  QDir(SettingsFolder()).mkpath("default.wmt/inside"); // a folder that is not empty
  Questions.YesNo.push_back(true);
  Click("btnWatermarkRemove");
  ASSERT_EQ(Questions.Errors.size(), 1);
  EXPECT_TRUE(Questions.Errors[0].contains(WmtPath("default")));
  EXPECT_TRUE(::Names(Names).contains("default"));
}

// Reload reads the stored caption back over the typed one.
TEST_F(SavedFixture, ReloadDropsUnsavedEdits) {
  const QString saved = Find<QLineEdit>("edWatermarkCaption")->text();
  Find<QLineEdit>("edWatermarkCaption")->setText("unsaved");
  Click("btnWatermarkReload");
  EXPECT_EQ(Find<QLineEdit>("edWatermarkCaption")->text(), saved);
}

// The Multi list mirrors SavedWatermarks row for row, all unchecked at first; a check sets Enabled
// on the matching watermark.
TEST_F(SavedFixture, MultiPageChecksAndOrdersTheSavedWatermarks) {
  auto *list = Find<QListWidget>("lstWatermarks");
  ASSERT_EQ(list->count(), int(Form->SavedWatermarks().size()));
  ASSERT_GE(list->count(), 2);
  for (int i = 0; i < list->count(); ++i)
    EXPECT_EQ(list->item(i)->checkState(), Qt::Unchecked);
  list->item(1)->setCheckState(Qt::Checked);
  EXPECT_TRUE(Form->SavedWatermarks()[1]->Enabled);
  const QString second = Form->SavedWatermarks()[1]->Name;
  list->setCurrentRow(1);
  // With row 1 current, Move Up swaps it with row 0, and its check state moves with it.
  Click("btnMultiWatermarkMoveUp");
  EXPECT_EQ(Form->SavedWatermarks()[0]->Name, second);
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(list->currentRow(), 0) << "the selection follows the moved watermark";
  // Pressed again and again, Move Down takes the same watermark to the end.
  for (int i = 1; i < list->count(); ++i)
    Click("btnMultiWatermarkMoveDw");
  EXPECT_EQ(Form->SavedWatermarks().back()->Name, second);
  EXPECT_EQ(list->currentRow(), list->count() - 1);
}

// Each row shows its watermark's name, whatever its caption: copies saved from one watermark
// share its caption.
TEST_F(SavedFixture, TheMultiListShowsTheWatermarksNames) {
  // Both copies come from the same watermark and share its caption, so the rows can only match the
  // names if they show names.
  for (const char *name : {"first copy", "second copy"}) {
    Questions.Texts.push_back(QString::fromLatin1(name));
    Click("btnWatermarkSaveAs");
  }
  auto *list = Find<QListWidget>("lstWatermarks");
  QStringList rows, names;
  for (int i = 0; i < list->count(); ++i)
    rows << list->item(i)->text();
  for (const auto &saved : Form->SavedWatermarks())
    names << saved->Name;
  EXPECT_EQ(rows, names);
  EXPECT_TRUE(rows.contains("first copy") && rows.contains("second copy")) << rows.join(", ").toStdString();
}

} // namespace
