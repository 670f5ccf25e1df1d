#pragma once
// The keys a .wmt file may hold: the [Watermark] section's from its field table, the others from
// what the engine itself writes for a watermark of default values with one element of each kind,
// so keys the engine learns appear here too.
#include "core/base/error_report.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tessella::cli {

struct TWmtKey {
  QString Section; // "Watermark", "Text", "Image", "Text_N" or "Image_N"
  QString Key;
  QString Default; // as a new watermark writes it
};

const std::vector<TWmtKey> &WmtKeyTable();

// The table's name for a section of a file ("Text_3" is "Text_N"); empty for a section no
// watermark has.
QString WmtSectionKind(const QString &section);

// The key as the table spells it, in the section's kind; empty when the kind has no such key.
QString KnownWmtKey(const QString &sectionKind, const QString &key);

// Every problem of a .wmt file: values that cannot be read or lie outside what can be drawn
// (as loading reports them), and sections and keys no watermark has.
QStringList WmtFileProblems(const QString &path);

} // namespace tessella::cli
