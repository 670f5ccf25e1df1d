#include "core/config/scan_folder.h"

#include "core/base/natural_order.h"
#include "core/config/folders.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace tessella {

void ScanFolder(const QString &folder, const QString &filter, QStringList &list, bool recurse) {
  if (folder.isEmpty() || filter.isEmpty())
    return;
  QDir dir(folder);
  if (!dir.exists())
    return;
  const QString lowerFilter = filter.toLower();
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
      ScanFolder(path, filter, list, recurse);
      continue;
    }
    const QString name = entry.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
      continue;
    if (lowerFilter.contains(name.mid(dot).toLower()))
      list << path;
  }
}

} // namespace tessella
