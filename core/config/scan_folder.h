#pragma once
// Scanning a folder for image files.
#include <QString>
#include <QStringList>

namespace tessella {

// Appends the full paths of the folder's entries whose lower-cased extension occurs anywhere
// in the lower-cased filter (a substring test: ".jp" matches "*.jpg"). Entries without an
// extension are never taken. With recurse, sub-folders are descended into; otherwise a folder
// whose name has a matching extension is taken like a file. Entries come in natural name order
// (see NaturalCompare), sub-folders descended where their names fall; nothing is removed. Each
// folder is descended into once, however many links lead to it, so link cycles end.
void ScanFolder(const QString &folder, const QString &filter, QStringList &list, bool recurse);

} // namespace tessella
