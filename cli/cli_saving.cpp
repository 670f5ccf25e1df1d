#include "cli/cli_saving.h"

#include "cli/terminal_prompts.h"
#include "core/base/errors.h"
#include "core/base/translate.h"

#include <QFileInfo>
#include <cstdio>

namespace tessella::cli {

namespace {

void ReportKept(const char *verb, const QString &path) {
  std::fprintf(stderr, "tessella-cli %s: \"%s\" exists, not overwritten (use --overwrite)\n", verb, qPrintable(path));
}

} // namespace

void SaveVerbImage(const char *verb, const IGPImage &image, const QString &source, const TSaveOption &options) {
  TTerminalOverwriteQuestion question;
  TCollectedErrors errors;
  const TSaveOutcome outcome = SaveImage(image, source, options, question, errors);
  if (!errors.Messages().isEmpty())
    throw ETessellaError(errors.Messages().join(QLatin1Char(' ')).toStdString());
  if (outcome.Result == TSaveResult::srDeclined)
    ReportKept(verb, outcome.Path);
  else
    std::printf("%s\n", qPrintable(outcome.Path));
}

bool MayWrite(const char *verb, const QString &path, bool overwrite) {
  TTerminalOverwriteQuestion question;
  if (overwrite || !QFileInfo::exists(path) ||
      question.AskOverwrite(Tr("File \"%s\" exists! Overwrite it?").replace(QLatin1String("%s"), path), path))
    return true;
  ReportKept(verb, path);
  return false;
}

} // namespace tessella::cli
