#pragma once
// Collecting the image files named on a command line.
#include <QString>
#include <QStringList>

namespace tessella {

// Appends the image files named by the arguments, directly or through folders (recursively
// when an argument "-r" or "/r", any case, is present), without duplicates (paths compared as
// the file system compares them).
void CollectCommandLineFiles(const QStringList &arguments, const QString &filter,
                             QStringList &list);

} // namespace tessella
