#pragma once
// Small helpers shared by the linear encoders whose tables give bars and spaces as narrow and
// wide elements.
#include <QString>
#include <QStringList>

namespace tessella {

// Elements alternate bar, space, bar, ... starting with a bar: "n" is one module, "w" two.
QString ExpandWideNarrow(const char *elements);

// Each pattern followed by a one-module gap, the last gap dropped.
QString JoinWithGaps(const QStringList &patterns);

// The text without leading and trailing blanks and control characters.
QString TrimBlanks(const QString &text);

} // namespace tessella
