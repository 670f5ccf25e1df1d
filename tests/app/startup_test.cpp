// Start-up and shut-down of the main window with its settings file.
#include "app_fixture.h"

#include "app/files/file_list_panel.h"
#include "core/base/translate.h"
#include "core/config/folders.h"
#include "core/config/ini_file.h"
#include "support/environment_scope.h"
#include "support/test_support.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSlider>

using namespace tessella;
using namespace tessella::apptest;

namespace {

// The fixture is used without MakeProgramFolder, so the window opens on its built-in defaults. The
// default watermark file must be missing while the window is open and present after Close, which
// shows it is written at shut-down, not at start-up.
TEST_F(AppFixture, FirstRunShowsDefaultsAndLeavesADefaultWatermark) {
  Open();
  EXPECT_EQ(Find<QLineEdit>("edPath")->text(), AppFolders().ProgramFolder);
  EXPECT_EQ(Find<QSlider>("trackbarJPEGQ")->value(), 75);
  EXPECT_FALSE(Find<QCheckBox>("chkOutputExif")->isChecked());
  EXPECT_FALSE(Find<QCheckBox>("chkOverwrite")->isChecked());
  EXPECT_EQ(Find<QLineEdit>("edOutputRenameRule")->text(), "<name/>_mark<ext/>");
  EXPECT_EQ(Find<QComboBox>("cbbWatermark")->count(), 0);
  EXPECT_FALSE(QFile::exists(WmtPath("default")));
  Close();
  EXPECT_TRUE(QFile::exists(WmtPath("default"))) << "a first run leaves a watermark to start with";
  EXPECT_TRUE(QFile::exists(SettingsFile()));
  // Questions collects the error texts the window would show. Joining them with newlines prints
  // every one of them if the check fails.
  EXPECT_TRUE(Questions.Errors.isEmpty()) << Questions.Errors.join('\n').toStdString();
}

// Deleting the default watermark after the folder is prepared makes the window fall back to the
// first drop-down entry, index 0. The loaded watermark must then carry that entry's name.
TEST_F(AppFixture, WithoutADefaultWatermarkTheFirstSavedOneIsSelected) {
  MakeProgramFolder(true);
  QFile::remove(WmtPath("default"));
  Open();
  EXPECT_EQ(Find<QComboBox>("cbbWatermark")->currentIndex(), 0);
  EXPECT_EQ(Form->Watermark().Name, Find<QComboBox>("cbbWatermark")->currentText());
}

// The settings file holds a section the program does not know, [Mine], and a watermark name in
// capitals. The key list checked after Close fixes the order [Application] then [Output]. It also
// shows that keys missing from the input, such as PoxX, are still written.
TEST_F(AppFixture, SettingsAreWrittenInTheirOrderAndForeignSectionsDropped) {
  MakeProgramFolder(true);
  testsupport::WriteFile(SettingsFile(), "[Mine]\nKey=1\n[Output]\nQuality=55\nKeepExif=0\n"
                                         "[Application]\nLastWatermark=SHOWCASE\n");
  Open();
  // "SHOWCASE" in the file selects the entry listed as "showcase".
  EXPECT_EQ(Find<QComboBox>("cbbWatermark")->currentText(), "showcase") << "names match in any case";
  // Quality=55 from [Output] is applied after the watermark is loaded, so it replaces the
  // watermark's own quality.
  EXPECT_EQ(Find<QSlider>("trackbarJPEGQ")->value(), 55) << "the settings win over the watermark";
  EXPECT_TRUE(Find<QCheckBox>("chkOutputExif")->isChecked());
  Close();
  // The file is read as UTF-8 and every U+FEFF byte-order mark is removed, so a leading mark
  // cannot stick to the first section header.
  const QString written = QString::fromUtf8(testsupport::ReadFile(SettingsFile())).remove(QChar(0xFEFF));
  EXPECT_FALSE(written.contains("[Mine]"));
  QStringList keys;
  // Blank lines are skipped. Every other line is cut at its first '=', so section headers stay
  // whole and each key line becomes just its key.
  for (const QString &line : written.split('\n'))
    if (!line.trimmed().isEmpty())
      keys << line.trimmed().section('=', 0, 0);
  EXPECT_EQ(keys, QStringList({"[Application]", "PoxX", "PoxY", "PoxW", "PoxH", "LastFolder",
                               "LastWatermark", "RegToWLPG", "FrameScalePath", "FrameFixedPath", "Splitters",
                               "[Output]", "Quality", "KeepExif", "Overwrite", "RenameMask",
                               "StopAtFirstFailure"}));
  // The name is written as the drop-down lists it, lower case, not as the file spelled it.
  EXPECT_TRUE(written.contains("LastWatermark=showcase"));
  EXPECT_TRUE(written.contains("Quality=55"));
}

// A folder named like the settings file in Home blocks the write. Close must then report exactly
// one error, and that error must name the settings path.
TEST_F(AppFixture, AnUnwritableSettingsFileIsReportedOnceAtClose) {
  MakeProgramFolder(true);
  QDir(Home.path()).mkdir(QStringLiteral("tessella.ini")); // a folder where the file belongs
  Open();
  Close();
  ASSERT_EQ(Questions.Errors.size(), 1) << Questions.Errors.join('\n').toStdString();
  EXPECT_TRUE(Questions.Errors[0].contains(SettingsFile()));
}

// The arguments are a folder, a file inside it that is already covered by the folder, and a
// missing file. Only a.jpg and b.png may be listed: the text file, the missing file, the duplicate
// and the sub-folder's d.jpg all drop out.
TEST_F(AppFixture, CommandLineFilesAreListedOnceEach) {
  const QString photos = QDir(Home.path()).filePath("photos");
  QDir().mkpath(photos + "/sub");
  for (const char *name : {"a.jpg", "b.png", "c.txt", "sub/d.jpg"})
    testsupport::WriteFile(QDir(photos).filePath(name), "x");
  Open({photos, QDir(photos).filePath("a.jpg"), QDir(photos).filePath("gone.jpg")});
  QStringList names;
  for (const QString &file : Form->Files().Files())
    names << QFileInfo(file).fileName();
  // The listing order is not fixed, so the names are sorted before they are compared.
  names.sort();
  EXPECT_EQ(names, QStringList({"a.jpg", "b.png"}));
  // Exactly three files are expected (a.jpg, b.png and sub/d.jpg), so nothing from the previous
  // Open carries over into this list.
  Open({"-r", photos});
  EXPECT_EQ(Form->Files().Files().size(), 3) << "-r descends into sub-folders";
}

// The tab button is compared with Tr("Text") rather than a literal, so this check follows the
// catalogue. The rename rule is user data and must stay as typed.
TEST_F(AppFixture, AGermanStartUpShowsGermanCaptions) {
  const testsupport::TLocaleScope german(testsupport::kGermanLocale);
  Open();
  EXPECT_EQ(Find<QCheckBox>("chkTiled")->text(), "Kacheln");
  EXPECT_EQ(Find<QCheckBox>("chkTiled")->accessibleName(), "Kacheln");
  EXPECT_EQ(Find<QCheckBox>("chkProcessed")->text(), "Mit Effekten");
  EXPECT_EQ(Find<QGroupBox>("grpOptions")->title(), "Optionen");
  EXPECT_EQ(Find<QAbstractButton>("tsWatermarkMode_0")->text(), Tr("Text"));
  EXPECT_EQ(Find<QLineEdit>("edOutputRenameRule")->text(), "<name/>_mark<ext/>")
      << "user data is never translated";
}

} // namespace
