#include "cli/cli_saving.h"

#include "cli/escaped_text.h"
#include "cli/item_image_io.h"
#include "cli/terminal_prompts.h"
#include "core/base/errors.h"
#include "core/base/translate.h"

#include <QFileInfo>
#include <cstdio>

namespace tessella::cli {

namespace {

QString KeptNotice(const QString &path) {
  return QStringLiteral("\"%1\" exists, not overwritten (use --overwrite)").arg(path);
}

} // namespace

void TakeOutputPath(const QString &out, TSaveOption &options) {
  options.Format = FormatOfPath(out);
  options.SaveAs = out;
  options.KeepExtension = true;
}

QString PlanVerbOutput(const QString &source, const TSaveOption &options) {
  TTerminalOverwriteQuestion question;
  TCollectedErrors errors;
  const TSaveOutcome plan = PlanOutput(source, options, question, errors);
  if (!errors.Messages().isEmpty())
    throw ETessellaError(errors.Messages().join(QLatin1Char(' ')).toStdString());
  if (plan.Result == TSaveResult::srDeclined)
    throw ETessellaError(KeptNotice(plan.Path).toStdString());
  if (plan.Result != TSaveResult::srSaved)
    throw ETessellaError("nothing to write");
  return plan.Path;
}

void WriteVerbImage(const QString &path, const IGPImage &image, const TSaveOption &options) {
  if (!image || image->IsEmpty())
    throw ETessellaError(QStringLiteral("no picture to write to \"%1\"").arg(path).toStdString());
  WriteOutput(path, EncodeOutput(image, options));
  std::printf("%s\n", PrintableLine(path).constData());
}

bool MayWrite(const char *verb, const QString &path, bool overwrite) {
  TTerminalOverwriteQuestion question;
  if (overwrite || !QFileInfo::exists(path) ||
      question.AskOverwrite(Tr("File \"%s\" exists! Overwrite it?").replace(QLatin1String("%s"), path), path))
    return true;
  std::fprintf(stderr, "tessella-cli %s: %s\n", verb, PrintableLine(KeptNotice(path)).constData());
  return false;
}

} // namespace tessella::cli
