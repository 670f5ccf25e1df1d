/*
 * Finds the existing file that a resource name refers to. An absolute name is only checked for
 * existence. A relative name is tried against each search folder in order, where "." and ".." are
 * taken from the reference file's folder, and otherwise falls back to the base file's folder.
 */
#include "core/base/text_routines.h"
#include "core/config/folders.h"
#include "core/config/locate_resource.h"

#include <QDir>
#include <QFileInfo>

namespace tessella {

namespace {

// An existing file gives its folder, an existing folder itself; both with a trailing separator.
QString ReduceToFolder(const QString &path) {
  if (path.isEmpty())
    return {};
  const QFileInfo info(NormalizeSeparators(path));
  if (info.isFile())
    return info.absolutePath() + QLatin1Char('/');
  if (info.isDir())
    return info.absoluteFilePath() + QLatin1Char('/');
  return {};
}

bool IsFile(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

} // namespace

QString LocateResourceFile(const QString &name, const QStringList &folders,
                           const QString &referenceFile, const QString &baseFile) {
  const QString fileName = NormalizeSeparators(name);
  if (fileName.isEmpty())
    return {};
  QString result = fileName;
  if (QDir::isRelativePath(fileName)) {
    const QString referenceFolder = ReduceToFolder(referenceFile);
    // Set before the loop as the fallback; with no usable baseFile it stays the bare relative
    // name, checked against the current folder.
    result = ReduceToFolder(baseFile) + fileName;
    for (const QString &entry : folders) {
      QString candidate;
      if (entry == QLatin1String(".") || entry == QLatin1String("..")) {
        if (referenceFolder.isEmpty())
          continue;
        candidate = referenceFolder + entry + QLatin1Char('/') + fileName;
      } else {
        candidate = JoinPath(entry, fileName);
      }
      if (IsFile(candidate)) {
        result = QDir::cleanPath(candidate);
        break;
      }
    }
  }
  return IsFile(result) ? result : QString();
}

} // namespace tessella
