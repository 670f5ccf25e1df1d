#include "cli/cli_loading.h"

#include "core/base/errors.h"
#include "core/config/ini_file.h"
#include "processing/chain_file.h"
#include "watermark/wmt_file.h"

#include <QFileInfo>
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
  QSet<QString> known{QStringLiteral("order")};
  for (const auto &item : chain)
    if (item)
      known << item->GetName().toLower();
  for (const QString &section : TIniFile(path).ReadSections())
    if (!known.contains(section.toLower()))
      warnings.ReportError(QStringLiteral("%1: [%2]: no item has this name; the section is ignored").arg(path, section));
}

} // namespace

void TPrintedWarnings::ReportError(const QString &message) {
  static std::mutex mutex;
  static QSet<QString> printed;
  const std::lock_guard lock(mutex);
  if (printed.contains(message))
    return;
  printed << message;
  std::fprintf(stderr, "warning: %s\n", qPrintable(message));
}

TPrintedWarnings &TPrintedWarnings::Shared() {
  static TPrintedWarnings warnings;
  return warnings;
}

bool IsPathArg(const QString &name) { return name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')); }

QString ChainArgPath(const QString &nameOrFile) { return IsPathArg(nameOrFile) ? nameOrFile : ChainFilePath(nameOrFile); }

std::unique_ptr<TWaterMarkItem> LoadWatermarkArg(const QString &nameOrFile) {
  auto item = std::make_unique<TWaterMarkItem>();
  if (IsPathArg(nameOrFile) || nameOrFile.endsWith(QLatin1String(".wmt"), Qt::CaseInsensitive)) {
    RequireFile(nameOrFile, "watermark file");
    LoadWatermarkFile(nameOrFile, QFileInfo(nameOrFile).completeBaseName(), item.get(), &TPrintedWarnings::Shared());
  } else {
    RequireFile(WatermarkFileName(nameOrFile), "saved watermark");
    LoadWatermarkItem(nameOrFile, item.get(), &TPrintedWarnings::Shared());
  }
  return item;
}

std::unique_ptr<TProcessChain> LoadChainArg(const QString &nameOrFile) {
  if (nameOrFile.isEmpty())
    return nullptr;
  const QString path = ChainArgPath(nameOrFile);
  RequireFile(path, "chain file");
  auto chain = std::make_unique<TProcessChain>();
  BuildItemCatalogue(nullptr, chain.get());
  LoadChainFile(path, chain.get(), &TPrintedWarnings::Shared());
  ReportUnknownSections(path, *chain, TPrintedWarnings::Shared());
  return chain;
}

} // namespace tessella::cli
