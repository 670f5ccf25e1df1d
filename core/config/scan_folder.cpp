#include "core/config/scan_folder.h"

#include "core/base/natural_order.h"
#include "core/config/folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace tessella {

namespace {

// A folder's identity on the file system, shared by every link that leads to it.
using TFolderId = std::pair<dev_t, ino_t>;

std::optional<TFolderId> FolderId(const QString &folder) {
  struct stat info {};
  if (stat(QFile::encodeName(folder).constData(), &info) != 0)
    return std::nullopt;
  return TFolderId{info.st_dev, info.st_ino};
}

// Scans a folder not seen before in this scan: links that lead back to a folder already
// visited (a cycle, or a second way into the same tree), and folders marked visited in
// advance (left out of the scan), are not followed.
void ScanOnce(const QString &folder, const QString &filter, QStringList &list, bool recurse,
              const QStringList &skipFolders, std::set<TFolderId> &visited) {
  QDir dir(folder);
  if (!dir.exists())
    return;
  if (const auto id = FolderId(folder); id && !visited.insert(*id).second)
    return;
  for (const QString &skip : skipFolders)
    if (QDir::isRelativePath(skip))
      if (const auto id = FolderId(dir.filePath(skip)))
        visited.insert(*id);
  QString base = folder;
  while (base.size() > 1 && (base.endsWith(QLatin1Char('/')) || base.endsWith(QLatin1Char('\\'))))
    base.chop(1);
  QFileInfoList entries =
      dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDir::Unsorted);
  // The file system's own order is arbitrary: name order makes lists and batches repeatable.
  std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
    return NaturalLess(a.fileName(), b.fileName());
  });
  for (const QFileInfo &entry : entries) {
    const QString path = JoinPath(base, entry.fileName());
    if (entry.isDir() && recurse) {
      ScanOnce(path, filter, list, recurse, skipFolders, visited);
      continue;
    }
    if (FilterTakes(entry.fileName(), filter))
      list << path;
  }
}

} // namespace

bool FilterTakes(const QString &fileName, const QString &filter) {
  const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
  if (dot < 0 || dot == fileName.size() - 1)
    return false;
  const QStringView extension = QStringView(fileName).mid(dot);
  for (const QStringView pattern : QStringView(filter).split(QLatin1Char(';'))) {
    const QStringView trimmed = pattern.trimmed();
    if (trimmed.startsWith(QLatin1Char('*')) && trimmed.mid(1).compare(extension, Qt::CaseInsensitive) == 0)
      return true;
  }
  return false;
}

void ScanFolder(const QString &folder, const QString &filter, QStringList &list, bool recurse,
                const QStringList &skipFolders) {
  if (folder.isEmpty() || filter.isEmpty())
    return;
  std::set<TFolderId> visited;
  const auto top = FolderId(folder);
  for (const QString &skip : skipFolders)
    if (!QDir::isRelativePath(skip))
      if (const auto id = FolderId(skip); id && id != top) // a folder named to scan is scanned
        visited.insert(*id);
  ScanOnce(folder, filter, list, recurse, skipFolders, visited);
}

} // namespace tessella
