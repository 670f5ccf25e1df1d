#pragma once
// A private program folder for each window test (the process's own comes back after the case), with
// the bundled saved watermarks or none, and scripted answers to the window's questions.
#include "app/main_form.h"
#include "app/shell/user_questions.h"
#include "support/environment_scope.h"

#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class QComboBox;

namespace tessella::apptest {

// Answers questions from queues; records what was asked and shown.
class TScriptedQuestions : public app::IUserQuestions {
public:
  std::deque<std::optional<QString>> Texts;
  std::deque<bool> YesNo;
  std::deque<std::optional<QFont>> Fonts;
  std::deque<std::optional<QColor>> Colors;
  std::deque<std::optional<QString>> Files, SaveFiles;
  std::deque<app::TOverwriteAnswer> Overwrites;
  // Each modal dialog takes the next script: the dialog is shown, the script plays the user
  // (clicking Ok or Cancel closes it), and a dialog still open afterwards is cancelled.
  std::deque<std::function<void(QWidget &dialog)>> ModalScripts;
  std::deque<QStringList> FileSets;
  std::deque<std::optional<QString>> Folders;
  QStringList Asked, Errors, Modals, Informations;

  std::optional<QString> AskText(const QString &caption, const QString &prompt,
                                 const QString &initial) override;
  bool AskYesNo(const QString &caption, const QString &question) override;
  bool AskOkCancel(const QString &caption, const QString &question) override;
  void ShowError(const QString &caption, const QString &message) override;
  void ShowInformation(const QString &caption, const QString &message) override;
  app::TOverwriteAnswer AskOverwrite(const QString &question) override;
  std::optional<QColor> PickColor(const QColor &initial) override;
  std::optional<QFont> PickFont(const QFont &initial) override;
  std::optional<QString> PickOpenFile(const QString &caption, const QString &folder,
                                      const QString &filter) override;
  std::optional<QString> PickSaveFile(const QString &caption, const QString &folder,
                                      const QString &filter, const QString &suffix) override;
  QStringList PickOpenFiles(const QString &caption, const QString &folder,
                            const QString &filter) override;
  std::optional<QString> PickFolder(const QString &caption, const QString &folder) override;
  void ShowModal(QWidget &dialog) override;
};

// Picks an entry of a drop-down list as a user does: opens the list and clicks the entry.
void ChooseEntry(QComboBox *box, int index);

class AppFixture : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // The program folder: its Settings folder holds the bundled watermarks when withSaved.
  void MakeProgramFolder(bool withSaved);
  // Opens the main window (closing one already open first, as a restart).
  app::TMainForm &Open(const QStringList &arguments = {});
  void Close();

  QString SettingsFolder() const;
  QString SettingsFile() const;
  QString WmtPath(const QString &name) const;
  // A named child of the window, failing the test when missing.
  template <class T> T *Find(const char *name) {
    T *child = Form->findChild<T *>(QLatin1String(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // The folders a case points elsewhere, given back when it ends.
  static constexpr const char *kFolderVariables[] = {"TESSELLA_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"};
  testsupport::TEnvironmentScope ProcessFolders{kFolderVariables};
  QTemporaryDir Home;
  TScriptedQuestions Questions;
  std::unique_ptr<app::TMainForm> Form;
};

} // namespace tessella::apptest
