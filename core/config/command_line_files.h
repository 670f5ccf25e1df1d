#pragma once
// Collecting the image files named on a command line.
#include <QString>
#include <QStringList>

namespace tessella {

// Appends the image files named by the arguments, directly or through folders (recursively
// when an argument "-r" or "/r", any case, is present), without duplicates (paths compared as
// the file system compares them). Folder scans leave out skipFolders (see ScanFolder).
void CollectCommandLineFiles(const QStringList &arguments, const QString &filter,
                             QStringList &list, const QStringList &skipFolders = {});

// The desktop program's answer to --help: its command line, what it does with it, and the
// environment it reads. The window prints it and the manual page repeats it.
QString WindowCommandLineHelp();

} // namespace tessella
