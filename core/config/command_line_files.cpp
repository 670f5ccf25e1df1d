/*
 * Turns command-line arguments into image paths. Folder arguments are scanned through ScanFolder,
 * and other arguments are kept when FilterTakes accepts their file name. Every path is checked
 * against the list for duplicates. The recursion switch is looked for before the loop, so it
 * applies to every folder wherever it stands.
 */
#include "core/config/command_line_files.h"
#include "core/config/path_case.h"
#include "core/config/scan_folder.h"
#include "core/base/translate.h"

#include <QFileInfo>

namespace tessella {

namespace {

bool IsRecursionSwitch(const QString &arg) {
  // The switch must be exactly two characters, so "-rf" and "--r" do not count.
  return arg.size() == 2 && (arg[0] == QLatin1Char('-') || arg[0] == QLatin1Char('/')) &&
         arg[1].toLower() == QLatin1Char('r');
}

void AppendUnique(QStringList &list, const QString &path) {
  // Paths that were in the list before the call count as duplicates too; the check is a linear
  // search of the whole list.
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
    // A named file is judged by its name alone; whether it exists is not checked here.
    if (FilterTakes(info.fileName(), filter))
      AppendUnique(list, arg);
  }
}

QString WindowCommandLineHelp() {
  // The whole help text is a single catalogue key, so any edit to it needs the matching
  // translation entry edited as well.
  return Tr("Usage: tessella [-r] [FILE|FOLDER]...\n"
            "       tessella --help | --version\n\n"
            "Opens the window with the image files named and the images of the folders named; -r also takes "
            "the images of their sub-folders. While a window of the same user runs, the files and folders go "
            "to that window and the start ends.\n\n"
            "Options:\n"
            "  -r          descends into the sub-folders of folder arguments\n"
            "  -h, --help  prints this help\n"
            "  --version   prints the version\n\n"
            "Environment:\n"
            "  TESSELLA_HOME  a program folder (Settings/, Resources/) to use instead of the installed or "
            "portable one\n\n"
            "For batches without a window, see tessella-cli --help.\n");
}

} // namespace tessella
