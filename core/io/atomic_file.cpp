#include "core/io/atomic_file.h"

#include "core/base/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>

namespace tessella {

namespace {
[[noreturn]] void Fail(const QString &path, const QString &reason) {
  throw ETessellaError(QStringLiteral("Cannot write \"%1\": %2").arg(path, reason).toStdString());
}
} // namespace

void WriteFileAtomically(const QString &path, const QByteArray &bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    Fail(path, file.errorString());
  if (file.write(bytes) != bytes.size())
    Fail(path, file.errorString());
  if (!file.commit())
    Fail(path, file.errorString());
}

void ReplaceFileAtomically(const QString &path, const std::function<void(const QString &)> &writer) {
  const QFileInfo target(path);
  QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                      QStringLiteral(".XXXXXX.tmp"));
  if (!temp.open())
    Fail(path, temp.errorString());
  const QString tempPath = temp.fileName();
  temp.close();
  try {
    writer(tempPath);
  } catch (...) {
    QFile::remove(tempPath);
    throw;
  }
  // Keep the permissions of a file being replaced.
  if (target.exists())
    QFile::setPermissions(tempPath, QFile::permissions(path));
  else
    QFile::setPermissions(tempPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
  temp.setAutoRemove(false);
  if (std::rename(QFile::encodeName(tempPath).constData(), QFile::encodeName(path).constData()) != 0) {
    QFile::remove(tempPath);
    Fail(path, QStringLiteral("rename failed"));
  }
}

} // namespace tessella
