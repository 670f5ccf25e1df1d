#pragma once
// Finding files: scanning a folder for images, resolving a relative resource name, and
// collecting the image files named on a command line.
#include <QString>
#include <QStringList>

namespace tessella {

// Appends the full paths of the folder's entries whose lower-cased extension occurs anywhere
// in the lower-cased filter (a substring test: ".jp" matches "*.jpg"). Entries without an
// extension are never taken. With recurse, sub-folders are descended into; otherwise a folder
// whose name has a matching extension is taken like a file. Nothing is sorted or removed.
void ScanFolder(const QString &folder, const QString &filter, QStringList &list, bool recurse);

// Resolves a possibly relative file name: the search folders are tried in order ("." and ".."
// relative to the reference file's folder), then the base file's folder. Returns the full path
// of an existing file, or an empty string. Never fails.
QString LocateResourceFile(const QString &name, const QStringList &folders,
                           const QString &referenceFile = {}, const QString &baseFile = {});

// Appends the image files named by the arguments, directly or through folders (recursively
// when an argument "-r" or "/r", any case, is present), without duplicates (case-insensitive).
void CollectCommandLineFiles(const QStringList &arguments, const QString &filter,
                             QStringList &list);

// Converts "\" separators of a name read from a file to the platform's.
QString NormalizeSeparators(const QString &name);

} // namespace tessella
