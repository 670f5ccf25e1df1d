#pragma once
// Text from files (EXIF fields and the like) made safe to print on a terminal: control
// characters, escape sequences and invisible direction marks are shown as escapes, never acted on.
#include <QString>

namespace tessella::cli {

// "\n", "\r", "\t" and "\\" for those characters, "\xHH" for the other C0 and C1 controls and
// DEL, "\u{HHHH}" for invisible format characters (direction overrides and the like).
QString EscapedText(const QString &text);

} // namespace tessella::cli
