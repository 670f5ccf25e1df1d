#pragma once
// Resolving a relative resource name over the search folders.
#include <QString>
#include <QStringList>

namespace tessella {

// Resolves a possibly relative file name: the search folders are tried in order ("." and ".."
// relative to the reference file's folder), then the base file's folder. Returns the full path
// of an existing file, or an empty string. Never fails.
QString LocateResourceFile(const QString &name, const QStringList &folders,
                           const QString &referenceFile = {}, const QString &baseFile = {});

} // namespace tessella
