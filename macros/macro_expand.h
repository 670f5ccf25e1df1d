#pragma once
// The macro passes: EXIF values, file facts (folder, name, extension, dates) and the rename
// rule that turns them into an output path. Every replacement ignores letter case.
#include "macros/exif_values.h"

#include <QDateTime>
#include <QString>
#include <vector>

namespace tessella {

// Replaces the tags of a watermark text in one pass: the EXIF and date tags with the store's
// values when exif is given (missing values give the empty text; dates come from
// DateTimeOriginal, else from the source file's modification time, else from now), then the folder, name, extension, stamp and date tags with
// facts of the source file when it exists. Tags without a value stay as they are, and a
// value is inserted as it is: a value holding a tag is not expanded again.
// counter is the file's number in its run (from 1): the tags "<0/>" .. "<0000/>" give it
// zero-padded to their digits. 0 numbers nothing: the EXIF pass then removes those tags.
QString ExpandTextMacros(const QString &text, const TExifValues *exif, const QString &sourcePath,
                         const QDateTime &now = QDateTime::currentDateTime(), int counter = 0);

// The output path of a rename rule: both passes at once, then (unless the result is rooted or
// holds characters no path may hold) the source folder in front; with keepPath false only the
// file name. The rule's own "\" and "/" are folder separators; an inserted value (but the
// source folder) is a name, its separators and ".." replaced by "_", so it never leaves the
// folders the rule names. Without a source file the file tags stay and no folder is added.
// The same for a text that is widget markup: each value goes in as XML text (&, <, > and quotes
// escaped), so that a name such as "Tom & Jerry" never breaks the markup and reads back as it is.
QString ExpandMarkupMacros(const QString &text, const TExifValues *exif, const QString &sourcePath,
                           const QDateTime &now, int counter);

// The longest text a macro inserts: a longer EXIF value (a damaged or hostile file) is cut to it.
constexpr qsizetype kMaxMacroValueLength = 1024;
// The tags among exif whose texts are longer, in tag order.
std::vector<uint32_t> OverlongMacroValues(const TExifValues &exif);

QString ExpandRenameMacros(const QString &rule, const TExifValues &exif, const QString &sourcePath,
                           bool keepPath, int counter = 0);

} // namespace tessella
