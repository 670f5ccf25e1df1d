#include "core/config/command_line_files.h"
#include "core/config/path_case.h"
#include "core/config/scan_folder.h"

#include <QFileInfo>

namespace tessella {

namespace {

bool IsRecursionSwitch(const QString &arg) {
  return arg.size() == 2 && (arg[0] == QLatin1Char('-') || arg[0] == QLatin1Char('/')) &&
         arg[1].toLower() == QLatin1Char('r');
}

void AppendUnique(QStringList &list, const QString &path) {
  if (!list.contains(path, kPathCase))
    list << path;
}

} // namespace

void CollectCommandLineFiles(const QStringList &arguments, const QString &filter,
                             QStringList &list, const QStringList &skipFolders) {
  const bool recurse = std::any_of(arguments.begin(), arguments.end(), IsRecursionSwitch);
  for (const QString &arg : arguments) {
    const QFileInfo info(arg);
    if (info.isDir()) {
      QStringList found;
      ScanFolder(arg, filter, found, recurse, skipFolders);
      for (const QString &path : found)
        AppendUnique(list, path);
      continue;
    }
    if (FilterTakes(info.fileName(), filter))
      AppendUnique(list, arg);
  }
}

} // namespace tessella
