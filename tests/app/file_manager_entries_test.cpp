// The output page's file-manager switch: the entries it writes and removes, their re-creation
// at a start with the switch on, a home that cannot be written, and what the entries start.
#include "app_fixture.h"

#include "app/desktop/file_manager_entries.h"
#include "core/config/folders.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QMimeDatabase>
#include <QProcess>
#include <algorithm>

using namespace tessella;
using namespace tessella::apptest;

namespace {

const QString kAction = QStringLiteral("Add Watermark To Selected Photo(s)");

class FileManagerFixture : public AppFixture {
protected:
  app::TFileManagerEntries Entries() const { return app::TFileManagerEntries::ForThisSession(kAction); }
  QStringList EntryFiles() const {
    const app::TFileManagerEntries e = Entries();
    return {e.DesktopEntryFile(), e.ServiceMenuFile(), e.ScriptFile()};
  }
  void Click(bool on) {
    auto *box = Find<QCheckBox>("chkRegToWLPG");
    if (box->isChecked() != on)
      box->click();
  }
};

// The verdict of the desktop entry validator, empty when it accepts the file.
QString ValidatorComplaints(const QString &file) {
  QProcess validator;
  validator.start(QStringLiteral("desktop-file-validate"), {file});
  if (!validator.waitForFinished(10000))
    return QStringLiteral("desktop-file-validate did not run");
  const QString output = QString::fromUtf8(validator.readAllStandardOutput() + validator.readAllStandardError());
  return validator.exitCode() == 0 ? QString() : output;
}

} // namespace

TEST_F(FileManagerFixture, TickingWritesTheEntriesAndUntickingRemovesExactlyThem) {
  Open();
  const app::TFileManagerEntries e = Entries();
  // The user's own files in the same folders stay.
  const QStringList others = {testsupport::WriteFile(QDir(e.ScriptsFolder()).filePath("Resize"), "#!/bin/sh\n"),
                              testsupport::WriteFile(QFileInfo(e.DesktopEntryFile()).dir().filePath("mine.desktop"), "")};

  Click(true);
  for (const QString &file : EntryFiles()) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(QString::fromUtf8(testsupport::ReadFile(file)).contains(kAction) || file == e.ScriptFile());
  }
  EXPECT_TRUE(QFileInfo(e.ScriptFile()).isExecutable());
  EXPECT_TRUE(QFileInfo(e.ServiceMenuFile()).isExecutable());
  for (const QString &entry : {e.DesktopEntryFile(), e.ServiceMenuFile()})
    EXPECT_EQ(ValidatorComplaints(entry).toStdString(), "") << entry.toStdString();
  EXPECT_TRUE(Questions.Errors.isEmpty());

  Click(false);
  for (const QString &file : EntryFiles())
    EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
  for (const QString &file : others)
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

TEST_F(FileManagerFixture, AStartWithTheSwitchOnRecreatesAnEntryRemovedByHand) {
  Open();
  Click(true);
  Close(); // the setting is stored
  ASSERT_TRUE(QFile::remove(Entries().DesktopEntryFile()));
  Open();
  EXPECT_TRUE(Find<QCheckBox>("chkRegToWLPG")->isChecked());
  for (const QString &file : EntryFiles())
    EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
}

TEST_F(FileManagerFixture, AHomeThatCannotBeWrittenIsReportedOnceAndChangesNothingElse) {
  // A file where the data folder should be: nothing can be created below it, not even by root.
  const QString blocked = QDir(Home.path()).filePath(QStringLiteral("blocked"));
  testsupport::WriteFile(blocked, "a file");
  qputenv("XDG_DATA_HOME", (blocked + QStringLiteral("/data")).toUtf8());
  Open();
  Click(true);
  Click(false);
  Click(true);
  ASSERT_EQ(Questions.Errors.size(), 1);
  EXPECT_TRUE(Questions.Errors[0].contains(blocked));
  EXPECT_TRUE(Find<QCheckBox>("chkRegToWLPG")->isChecked());
  Close();
  EXPECT_TRUE(testsupport::ReadFile(SettingsFile()).contains("RegToWLPG=1"));
}

TEST(FileManagerEntries, TheEntriesStartTheProgramWithEveryChosenFileWhateverItsName) {
  testsupport::TempDir dir;
  // A program whose path needs quoting everywhere; it records the arguments it receives.
  const QString program = dir.file("my \"odd\" $HOME `x` 100% \\ 'q' prog");
  const QString record = dir.file("arguments.txt");
  testsupport::WriteFile(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                      record.toUtf8() + "'\n");
  QFile::setPermissions(program, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  // The data folder's path needs the same quoting: the entries run the launcher kept there.
  const QString dataHome = dir.file("my \"odd\" $HOME `x` 100% \\ 'q' data");
  const app::TFileManagerEntries entries{dataHome, program, kAction};
  ASSERT_EQ(entries.Write(), QString());
  for (const QString &entry : {entries.DesktopEntryFile(), entries.ServiceMenuFile()})
    EXPECT_EQ(ValidatorComplaints(entry).toStdString(), "") << entry.toStdString();

  // The script as the GNOME file manager runs it, with two awkward names chosen.
  const QStringList chosen = {dir.file("a b.jpg"), dir.file("c*.jpg")};
  QProcess script;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("NAUTILUS_SCRIPT_SELECTED_FILE_PATHS"), chosen.join('\n') + '\n');
  script.setProcessEnvironment(environment);
  script.setWorkingDirectory(dir.path());
  testsupport::WriteFile(dir.file("cx.jpg"), ""); // a glob would match this
  script.start(entries.ScriptFile(), {});
  ASSERT_TRUE(script.waitForFinished(10000));
  EXPECT_EQ(script.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(testsupport::ReadFile(record)).split('\n', Qt::SkipEmptyParts), chosen);

  // The Exec line quotes the path as the desktop entry format asks.
  const QString entry = QString::fromUtf8(testsupport::ReadFile(entries.DesktopEntryFile()));
  EXPECT_TRUE(entry.contains(QStringLiteral("Exec=\"") + dir.path() +
                             QStringLiteral("/my \\\\\"odd\\\\\" \\\\$HOME \\\\`x\\\\` 100%% \\\\\\\\ 'q' data"
                                            "/tessella/tessella-add-watermark\" %F")))
      << entry.toStdString();

  // The launcher as the desktop entry runs it, with the files as arguments.
  QFile::remove(record);
  QProcess launcher;
  launcher.start(entries.LauncherFile(), chosen);
  ASSERT_TRUE(launcher.waitForFinished(10000));
  EXPECT_EQ(launcher.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(testsupport::ReadFile(record)).split('\n', Qt::SkipEmptyParts), chosen);
}

// Entries that outlive the program (the package removed) say so instead of failing silently.
TEST(FileManagerEntries, AnEntryLeftBehindSaysTheProgramIsNotInstalled) {
  testsupport::TempDir dir;
  const app::TFileManagerEntries entries{dir.file("data"), dir.file("gone/tessella"), kAction};
  ASSERT_EQ(entries.Write(), QString());
  QProcess launcher;
  QProcessEnvironment environment;
  environment.insert(QStringLiteral("PATH"), dir.file("no-tools")); // no notifier: the terminal
  launcher.setProcessEnvironment(environment);
  launcher.start(QStringLiteral("/bin/sh"), {entries.LauncherFile(), dir.file("a.jpg")});
  ASSERT_TRUE(launcher.waitForFinished(10000));
  EXPECT_EQ(launcher.exitCode(), 127);
  const QString said = QString::fromUtf8(launcher.readAllStandardError());
  EXPECT_TRUE(said.contains("not installed")) << said.toStdString();
  EXPECT_TRUE(said.contains(dir.file("gone/tessella"))) << said.toStdString();
}

// The script's name is its menu text: a change of language writes it under a new name, and the
// one of the old language goes; a script of the user's stays.
TEST(FileManagerEntries, ALanguageChangeReplacesTheScriptOfTheOldLanguage) {
  testsupport::TempDir dir;
  const app::TFileManagerEntries english{dir.file("data"), dir.file("tessella"), kAction};
  const app::TFileManagerEntries german{dir.file("data"), dir.file("tessella"),
                                        QStringLiteral("Wasserzeichen zu ausgewählten Fotos hinzufügen")};
  const QString mine = testsupport::WriteFile(QDir(english.ScriptsFolder()).filePath("Resize"), "#!/bin/sh\n");
  ASSERT_EQ(english.Write(), QString());
  ASSERT_TRUE(QFileInfo::exists(english.ScriptFile()));
  ASSERT_EQ(german.Write(), QString());
  EXPECT_EQ(QDir(english.ScriptsFolder()).entryList(QDir::Files),
            (QStringList{"Resize", QFileInfo(german.ScriptFile()).fileName()}));
  EXPECT_TRUE(QFileInfo::exists(mine));
}

// "Open with" offers the program for every photo type it reads that the desktop knows a type of:
// the installed desktop entry and the file-manager entries declare each one.
TEST(FileManagerEntries, TheEntriesDeclareEveryImageTypeTheProgramReads) {
  const QStringList offered = QString::fromLatin1(app::kOfferedMimeTypes).split(';', Qt::SkipEmptyParts);
  const QString installed = QString::fromUtf8(testsupport::ReadFile(
      QDir(testsupport::SamplesDir()).filePath("../desktop/org.example.tessella.Tessella.desktop")));
  QString declared;
  for (const QString &line : installed.split('\n'))
    if (line.startsWith("MimeType="))
      declared = line.mid(9);
  EXPECT_EQ(declared.split(';', Qt::SkipEmptyParts), offered) << "the two lists are the same";
  const QMimeDatabase types;
  int known = 0;
  for (const QString &pattern : kImageFilter.split(';')) {
    const QMimeType type = types.mimeTypeForFile("photo" + pattern.mid(1), QMimeDatabase::MatchExtension);
    if (type.isDefault())
      continue; // an extension the desktop has no type for
    ++known;
    const QStringList names = QStringList{type.name()} + type.aliases();
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const QString &name) { return offered.contains(name); }))
        << pattern.toStdString() << " is " << type.name().toStdString();
  }
  EXPECT_GE(known, 20) << "the desktop's type database is there";
}
