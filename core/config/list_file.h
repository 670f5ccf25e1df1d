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
#include <cstdio>
#include <optional>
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

// A list read one line at a time as its lines arrive (a pipe's as well as a file's): it holds no
// more of the list than the line being read, and gives each entry as soon as its line has ended.
// Lines end in "\n", "\r\n" or "\r"; a line longer than kMaxLineBytes is reported and skipped.
// A NUL-separated list (find -print0) holds paths ended by NUL bytes, each taken as it stands.
class TListReader {
public:
  // Reads from in, which stays open; source names the list in reports.
  TListReader(std::FILE *in, QString source, IErrorReport *problems = nullptr, bool nulSeparated = false);
  // The next entry, or nothing at the end of the list. Raises ETessellaError naming the list
  // when reading fails.
  std::optional<TListEntry> Next();

  static constexpr qsizetype kMaxLineBytes = 64 * 1024; // sixteen times the longest path Linux takes

private:
  bool ReadLine(QByteArray &line, bool &tooLong);
  std::FILE *FIn;
  QString FSource;
  IErrorReport *FProblems;
  bool FNulSeparated;
  int FLine = 0;
};

} // namespace tessella
