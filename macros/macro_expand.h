#pragma once
// The macro passes: EXIF values, file facts (folder, name, extension, dates) and the rename
// rule that turns them into an output path. Every replacement ignores letter case.
#include "macros/exif_values.h"

#include <QDateTime>
#include <QString>

namespace tessella {

// Replaces the counter, EXIF and date tags with the store's values (missing values give the
// empty text). Dates come from DateTimeOriginal, or from now when the store has none.
QString ExpandExifMacros(const QString &text, const TExifValues &exif,
                         const QDateTime &now = QDateTime::currentDateTime());

// Replaces the folder, name, extension, stamp and date tags with facts of the source file;
// the text comes back unchanged when the file does not exist.
QString ExpandFileMacros(const QString &text, const QString &sourcePath);

// The output path of a rename rule: the file pass, then (unless the result is rooted or holds
// characters no path may hold) the source folder in front; with keepPath false only the file
// name. The rule comes back unchanged when the source does not exist.
QString ExpandRenameMacros(const QString &rule, const QString &sourcePath, bool keepPath);

} // namespace tessella
