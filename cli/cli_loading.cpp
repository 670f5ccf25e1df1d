/*
 * Loads the command line's watermark and chain arguments. Each argument is taken either as a file
 * path or as the name of a saved item, and the file must exist. Loader warnings go to stderr
 * through one shared printer that prints each distinct message once. ChainFileProblems instead
 * gathers a chain file's problems into a list: load errors, sections no item claims, keys no
 * parameter matches and numbers that cannot be read.
 */
#include "cli/cli_loading.h"

#include "cli/escaped_text.h"
#include "core/base/errors.h"
#include "core/config/ini_file.h"
#include "processing/chain_file.h"
#include "watermark/wmt_file.h"

#include <QFileInfo>
#include <algorithm>
#include <QSet>
#include <cstdio>
#include <mutex>

namespace tessella::cli {

namespace {

void RequireFile(const QString &path, const char *what) {
  if (!QFileInfo(path).isFile())
    throw ETessellaError(QStringLiteral("%1 \"%2\" not found").arg(QLatin1String(what), path).toStdString());
}

// A section that names no item is skipped by the loader: most often a misspelt item name.
void ReportUnknownSections(const QString &path, const TProcessChain &chain, IErrorReport &warnings) {
  // "order" is accepted as a section though no item has that name. Both sides are lowercased, so
  // the match ignores case.
  QSet<QString> known{QStringLiteral("order")};
  for (const auto &item : chain)
    if (item)
      known << item->GetName().toLower();
  for (const QString &section : TIniFile(path).ReadSections())
    if (!known.contains(section.toLower()))
      warnings.ReportError(QStringLiteral("%1: [%2]: no item has this name; the section is ignored").arg(path, section));
}

} // namespace

QStringList ChainFileProblems(const QString &path) {
  TProcessChain chain;
  // The chain is filled from the item catalogue before loading, so the checks below see each
  // catalogued item's section.
  BuildItemCatalogue(nullptr, &chain);
  TCollectedErrors problems;
  LoadChainFile(path, &chain, &problems);
  ReportUnknownSections(path, chain, problems);
  const TIniFile ini(path);
  for (const auto &item : chain) {
    if (!item)
      continue;
    const QString section = item->GetName();
    for (const QString &key : ini.ReadSection(section)) {
      // Every section may hold Enabled, and it is not matched against the item's parameters.
      if (key.compare(QLatin1String("Enabled"), Qt::CaseInsensitive) == 0)
        continue;
      const auto &params = item->Params();
      // Parameter names are matched ignoring case, as section names are.
      const auto param = std::find_if(params.begin(), params.end(),
                                      [&](const TIPAParamItem &p) { return p.Name.compare(key, Qt::CaseInsensitive) == 0; });
      const QString value = ini.ReadString(section, key, {});
      double number = 0;
      // Only integer and float parameters are checked for a readable value, both with TextToFloat.
      // Values of other kinds pass as written.
      if (param == params.end())
        problems.ReportError(QStringLiteral("%1: [%2] %3: no parameter has this name").arg(path, section, key));
      else if ((param->Data == pkInteger || param->Data == pkFloat) && !TextToFloat(value, number))
        problems.ReportError(QStringLiteral("%1: [%2] %3=%4 cannot be read").arg(path, section, key, value));
    }
  }
  return problems.Messages();
}

void TPrintedWarnings::ReportError(const QString &message) {
  // These statics are shared by every call and every instance, so a message repeated for many
  // photos is printed once per process, and the mutex guards the set.
  static std::mutex mutex;
  static QSet<QString> printed;
  const std::lock_guard lock(mutex);
  if (printed.contains(message))
    return;
  printed << message;
  std::fprintf(stderr, "warning: %s\n", PrintableLine(message).constData());
}

TPrintedWarnings &TPrintedWarnings::Shared() {
  static TPrintedWarnings warnings;
  return warnings;
}

// Any slash or backslash makes a path, so "./web" or "sub\web" is read as a file even without
// ".wmt".
bool IsPathArg(const QString &name) { return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')); }

namespace {
// A path, or a name with the extension that is a file here; "web.wmt" with no such file here is
// the saved watermark "web", as "web" is.
bool NamesWatermarkFile(const QString &nameOrFile) {
  // If "web.wmt" exists in the current folder, it is that file. Otherwise it is the saved
  // watermark "web". The extension test ignores case.
  return IsPathArg(nameOrFile) ||
         (nameOrFile.endsWith(QLatin1String(".wmt"), Qt::CaseInsensitive) && QFileInfo(nameOrFile).isFile());
}
} // namespace

QString SavedWatermarkName(const QString &name) {
  // chopped(4) drops ".wmt", so "WEB.WMT" gives "WEB".
  return name.endsWith(QLatin1String(".wmt"), Qt::CaseInsensitive) ? name.chopped(4) : name;
}

QString WatermarkArgFile(const QString &nameOrFile) {
  return NamesWatermarkFile(nameOrFile) ? nameOrFile : WatermarkFileName(nameOrFile);
}

std::unique_ptr<TWaterMarkItem> LoadWatermarkArg(const QString &nameOrFile) {
  auto item = std::make_unique<TWaterMarkItem>();
  if (NamesWatermarkFile(nameOrFile)) {
    RequireFile(nameOrFile, "watermark file");
    // The loader is given completeBaseName, so "a/b.c.wmt" is loaded under the name "b.c".
    LoadWatermarkFile(nameOrFile, QFileInfo(nameOrFile).completeBaseName(), item.get(), &TPrintedWarnings::Shared());
  } else {
    RequireFile(WatermarkFileName(nameOrFile), "saved watermark");
    LoadWatermarkItem(SavedWatermarkName(nameOrFile), item.get(), &TPrintedWarnings::Shared());
  }
  return item;
}

std::unique_ptr<TProcessChain> LoadChainArg(const QString &nameOrFile) {
  // An empty argument means no chain, returned as nullptr rather than raised as an error.
  if (nameOrFile.isEmpty())
    return nullptr;
  const QString path = ResolveChainFile(nameOrFile);
  RequireFile(path, "chain file");
  auto chain = std::make_unique<TProcessChain>();
  BuildItemCatalogue(nullptr, chain.get());
  LoadChainFile(path, chain.get(), &TPrintedWarnings::Shared());
  // Unknown sections are only printed as warnings, and the loaded chain is still returned.
  ReportUnknownSections(path, *chain, TPrintedWarnings::Shared());
  return chain;
}

} // namespace tessella::cli
