#pragma once
// Small text routines shared by the shell, the file list and the barcode encoders.
#include <QString>
#include <QStringList>

namespace tessella {

// True when text ends with suffix, without regard to case; false when either is empty or
// the suffix is longer.
bool EndsText(const QString &text, const QString &suffix);

// Splits with the delimited-text rules: a double-quoted field keeps its delimiters and blanks
// and loses its quotes ("" inside quotes is one quote); outside quotes blanks separate fields
// too.
QStringList SplitText(const QString &text, QChar delimiter);

// True when the whole text converts to a number.
bool IsNumber(const QString &text);

// True for the characters 0 to 9.
bool IsDigit(QChar c);

// Converts "\" separators of a name read from a file to the platform's.
QString NormalizeSeparators(const QString &name);

} // namespace tessella
