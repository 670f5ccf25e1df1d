#pragma once
// Lists of photos in a text file, as the window exports them and as scripts write them. One
// reader serves the window's import and the command line's "@FILE" and "-":
//   - the window's lines: "caption", "path" (UTF-8, usually with a byte-order mark);
//   - plain lines: one path each, as it stands;
//   - blank lines are skipped.
// A line that starts with a double quote is read with the delimited-text rules: one field is a
// path, two are a caption and a path; other lines of that kind are reported and skipped.
#include "core/base/error_report.h"

#include <QString>
#include <vector>

namespace tessella {

struct TListEntry {
  QString Caption; // the window's caption, or the path's file name
  QString Path;
};

// The entries of a list's text, in order. Lines that cannot be read go to problems, naming
// source and the line number.
std::vector<TListEntry> ParseListText(const QString &text, const QString &source, IErrorReport *problems = nullptr);

// The entries of a list file. Raises ETessellaError naming the file when it cannot be read.
std::vector<TListEntry> ReadListFile(const QString &file, IErrorReport *problems = nullptr);

} // namespace tessella
