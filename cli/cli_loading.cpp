#include "cli/cli_loading.h"

#include "core/base/errors.h"
#include "processing/chain_file.h"
#include "watermark/wmt_file.h"

#include <QFileInfo>
#include <cstdio>

namespace tessella::cli {

namespace {

// Warnings about the files read, printed as they come.
class TPrintedWarnings : public IErrorReport {
public:
  void ReportError(const QString &message) override { std::fprintf(stderr, "%s\n", qPrintable(message)); }
};

void RequireFile(const QString &path, const char *what) {
  if (!QFileInfo(path).isFile())
    throw ETessellaError(QStringLiteral("%1 \"%2\" not found").arg(QLatin1String(what), path).toStdString());
}
} // namespace

std::unique_ptr<TWaterMarkItem> LoadWatermarkArg(const QString &nameOrFile) {
  auto item = std::make_unique<TWaterMarkItem>();
  TPrintedWarnings warnings;
  if (nameOrFile.endsWith(QLatin1String(".wmt"), Qt::CaseInsensitive)) {
    RequireFile(nameOrFile, "watermark file");
    LoadWatermarkFile(nameOrFile, QFileInfo(nameOrFile).completeBaseName(), item.get(), &warnings);
  } else {
    RequireFile(WatermarkFileName(nameOrFile), "saved watermark");
    LoadWatermarkItem(nameOrFile, item.get(), &warnings);
  }
  return item;
}

std::unique_ptr<TProcessChain> LoadChainArg(const QString &name) {
  if (name.isEmpty())
    return nullptr;
  RequireFile(ChainFilePath(name), "chain file");
  auto chain = std::make_unique<TProcessChain>();
  BuildItemCatalogue(nullptr, chain.get());
  TPrintedWarnings warnings;
  LoadChain(name, chain.get(), &warnings);
  return chain;
}

} // namespace tessella::cli
