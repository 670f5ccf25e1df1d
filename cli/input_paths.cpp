#include "cli/input_paths.h"

#include "cli/cli_args.h"
#include "cli/cli_loading.h"
#include "core/base/errors.h"
#include "core/config/command_line_files.h"
#include "core/config/folders.h"
#include "core/config/list_file.h"
#include "core/config/scan_folder.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace tessella::cli {

namespace {

QStringList PathsOf(const std::vector<TListEntry> &entries) {
  QStringList paths;
  for (const TListEntry &entry : entries)
    paths << entry.Path;
  return paths;
}

QStringList ListFrom(const QString &arg) {
  if (arg == QLatin1String("-")) {
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
      throw ECliUsage(QStringLiteral("cannot read the list of paths on stdin"));
    return PathsOf(ParseListText(QString::fromUtf8(in.readAll()), QStringLiteral("stdin"), &TPrintedWarnings::Shared()));
  }
  try {
    return PathsOf(ReadListFile(arg.mid(1), &TPrintedWarnings::Shared()));
  } catch (const ETessellaError &error) {
    throw ECliUsage(QString::fromUtf8(error.what()));
  }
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
  if (!info.isFile() && !info.isDir())
    return QStringLiteral("not a file or folder");
  return {};
}

} // namespace

QStringList ExpandInputLists(const QStringList &args) {
  QStringList paths;
  for (const QString &arg : args)
    if (arg == QLatin1String("-") || (arg.startsWith(QLatin1Char('@')) && arg.size() > 1))
      paths << ListFrom(arg);
    else
      paths << arg;
  return paths;
}

TInputs CollectInputs(const QStringList &paths, bool recursive, const QStringList &skipFolders) {
  TInputs inputs;
  QStringList all;
  for (const QString &path : paths) {
    const QFileInfo info(path);
    if (const QString problem = InputProblem(info); !problem.isEmpty()) {
      inputs.Problems.push_back({path, problem});
      continue;
    }
    QStringList arguments{path};
    if (recursive)
      arguments << QStringLiteral("-r");
    const qsizetype before = all.size();
    CollectCommandLineFiles(arguments, kImageFilter, all, skipFolders);
    for (qsizetype i = before; i < all.size(); ++i)
      inputs.Files.push_back({all[i], info.isDir() ? path : QString()});
  }
  return inputs;
}

} // namespace tessella::cli
