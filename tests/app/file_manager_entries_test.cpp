// The output page's file-manager switch: the entries it writes and removes, their re-creation
// at a start with the switch on, a home that cannot be written, and what the entries start.
#include "app_fixture.h"

#include "app/desktop/file_manager_entries.h"
#include "support/test_support.h"

#include <QCheckBox>
#include <QDir>
#include <QProcess>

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
  const app::TFileManagerEntries entries{dir.file("data"), program, kAction};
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
                             QStringLiteral("/my \\\\\"odd\\\\\" \\\\$HOME \\\\`x\\\\` 100%% \\\\\\\\ 'q' prog\" %F")))
      << entry.toStdString();
}
