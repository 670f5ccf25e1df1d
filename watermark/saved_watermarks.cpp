/*
 * Lists the .wmt files of the settings folder by their base names and picks which one to open
 * first.
 */
#include "watermark/saved_watermarks.h"

#include "core/config/folders.h"
#include "core/config/scan_folder.h"

#include <QFileInfo>

namespace tessella {

QStringList SavedWatermarkNames() {
  QStringList files;
  ScanFolder(AppFolders().SettingsFolder, QStringLiteral("*.wmt"), files, false);
  QStringList names;
  for (const QString &file : files)
    names << QFileInfo(file).completeBaseName();
  return names;
}

QString StartupWatermarkName(const QStringList &saved, const QString &lastWatermark) {
  for (const QString &name : saved)
    if (name.compare(lastWatermark, Qt::CaseInsensitive) == 0)
      return name;
  return saved.value(0);
}

} // namespace tessella
