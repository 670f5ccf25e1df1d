// tessella-cli watermark show NAME | save [--overwrite] NAME NEWNAME: saved watermarks for scripts.
#include "cli/cli_args.h"
#include "cli/cli_loading.h"
#include "cli/cli_saving.h"
#include "cli/cli_verb.h"
#include "watermark/watermark_json.h"
#include "watermark/wmt_file.h"

#include <QJsonDocument>
#include <algorithm>
#include <cstdio>

namespace tessella::cli {

namespace {

const QString kUsage = QStringLiteral("watermark show NAME | watermark save [--overwrite] NAME NEWNAME");

// A saved watermark's name becomes a file name in the Settings folder and a line of the list:
// it must be a plain, visible name.
void RequireUsableName(const QString &name) {
  const bool usable = !name.trimmed().isEmpty() && !name.startsWith(QLatin1Char('.')) &&
                      std::none_of(name.begin(), name.end(), [](QChar c) {
                        return c.unicode() < 32 || c.unicode() == 127 || c == QLatin1Char('/') || c == QLatin1Char('\\');
                      });
  if (!usable)
    throw ECliUsage(QStringLiteral("\"%1\" cannot name a watermark: it must not be empty, start with \".\" or "
                                   "hold control characters or \"/\" or \"\\\"").arg(name));
}

const QList<TOptionDecl> kOptions = {
    {"overwrite", false, false, {}, {}, "save: replaces an existing NEWNAME", "ask on a terminal, else keep it"},
};

int RunWatermark(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  const QStringList &pos = parsed.Positional();
  if (pos.size() == 2 && pos[0] == QLatin1String("show")) {
    const auto loaded = LoadWatermarkArg(pos[1]);
    TWaterMarkItem &item = *loaded;
    std::fputs(QJsonDocument(WatermarkToJson(item)).toJson(QJsonDocument::Indented).constData(), stdout);
    return kExitOk;
  }
  if (pos.size() == 3 && pos[0] == QLatin1String("save")) {
    RequireUsableName(pos[2]);
    if (!MayWrite("watermark", WatermarkFileName(pos[2]), parsed.Has("overwrite")))
      return kExitOk;
    const auto item = LoadWatermarkArg(pos[1]);
    SaveWatermarkItem(pos[2], item.get());
    std::printf("%s\n", qPrintable(WatermarkFileName(pos[2])));
    return kExitOk;
  }
  throw ECliUsage(QStringLiteral("usage: tessella-cli ") + kUsage);
}

const TCliVerbRegistrar kRegistrar{{"watermark", "show NAME | save [--overwrite] NAME NEWNAME",
                                    "prints a saved watermark as JSON, or saves it under a new name",
                                    RunWatermark, kOptions, "show showcase",
                                    "NAME is a saved watermark's name in the Settings folder, or a .wmt file by its "
                                    "path; a NAME that does not exist is an error."}};

} // namespace

} // namespace tessella::cli
