#include "app_fixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include "core/config/folders.h"

#include <QDir>
#include <QFile>

namespace tessella::apptest {

namespace {

// The next scripted answer; none when the script has run out. The text is taken out of its
// optional before the queue lets it go.
std::optional<QString> NextText(std::deque<std::optional<QString>> &answers) {
  if (answers.empty() || !answers.front()) {
    if (!answers.empty())
      answers.pop_front();
    return std::nullopt;
  }
  const QString text = *answers.front();
  answers.pop_front();
  return text;
}

} // namespace

std::optional<QString> TScriptedQuestions::AskText(const QString &caption, const QString &prompt,
                                                   const QString &initial) {
  Asked << caption + QStringLiteral(": ") + prompt + QStringLiteral(" [") + initial + QLatin1Char(']');
  return NextText(Texts);
}

bool TScriptedQuestions::AskYesNo(const QString &caption, const QString &question) {
  Asked << caption + QStringLiteral(": ") + question;
  if (YesNo.empty())
    return false;
  const bool answer = YesNo.front();
  YesNo.pop_front();
  return answer;
}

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
  if (Overwrites.empty())
    return app::TOverwriteAnswer::No;
  const app::TOverwriteAnswer answer = Overwrites.front();
  Overwrites.pop_front();
  return answer;
}

std::optional<QColor> TScriptedQuestions::PickColor(const QColor &) {
  if (Colors.empty())
    return std::nullopt;
  auto answer = Colors.front();
  Colors.pop_front();
  return answer;
}

std::optional<QFont> TScriptedQuestions::PickFont(const QFont &) {
  if (Fonts.empty())
    return std::nullopt;
  auto answer = Fonts.front();
  Fonts.pop_front();
  return answer;
}

std::optional<QString> TScriptedQuestions::PickOpenFile(const QString &, const QString &,
                                                        const QString &) {
  return NextText(Files);
}

QStringList TScriptedQuestions::PickOpenFiles(const QString &, const QString &, const QString &) {
  if (FileSets.empty())
    return {};
  const QStringList answer = FileSets.front();
  FileSets.pop_front();
  return answer;
}

std::optional<QString> TScriptedQuestions::PickFolder(const QString &, const QString &) {
  return NextText(Folders);
}

std::optional<QString> TScriptedQuestions::PickSaveFile(const QString &caption, const QString &,
                                                        const QString &, const QString &) {
  Asked << caption;
  return NextText(SaveFiles);
}

void TScriptedQuestions::ShowModal(QWidget &dialog) {
  Modals << dialog.objectName();
  if (ModalScripts.empty())
    return;
  const auto script = std::move(ModalScripts.front());
  ModalScripts.pop_front();
  dialog.show();
  script(dialog);
  if (dialog.isVisible())
    dialog.close();
}

void AppFixture::SetUp() {
  ASSERT_TRUE(Home.isValid());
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

void AppFixture::MakeProgramFolder(bool withSaved) {
  if (!withSaved)
    return;
  const QDir bundled(QStringLiteral(TESSELLA_BUNDLED_SETTINGS_DIR));
  for (const QString &file : bundled.entryList(QDir::Files))
    QFile::copy(bundled.filePath(file), QDir(SettingsFolder()).filePath(file));
}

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

void ChooseEntry(QComboBox *box, int index) {
  box->showPopup();
  QAbstractItemView *view = box->view();
  const QModelIndex entry = view->model()->index(index, box->modelColumn(), box->rootModelIndex());
  view->scrollTo(entry);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(entry).center());
}

} // namespace tessella::apptest
