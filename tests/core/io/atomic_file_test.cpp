#include "core/base/errors.h"
#include "core/io/atomic_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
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
