#pragma once
// The inputs of a batch as named on the command line: files and folders, "-" for a list of
// paths on stdin and "@FILE" for a list in a file (one path a line, or the window's list file). Named inputs that cannot be
// used are reported with the reason; folders give their image files in sorted name order.
#include <QString>
#include <QStringList>
#include <vector>

namespace tessella::cli {

struct TInputFile {
  QString Path;
  QString Root; // the folder argument it was found in; empty for a file named directly
};

struct TInputProblem {
  QString Path;
  QString Reason;
};

struct TInputs {
  std::vector<TInputFile> Files;
  std::vector<TInputProblem> Problems;
};

// "-" and "@FILE" replaced by the paths they list: plain paths or the window's exported lines
// (blank lines skipped, unreadable lines warned about). Raises ECliUsage when a list file cannot
// be read.
QStringList ExpandInputLists(const QStringList &args);

// The image files the paths name, without duplicates; the named files that do not exist, cannot
// be read or are not image files, and the folders that do not exist or cannot be read, in
// Problems. Folder scans leave out skipFolders (the run's output folders, see ScanFolder).
TInputs CollectInputs(const QStringList &paths, bool recursive, const QStringList &skipFolders = {});

} // namespace tessella::cli
