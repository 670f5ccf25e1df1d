// Which copy is running and where it keeps the user's files: a fake installed prefix and a
// portable folder side by side, with the XDG variables set, unset or relative.
#include "core/config/install_layout.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::TempDir;
using testsupport::WriteFile;

namespace {

// Root is declared first because the member initialisers below call Root.file, and members are
// initialised in declaration order. The prefix holds a program in bin/ with bundled Settings (two
// watermarks) and Resources under share/tessella; the portable folder holds a program beside an
// empty Settings folder.
struct TFakeMachine {
  TempDir Root;
  QString Prefix = Root.file("usr");
  QString Portable = Root.file("unpacked");
  QString UserHome = Root.file("home/jane");

  TFakeMachine() {
    WriteFile(Prefix + "/bin/tessella", "");
    WriteFile(Prefix + "/share/tessella/Settings/showcase.wmt", "[Watermark]\nLocation=4\n");
    WriteFile(Prefix + "/share/tessella/Settings/default.wmt", "[Watermark]\nLocation=0\n");
    QDir().mkpath(Prefix + "/share/tessella/Resources");
    WriteFile(Portable + "/tessella", "");
    QDir().mkpath(Portable + "/Settings");
  }

  // The second field, the home override that the portable cases set, is left empty here, so only
  // the XDG config and data values vary.
  TLayoutEnvironment Installed(const QString &config = {}, const QString &data = {}) const {
    return {Prefix + "/bin/tessella", {}, config, data, UserHome};
  }
};

} // namespace

TEST(InstallLayout, InstalledCopyKeepsTheUsersFilesInTheXdgFolders) {
  TFakeMachine m;
  const struct {
    const char *what;
    QString config, data, expectedConfig, expectedData;
  } cases[] = {
      {"variables set", m.Root.file("cfg"), m.Root.file("dat"), m.Root.file("cfg"), m.Root.file("dat")},
      {"variables unset", {}, {}, m.UserHome + "/.config", m.UserHome + "/.local/share"},
      {"relative values are ignored", "cfg", "dat", m.UserHome + "/.config", m.UserHome + "/.local/share"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const TInstallLayout layout = DecideInstallLayout(m.Installed(c.config, c.data));
    EXPECT_TRUE(layout.Installed);
    // The user's files follow the XDG values while the bundled trees and locale stay under the
    // prefix's share folder; the start folder is the home folder with a trailing slash.
    EXPECT_EQ(layout.SettingsFile, c.expectedConfig + "/tessella/tessella.ini");
    EXPECT_EQ(layout.SettingsFolder, c.expectedData + "/tessella/Settings");
    EXPECT_EQ(layout.UserResourcesFolder, c.expectedData + "/tessella/Resources");
    EXPECT_EQ(layout.ResourcesFolder, m.Prefix + "/share/tessella/Resources");
    EXPECT_EQ(layout.BundledSettingsFolder, m.Prefix + "/share/tessella/Settings");
    EXPECT_EQ(layout.LocaleFolder, m.Prefix + "/share/locale");
    EXPECT_EQ(layout.StartFolder, m.UserHome + "/");
  }
}

TEST(InstallLayout, PortableCopiesKeepEverythingBesideTheProgram) {
  TFakeMachine m;
  const struct {
    const char *what;
    TLayoutEnvironment environment;
    QString folder;
  } cases[] = {
      {"a writable folder holding Settings", {m.Portable + "/tessella", {}, {}, {}, m.UserHome}, m.Portable + "/"},
      {"TESSELLA_HOME wins over an installed prefix",
       {m.Prefix + "/bin/tessella", m.Portable, m.Root.file("cfg"), {}, m.UserHome},
       m.Portable + "/"},
      {"no bundled trees beside bin/", {m.Root.file("elsewhere/bin/tessella"), {}, {}, {}, m.UserHome},
       m.Root.file("elsewhere/bin/")},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    const TInstallLayout layout = DecideInstallLayout(c.environment);
    EXPECT_FALSE(layout.Installed);
    // ProgramFolder always ends in "/", so every other path is a plain concatenation, e.g. folder
    // + "tessella.ini".
    EXPECT_EQ(layout.ProgramFolder, c.folder);
    EXPECT_EQ(layout.SettingsFile, c.folder + "tessella.ini");
    EXPECT_EQ(layout.SettingsFolder, c.folder + "Settings");
    EXPECT_EQ(layout.ResourcesFolder, c.folder + "Resources");
    // A portable copy has no separate user resources folder.
    EXPECT_TRUE(layout.UserResourcesFolder.isEmpty());
    EXPECT_EQ(layout.StartFolder, c.folder);
  }
}

TEST(InstallLayout, FirstStartSeedsTheSettingsFolderAndLaterStartsLeaveTheUsersFilesAlone) {
  TFakeMachine m;
  const TInstallLayout layout = DecideInstallLayout(m.Installed(m.Root.file("cfg"), m.Root.file("dat")));
  // On the first start the bundled watermarks are copied into the user's Settings folder, and the
  // settings file's folder and the user resources folder are created.
  SeedUserFolders(layout);
  const QDir user(layout.SettingsFolder);
  EXPECT_EQ(user.entryList(QDir::Files), QStringList({"default.wmt", "showcase.wmt"}));
  EXPECT_TRUE(QFileInfo(layout.SettingsFile).absoluteDir().exists());
  EXPECT_TRUE(QFileInfo(layout.UserResourcesFolder).isDir());

  // The user edits one watermark and removes another; the next start changes neither.
  WriteFile(user.filePath("default.wmt"), "mine");
  ASSERT_TRUE(QFile::remove(user.filePath("showcase.wmt")));
  // The removed showcase.wmt stays absent, so a later start does more than restore each missing
  // file, and the edited default.wmt is not overwritten.
  SeedUserFolders(layout);
  EXPECT_EQ(testsupport::ReadFile(user.filePath("default.wmt")), "mine");
  EXPECT_FALSE(user.exists("showcase.wmt"));
}
