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

QStringList Names(QComboBox *box) {
  QStringList names;
  for (int i = 0; i < box->count(); ++i)
    names << box->itemText(i);
  return names;
}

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

TEST_F(SavedFixture, SaveAsCancelledWritesNothing) {
  const QStringList before = QDir(SettingsFolder()).entryList(QDir::Files);
  Questions.Texts.push_back(std::nullopt);
  Click("btnWatermarkSaveAs");
  EXPECT_EQ(QDir(SettingsFolder()).entryList(QDir::Files), before);
}

TEST_F(SavedFixture, SaveAsWritesACopyAndListsIt) {
  Find<QLineEdit>("edWatermarkCaption")->setText("Copy title");
  Questions.Texts.push_back(QStringLiteral("my copy"));
  Click("btnWatermarkSaveAs");
  ASSERT_TRUE(QFile::exists(WmtPath("my copy")));
  EXPECT_TRUE(::Names(Names).contains("my copy"));
  EXPECT_EQ(TIniFile(WmtPath("my copy")).ReadString("Watermark", "Caption", {}), "Copy title");
  EXPECT_EQ(Form->Watermark().Name, "default") << "the current watermark keeps its name";
}

TEST_F(SavedFixture, RenameToTheSameNameInOtherCaseDoesNothing) {
  Questions.Texts.push_back(QStringLiteral("DEFAULT"));
  Click("btnWatermarkRename");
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
  Open(); // a restart
  Names = Find<QComboBox>("cbbWatermark");
  EXPECT_EQ(Find<QComboBox>("cbbWatermark")->currentText(), "renamed");
  EXPECT_EQ(Form->Watermark().Name, "renamed");
}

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
  EXPECT_EQ(::Names(Names).count("showcase"), 1);
}

TEST_F(SavedFixture, DeleteKeepsTheEditorAndSaveRecreatesTheFile) {
  Find<QLineEdit>("edWatermarkCaption")->setText("Kept title");
  Questions.YesNo.push_back(true);
  Click("btnWatermarkRemove");
  EXPECT_FALSE(QFile::exists(WmtPath("default")));
  EXPECT_FALSE(::Names(Names).contains("default"));
  EXPECT_EQ(Find<QLineEdit>("edWatermarkCaption")->text(), "Kept title");
  Click("btnWatermarkSave");
  EXPECT_TRUE(QFile::exists(WmtPath("default")));
  EXPECT_FALSE(::Names(Names).contains("default")) << "only a refresh lists it again";
  Click("btnWatermarksRefresh");
  EXPECT_TRUE(::Names(Names).contains("default"));
}

TEST_F(SavedFixture, AWatermarkThatCannotBeDeletedIsReportedAndStaysListed) {
  QFile::remove(WmtPath("default"));
  QDir(SettingsFolder()).mkpath("default.wmt/inside"); // a folder that is not empty
  Questions.YesNo.push_back(true);
  Click("btnWatermarkRemove");
  ASSERT_EQ(Questions.Errors.size(), 1);
  EXPECT_TRUE(Questions.Errors[0].contains(WmtPath("default")));
  EXPECT_TRUE(::Names(Names).contains("default"));
}

TEST_F(SavedFixture, ReloadDropsUnsavedEdits) {
  const QString saved = Find<QLineEdit>("edWatermarkCaption")->text();
  Find<QLineEdit>("edWatermarkCaption")->setText("unsaved");
  Click("btnWatermarkReload");
  EXPECT_EQ(Find<QLineEdit>("edWatermarkCaption")->text(), saved);
}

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
  Click("btnMultiWatermarkMoveUp");
  EXPECT_EQ(Form->SavedWatermarks()[0]->Name, second);
  EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(list->currentRow(), 1) << "the selection index stays";
}

} // namespace
