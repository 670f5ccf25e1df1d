/*
 * Provides the main-window test fixture. TScriptedQuestions answers every user prompt from queues
 * the test fills, logs what was asked or shown, and falls back to a fixed answer when a queue runs
 * dry. AppFixture points the program at the fixture's Home folder through environment variables,
 * links the shared resources into it, creates Settings and reinitialises the folders. TearDown
 * closes the form, restores the process folders and reinitialises them again.
 */
#include "app_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "core/config/folders.h"

#include <QDir>
#include <QFile>

namespace tessella::apptest {

namespace {

// The next scripted answer, taken out before the queue lets it go; otherwise when the script has
// run out.
template <typename T> T NextAnswer(std::deque<T> &answers, T otherwise = {}) {
  // An empty queue yields otherwise: an empty optional for the pickers, false for yes/no and No
  // for overwrite.
  if (answers.empty())
    return otherwise;
  // The answer is moved out before pop_front destroys the queue's element.
  T answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

} // namespace

// Logs "caption: prompt [initial]", so a test can check the exact question and its preset text.
std::optional<QString> TScriptedQuestions::AskText(const QString &caption, const QString &prompt,
                                                   const QString &initial) {
  Asked << caption + QStringLiteral(": ") + prompt + QStringLiteral(" [") + initial + QLatin1Char(']');
  return NextAnswer(Texts);
}

bool TScriptedQuestions::AskYesNo(const QString &caption, const QString &question) {
  Asked << caption + QStringLiteral(": ") + question;
  return NextAnswer(YesNo, false);
}

// Shares the yes/no queue and log, so an OK answer is a scripted true.
bool TScriptedQuestions::AskOkCancel(const QString &caption, const QString &question) {
  return AskYesNo(caption, question);
}

void TScriptedQuestions::ShowError(const QString &caption, const QString &message) {
  Errors << caption + QStringLiteral(": ") + message;
}

void TScriptedQuestions::ShowInformation(const QString &caption, const QString &message) {
  Informations << caption + QStringLiteral(": ") + message;
}

app::TOverwriteAnswer TScriptedQuestions::AskOverwrite(const QString &question) {
  Asked << question;
  return NextAnswer(Overwrites, app::TOverwriteAnswer::No);
}

std::optional<QColor> TScriptedQuestions::PickColor(const QColor &) { return NextAnswer(Colors); }

std::optional<QFont> TScriptedQuestions::PickFont(const QFont &) { return NextAnswer(Fonts); }

std::optional<QString> TScriptedQuestions::PickOpenFile(const QString &, const QString &,
                                                        const QString &) {
  return NextAnswer(Files);
}

QStringList TScriptedQuestions::PickOpenFiles(const QString &, const QString &, const QString &) {
  return NextAnswer(FileSets);
}

std::optional<QString> TScriptedQuestions::PickFolder(const QString &, const QString &) {
  return NextAnswer(Folders);
}

std::optional<QString> TScriptedQuestions::PickSaveFile(const QString &caption, const QString &,
                                                        const QString &, const QString &) {
  Asked << caption;
  return NextAnswer(SaveFiles);
}

// The object name is recorded even when no script is queued. Without a script the dialog is never
// shown, as if it returned at once. With one, the script runs on the shown dialog, which is then
// closed if still visible.
void TScriptedQuestions::ShowModal(QWidget &dialog) {
  Modals << dialog.objectName();
  const auto script = NextAnswer(ModalScripts);
  if (!script)
    return;
  dialog.show();
  script(dialog);
  if (dialog.isVisible())
    dialog.close();
}

void AppFixture::SetUp() {
  ASSERT_TRUE(Home.isValid());
  // All environment is set before InitFolders, the last step.
  qputenv("TESSELLA_HOME", Home.path().toUtf8());
  // The file managers' entries land in the test's folder, never in the user's.
  qputenv("XDG_DATA_HOME", QDir(Home.path()).filePath(QStringLiteral("data")).toUtf8());
  // The bundled resources and catalogues are read only; links keep the folder small.
  for (const char *shared : {"Resources", "locale"})
    QFile::link(QDir(QStringLiteral(TESSELLA_TEST_HOME)).filePath(QLatin1String(shared)),
                QDir(Home.path()).filePath(QLatin1String(shared)));
  QDir(Home.path()).mkdir(QStringLiteral("Settings"));
  InitFolders();
}

void AppFixture::TearDown() {
  Close();
  ProcessFolders.Restore();
  InitFolders();
}

// With false nothing is copied. With true, each bundled settings file is copied into Settings, and
// QFile::copy leaves any file already there untouched.
void AppFixture::MakeProgramFolder(bool withSaved) {
  if (!withSaved)
    return;
  const QDir bundled(QStringLiteral(TESSELLA_BUNDLED_SETTINGS_DIR));
  for (const QString &file : bundled.entryList(QDir::Files))
    QFile::copy(bundled.filePath(file), QDir(SettingsFolder()).filePath(file));
}

// Any previous form is closed first. The form receives Questions, so all of its prompts are
// answered by the script.
app::TMainForm &AppFixture::Open(const QStringList &arguments) {
  Close();
  Form = std::make_unique<app::TMainForm>(Questions, arguments);
  return *Form;
}

void AppFixture::Close() {
  if (Form) {
    Form->close();
    Form.reset();
  }
}

QString AppFixture::SettingsFolder() const {
  return QDir(Home.path()).filePath(QStringLiteral("Settings"));
}

QString AppFixture::SettingsFile() const { return AppFolders().SettingsFile; }

QString AppFixture::WmtPath(const QString &name) const {
  return QDir(SettingsFolder()).filePath(name + QStringLiteral(".wmt"));
}

// Opens the pop-up, scrolls the entry into view so that its rectangle is on screen, and clicks its
// centre, choosing the entry the way a user would.
void ChooseEntry(QComboBox *box, int index) {
  box->showPopup();
  QAbstractItemView *view = box->view();
  const QModelIndex entry = view->model()->index(index, box->modelColumn(), box->rootModelIndex());
  view->scrollTo(entry);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
}

} // namespace tessella::apptest
