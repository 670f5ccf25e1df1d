/*
 * Tests TSettings and the global folder table: defaults when no file exists, loading and rewriting
 * in a fixed layout, portable-relative storage of folders, the limits applied to quality, and the
 * search list as ApplyStartupSettings changes it. The tests expect a portable copy whose program
 * folder is the one named by TESSELLA_HOME. AppFolders() is state shared by all tests, so the last
 * test puts the bundled folders back before it ends.
 */
#include "core/config/folders.h"
#include "core/config/settings.h"
#include "core/config/settings_startup.h"
#include "support/test_support.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::TempDir;

TEST(Settings, DefaultsWhenNoFile) {
  TempDir dir;
  TSettings s;
  s.LoadSettings(dir.file("missing.ini"));
  // The default last folder is the program folder; the save below writes it as ".".
  EXPECT_EQ(s[siLastFolder].ItemValue.toString(), AppFolders().ProgramFolder);
  EXPECT_EQ(s[siLastWatermark].ItemValue.toString(), "default");
  EXPECT_EQ(s.AppliedQuality(), 75);
  EXPECT_TRUE(s[siKeepExif].ItemValue.toBool());
  EXPECT_FALSE(s[siOverwrite].ItemValue.toBool());
  EXPECT_FALSE(s[siStopAtFirstFailure].ItemValue.toBool()) << "a batch goes on past a failure";
  EXPECT_EQ(s[siRenameMask].ItemValue.toString(), "<name/>_mark<ext/>");
  EXPECT_EQ(s[siFrameScalePath].ItemValue.toString(), AppFolders().ScalableFramesFolder);
}

TEST(Settings, RewritesTheFileInItsFixedLayoutAndDropsUnknownSections) {
  TempDir dir;
  const QString path = testsupport::WriteFile(
      dir.file("tessella.ini"),
      "[Mine]\nkeep=no\n[Output]\nQuality=90\nKeepExif=0\n[Application]\nPoxX=10\nPoxY=20\n"
      "LastWatermark=logo\nFrameScalePath=/frames/elsewhere\nUnknown=1\n");
  TSettings s;
  s.LoadSettings(path);
  EXPECT_EQ(s.PoxX, 10);
  EXPECT_EQ(s[siLastWatermark].ItemValue.toString(), "logo");
  EXPECT_EQ(s.AppliedQuality(), 90);
  EXPECT_FALSE(s[siKeepExif].ItemValue.toBool());
  ASSERT_TRUE(s.SaveSettings(path));
  // FrameFixedPath is written relative because its default lies inside the program folder;
  // FrameScalePath lies outside and is kept whole.
  const QString expected =
      "[Application]\r\nPoxX=10\r\nPoxY=20\r\nPoxW=0\r\nPoxH=0\r\nLastFolder=.\r\n"
      "LastWatermark=logo\r\nRegToWLPG=0\r\n"
      "FrameScalePath=/frames/elsewhere\r\nFrameFixedPath=Resources/Frames/Fixed"
      "\r\nSplitters=\r\n\r\n[Output]\r\nQuality=90\r\nKeepExif=0\r\nOverwrite=0\r\nRenameMask=<name/>_mark<ext/>\r\n"
      "StopAtFirstFailure=0\r\n";
  EXPECT_EQ(QString::fromUtf8(testsupport::ReadFile(path)), expected);
}

// A portable copy names the folders inside its program folder relative to it, so a copy moved
// elsewhere finds its frames and photos in their new place; other folders stay as they are.
TEST(Settings, APortableCopyStoresItsOwnFoldersRelativeToItself) {
  ASSERT_FALSE(AppFolders().Installed);
  const QString program = QDir(AppFolders().ProgramFolder).absolutePath();
  const struct {
    const char *Folder; // absolute when it starts with "/", else inside the program folder
    const char *Stored;
  } cases[] = {{"Resources/Frames/Mine", "Resources/Frames/Mine"},
               {"", "."},
               {"/frames/elsewhere", "/frames/elsewhere"},
               {"../beside", nullptr}}; // outside: stored whole
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Folder);
    TempDir dir;
    const QString folder = c.Folder[0] == '/' ? QString(c.Folder) : QDir::cleanPath(program + "/" + c.Folder);
    TSettings s;
    s[siFrameScalePath].ItemValue = folder;
    ASSERT_TRUE(s.SaveSettings(dir.file("tessella.ini")));
    const QString written = QString::fromUtf8(testsupport::ReadFile(dir.file("tessella.ini")));
    const QString stored = c.Stored ? QString(c.Stored) : folder;
    EXPECT_TRUE(written.contains("FrameScalePath=" + stored + "\r\n")) << written.toStdString();
    TSettings read;
    read.LoadSettings(dir.file("tessella.ini"));
    // Loading turns the stored value back into the absolute folder, whichever form was stored.
    EXPECT_EQ(read[siFrameScalePath].ItemValue.toString(), folder);
  }
}

TEST(Settings, QualityIsLimitedWhenApplied) {
  const struct {
    const char *stored;
    int applied;
  } cases[] = {{"abc", 75}, {"5", 10}, {"100", 100}, {"250", 100}, {" 42 ", 42}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.stored);
    TSettings s;
    s[siQuality].ItemValue = QString::fromLatin1(c.stored);
    EXPECT_EQ(s.AppliedQuality(), c.applied);
  }
}

TEST(Folders, SearchListHasTwelveEntriesInOrder) {
  const TAppFolders &f = AppFolders();
  // Only some of the twelve positions are checked: 0 ".", 1 "..", 2 watermarks, 4 scalable frames,
  // 7 calendars, 11 the program folder.
  ASSERT_EQ(f.SearchFolders.size(), 12);
  EXPECT_EQ(f.SearchFolders[0], ".");
  EXPECT_EQ(f.SearchFolders[1], "..");
  EXPECT_EQ(f.SearchFolders[2], f.ResourcesFolder + "/Watermarks");
  EXPECT_EQ(f.SearchFolders[4], f.ScalableFramesFolder);
  EXPECT_EQ(f.SearchFolders[7], f.CalendarsFolder);
  EXPECT_EQ(f.SearchFolders[11], f.ProgramFolder);
  EXPECT_EQ(f.SettingsFile, f.ProgramFolder + "tessella.ini");
  EXPECT_EQ(QDir(f.ProgramFolder).absolutePath(), QDir(qEnvironmentVariable("TESSELLA_HOME")).absolutePath());
}

TEST(Settings, FrameFoldersReplaceTheBundledOnesAndEnterTheSearchList) {
  const TAppFolders before = AppFolders();
  TempDir dir;
  TSettings s;
  s[siFrameScalePath].ItemValue = dir.file("scalable");
  s[siFrameFixedPath].ItemValue = dir.file("fixed");
  // The copy taken next holds the applied folders; the second apply, with empty values, must
  // restore the bundled ones so later tests see the starting table.
  ApplyStartupSettings(s);
  const TAppFolders applied = AppFolders();
  s[siFrameScalePath].ItemValue = s[siFrameFixedPath].ItemValue = QString();
  ApplyStartupSettings(s);

  EXPECT_EQ(applied.ScalableFramesFolder, dir.file("scalable"));
  EXPECT_EQ(applied.FixedFramesFolder, dir.file("fixed"));
  EXPECT_EQ(applied.SearchFolders[4], dir.file("scalable"));
  EXPECT_EQ(applied.SearchFolders[5], dir.file("fixed"));
  // The frames folder above both kinds is left unchanged.
  EXPECT_EQ(applied.FramesFolder, before.FramesFolder);
  EXPECT_EQ(AppFolders().SearchFolders, before.SearchFolders) << "empty values choose the bundled folders";
}
