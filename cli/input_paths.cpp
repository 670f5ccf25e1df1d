/*
 * Turns a batch's command-line inputs into a stream of image files, read as they are needed. The
 * constructor only sorts each argument into a path or a list reader; Next hands out the files
 * found for the current input, then moves on and lets Take check and scan the next path, whether
 * named directly or read from a list line. FSeen, keyed as the file system compares paths, makes
 * each file come out once across all inputs.
 */
#include "cli/input_paths.h"

#include "cli/cli_args.h"
#include "cli/cli_loading.h"
#include "core/base/translate.h"
#include "core/config/command_line_files.h"
#include "core/config/folders.h"
#include "core/config/path_case.h"
#include "core/config/scan_folder.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tessella::cli {

namespace {

bool IsList(const QString &arg) {
  // A lone "@" is not a list and is taken as a path.
  return arg == QLatin1String("-") || (arg.startsWith(QLatin1Char('@')) && arg.size() > 1);
}

// Why a named input cannot be used; empty when it can.
QString InputProblem(const QFileInfo &info) {
  if (!info.exists())
    return QStringLiteral("no such file or folder");
  if (!info.isReadable())
    return info.isDir() ? QStringLiteral("the folder cannot be read") : QStringLiteral("the file cannot be read");
  // The same test as the folder scan's, so a file named directly is taken as a folder's would be.
  if (info.isFile() && !FilterTakes(info.fileName(), kImageFilter))
    return QStringLiteral("not an image file by its extension (the extensions taken are %1)").arg(kImageFilter);
  // Reached only for readable entries that are neither a file nor a folder.
  if (!info.isFile() && !info.isDir())
    return QStringLiteral("not a file or folder");
  return {};
}

// A path as the file system compares it.
QString SeenKey(const QString &path) { return kPathCase == Qt::CaseInsensitive ? path.toCaseFolded() : path; }

} // namespace

TInputStream::TInputStream(const QStringList &args, bool recursive, QStringList skipFolders, TInputEvents events,
                           bool nulSeparated)
    : FRecursive(recursive), FSkipFolders(std::move(skipFolders)), FEvents(std::move(events)) {
  for (const QString &arg : args) {
    TArgument argument;
    // Tested before IsList, since "-" matches it too; stdin is not opened here, so it is not
    // marked Owned and never closed.
    if (arg == QLatin1String("-")) {
      argument.List = std::make_unique<TListReader>(stdin, QStringLiteral("stdin"), &TPrintedWarnings::Shared(), nulSeparated);
    } else if (IsList(arg)) {
      const QString file = arg.mid(1);
      // The "e" in the mode asks glibc for close-on-exec.
      argument.Owned = std::fopen(QFile::encodeName(file).constData(), "rbe");
      if (!argument.Owned)
        throw ECliUsage(Tr("Cannot read the list \"%1\": %2").arg(file, QString::fromLocal8Bit(std::strerror(errno))));
      argument.List = std::make_unique<TListReader>(argument.Owned, file, &TPrintedWarnings::Shared(), nulSeparated);
    } else {
      argument.Path = arg;
    }
    FArguments.push_back(std::move(argument));
  }
}

TInputStream::~TInputStream() {
  for (const TArgument &argument : FArguments)
    if (argument.Owned)
      std::fclose(argument.Owned);
}

bool TInputStream::ReadsLists() const {
  return std::any_of(FArguments.begin(), FArguments.end(), [](const TArgument &a) { return a.List != nullptr; });
}

// The image files a named input gives, or its problem reported.
void TInputStream::Take(const QString &path) {
  // Only files are entered into FSeen, so this skips a file already given; a folder is scanned
  // again each time it is named.
  if (FSeen.contains(SeenKey(path)))
    return; // a file given already: the same again costs no look at the disk
  const QFileInfo info(path);
  if (const QString problem = InputProblem(info); !problem.isEmpty()) {
    if (FEvents.Problem)
      FEvents.Problem({path, problem});
    return;
  }
  if (info.isDir() && FEvents.Folder)
    FEvents.Folder(path);
  QStringList arguments{path};
  if (FRecursive)
    arguments << QStringLiteral("-r");
  // The previous input's files have all been handed out by now, as Next calls Take only once they
  // are exhausted.
  FFound.clear();
  FNextFound = 0;
  CollectCommandLineFiles(arguments, kImageFilter, FFound, FSkipFolders);
  FFoundRoot = info.isDir() ? path : QString();
}

std::optional<TInputFile> TInputStream::Next() {
  // Loops until a file comes out, since an input may give nothing: a problem, a file seen already,
  // or an empty folder.
  while (true) {
    while (FNextFound < FFound.size()) {
      const QString &path = FFound[FNextFound++];
      if (!FSeen.contains(SeenKey(path))) {
        FSeen.insert(SeenKey(path));
        return TInputFile{path, FFoundRoot};
      }
    }
    FFound.clear();
    FNextFound = 0;
    if (FNextArgument >= FArguments.size())
      return std::nullopt;
    TArgument &argument = FArguments[FNextArgument];
    // A path is taken once and its argument passed; a list stays current, giving one line per
    // pass, until its reader returns nothing.
    if (!argument.List) {
      ++FNextArgument;
      Take(argument.Path);
    } else if (const std::optional<TListEntry> entry = argument.List->Next()) {
      Take(entry->Path);
    } else {
      ++FNextArgument;
    }
  }
}

} // namespace tessella::cli
