#pragma once
// The inputs of a batch as named on the command line: files and folders, "-" for a list of
// paths on stdin and "@FILE" for a list in a file (one path a line, or the window's list file).
// They are taken as they are reached, so that a list on a pipe is worked through as it arrives
// and never held whole: a list's lines are read one at a time, a folder is scanned when its turn
// comes and gives its image files in sorted name order. Named inputs that cannot be used are
// reported with the reason as they are reached.
#include "core/config/list_file.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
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

struct TInputEvents {
  std::function<void(const TInputProblem &)> Problem; // a named input that cannot be used
  std::function<void(const QString &folder)> Folder;  // a named folder, before its files
};

class TInputStream {
public:
  // Opens the lists among args (raises ECliUsage when a list file cannot be read); reads
  // nothing yet. Folder scans leave out skipFolders (the run's output folders, see ScanFolder).
  // nulSeparated: the lists hold paths ended by NUL bytes.
  TInputStream(const QStringList &args, bool recursive, QStringList skipFolders, TInputEvents events,
               bool nulSeparated = false);
  ~TInputStream();

  // Whether an input is a list, whose length is known only once it has been read.
  bool ReadsLists() const;
  // The next image file, each once, or nothing when the inputs are done. Lines of a list that
  // cannot be read are warned about and skipped; a list that fails to read raises ETessellaError.
  std::optional<TInputFile> Next();

private:
  struct TArgument {
    QString Path;                       // a file or folder, when not a list
    std::unique_ptr<TListReader> List;  // the list's reader, when a list
    std::FILE *Owned = nullptr;         // the list file opened here
  };
  void Take(const QString &path);

  std::vector<TArgument> FArguments;
  size_t FNextArgument = 0;
  bool FRecursive;
  QStringList FSkipFolders;
  TInputEvents FEvents;
  QStringList FFound; // the image files of the input being taken
  qsizetype FNextFound = 0;
  QString FFoundRoot;
  QSet<QString> FSeen; // every file given so far, as the file system compares paths
};

} // namespace tessella::cli
