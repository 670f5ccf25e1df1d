// tessella-cli watermark show NAME | save NAME NEWNAME: saved watermarks for scripts.
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "watermark/watermark_json.h"
#include "watermark/wmt_file.h"

#include <QJsonDocument>
#include <cstdio>

namespace tessella::cli {

namespace {

const QString kUsage = QStringLiteral("watermark show NAME | watermark save NAME NEWNAME");

int RunWatermark(const QStringList &args) {
  const TCliArgs parsed(args, {});
  const QStringList &pos = parsed.Positional();
  if (pos.size() == 2 && pos[0] == QLatin1String("show")) {
    TWaterMarkItem item;
    LoadWatermarkItem(pos[1], &item);
    std::fputs(QJsonDocument(WatermarkToJson(item)).toJson(QJsonDocument::Indented).constData(), stdout);
    return kExitOk;
  }
  if (pos.size() == 3 && pos[0] == QLatin1String("save")) {
    TWaterMarkItem item;
    LoadWatermarkItem(pos[1], &item);
    SaveWatermarkItem(pos[2], &item);
    std::printf("%s\n", qPrintable(WatermarkFileName(pos[2])));
    return kExitOk;
  }
  throw ECliUsage(QStringLiteral("usage: tessella-cli ") + kUsage);
}

const TCliVerbRegistrar kRegistrar{{"watermark", "show NAME | save NAME NEWNAME",
                                    "prints a saved watermark as JSON, or saves it under a new name",
                                    RunWatermark}};

} // namespace

} // namespace tessella::cli
