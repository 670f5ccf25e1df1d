#include "core/base/errors.h"
#include "core/io/atomic_file.h"
#include "support/test_support.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::ReadFile;
using testsupport::TempDir;
using testsupport::WriteFile;

TEST(WriteFileAtomically, NewAndReplacedFilesWithNothingLeftBeside) {
  TempDir dir;
  const QString path = dir.file("a.jpg");
  WriteFileAtomically(path, "first");
  EXPECT_EQ(ReadFile(path), "first");
  EXPECT_EQ(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
  WriteFileAtomically(path, "second");
  EXPECT_EQ(ReadFile(path), "second");
  EXPECT_EQ(QFile::permissions(path) & 0x7077, QFile::ReadOwner | QFile::WriteOwner) << "the replaced file's permissions";
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.jpg"});
}

// The message names the file asked for (never a temporary one) and the system's reason.
TEST(WriteFileAtomically, FailuresNameTheTargetAndTheReason) {
  TempDir dir;
  const struct {
    QString path, reason;
  } cases[] = {
      {dir.file("missing/a.jpg"), "No such file or directory"},
      {dir.file(QString(300, 'n') + ".jpg"), "File name too long"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    try {
      WriteFileAtomically(c.path, "bytes");
      ADD_FAILURE() << "no error";
    } catch (const ETessellaError &e) {
      EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Cannot write \"%1\": %2").arg(c.path, c.reason));
    }
  }
  EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty()) << "nothing left behind";
}

// A file that must not replace another gets its name only while the name is free: a file
// written there first (by another process) is kept whole, and nothing is left beside it.
TEST(CreateFileAtomically, TakesOnlyAFreeName) {
  TempDir dir;
  const QString taken = WriteFile(dir.file("taken.jpg"), "the other run's");
  const struct {
    QString Path;
    bool Created;
    QByteArray After;
  } cases[] = {
      {dir.file("free.jpg"), true, "ours"},
      {taken, false, "the other run's"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Path.toStdString());
    EXPECT_EQ(CreateFileAtomically(c.Path, "ours"), c.Created);
    EXPECT_EQ(ReadFile(c.Path), c.After);
  }
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"free.jpg", "taken.jpg"}));
}

// Only this writer's temporaries (".NAME.XXXXXX.tmp", regular files) that nobody has written for
// longer than the age go; one written just now may belong to a run still at work.
TEST(RemoveStaleTemporaries, RemovesOldTemporariesOfThisWriterOnly) {
  TempDir dir;
  const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
  const struct {
    const char *Name;
    bool Old;
    bool Removed;
  } cases[] = {
      {".p01.jpg.Ab12Cd.tmp", true, true},
      {".my photo.png.zzzzzz.tmp", true, true},
      {".p02.jpg.Xy34Zw.tmp", false, false}, // a run at work
      {".p03.jpg.Ab12C.tmp", true, false},   // five letters
      {".p04.jpg.Ab12Cd.temp", true, false},
      {"p05.jpg.Ab12Cd.tmp", true, false},   // not hidden
      {".p06.jpg.Ab-2Cd.tmp", true, false},
      {"p07.jpg", true, false},
  };
  for (const auto &c : cases) {
    QFile file(WriteFile(dir.file(c.Name), "bytes"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(!c.Old || file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
  }
  ASSERT_TRUE(QDir(dir.path()).mkdir(".folder.Ab12Cd.tmp"));
  QFileInfo folder(dir.file(".folder.Ab12Cd.tmp"));
  QStringList expected;
  for (const auto &c : cases) {
    if (c.Removed)
      expected << dir.file(c.Name);
  }
  QStringList removed = RemoveStaleTemporaries(dir.path(), std::chrono::minutes(10));
  removed.sort();
  expected.sort();
  EXPECT_EQ(removed, expected);
  for (const auto &c : cases)
    EXPECT_EQ(QFileInfo::exists(dir.file(c.Name)), !c.Removed) << c.Name;
  EXPECT_TRUE(folder.exists()) << "only files go";
}
