#pragma once
// Text from files (EXIF fields, file names and the messages that quote them) made safe to print
// on a terminal: control characters, escape sequences and invisible direction marks are shown
// as escapes, never acted on.
#include <QByteArray>
#include <QString>

namespace tessella::cli {

// "\n", "\r", "\t" and "\\" for those characters, "\xHH" for the other C0 and C1 controls and
// DEL, "\u{HHHH}" for invisible format characters (direction overrides and the like).
QString EscapedText(const QString &text);

// A line for the terminal (an error, a warning, a report line naming files), escaped as
// EscapedText escapes but with backslashes kept, so that names without controls read as they
// are; as the bytes to print.
QByteArray PrintableLine(const QString &text);
QByteArray PrintableLine(const char *utf8);

} // namespace tessella::cli
