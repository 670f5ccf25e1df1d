#pragma once
// File names that are not valid in the file-name encoding (UTF-8): Qt's folder listings leave
// them out, so a scan never sees them. This finds them, so that they can be reported.
#include <QString>
#include <QStringList>

namespace tessella {

// The paths of the folder's entries (and its sub-folders' with recurse) whose names do not
// decode and whose extension occurs in the filter (as ScanFolder matches it), each byte
// outside ASCII shown as "\xHH".
QStringList UndecodableNames(const QString &folder, const QString &filter, bool recurse);

} // namespace tessella
