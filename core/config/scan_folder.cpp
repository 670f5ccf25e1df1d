#include "core/config/folders.h"
#include "core/config/scan_folder.h"

#include <QDir>
#include <QFileInfo>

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
  const QFileInfoList entries =
      dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDir::Unsorted);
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
