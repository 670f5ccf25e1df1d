#pragma once
// Scanning a folder for image files.
#include <QString>
#include <QStringList>

namespace tessella {

// Whether the name's extension is one of the filter's "*.ext" patterns (separated by ";"),
// compared as whole extensions without regard to case: "*.jpg" takes "A.JPG" but not "a.jp".
bool FilterTakes(const QString &fileName, const QString &filter);

// Appends the full paths of the folder's entries that FilterTakes. Entries without an
// extension are never taken. With recurse, sub-folders are descended into; otherwise a folder
// whose name has a matching extension is taken like a file. Entries come in natural name order
// (see NaturalCompare), sub-folders descended where their names fall; nothing is removed. Each
// folder is descended into once, however many links lead to it, so link cycles end.
// skipFolders are left out (a run's output folders): an absolute one where it is, a relative
// one in every folder the scan visits.
void ScanFolder(const QString &folder, const QString &filter, QStringList &list, bool recurse,
                const QStringList &skipFolders = {});

} // namespace tessella
