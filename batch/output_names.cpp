/*
 * Previews a batch run's outputs from metadata alone. Each file is numbered in list order, loaded
 * without pixels, and skipped if it carries an output mark (unless the request includes marked
 * photos). Otherwise it is named with its own rule or the options' mask and checked against
 * outputs already claimed. The counter, the namer's last name and the claimed-output map all
 * persist across calls, so Preview must be called once per file, in run order, on one previewer.
 */
#include "batch/output_names.h"

#include "batch/batch.h"
#include "core/base/translate.h"
#include "core/io/image_load.h"
#include "core/io/output_mark.h"
#include "macros/exif_capture.h"
#include "macros/exif_store.h"
#include "macros/macro_expand.h"

#include <QFileInfo>

namespace tessella {

namespace {

// The failure the run would meet when it decides on the preview's output, as its plan does:
// a refused name, or an output already written from an earlier photo; the written outputs grow.
QString PlannedWriteError(const TOutputPreview &preview, const TSaveOption &options,
                          std::map<QString, QString> &written) {
  // The absolute path is the key, so relative and absolute spellings of one output collide.
  const QString key = QFileInfo(preview.Output).absoluteFilePath();
  // An earlier claim is reported before the refusal check, naming the first photo that claimed the
  // output.
  if (const auto first = written.find(key); first != written.end())
    return SecondWriteError(preview.Input, first->first, first->second);
  if (QString refused = RefusedOutputName(preview.Input, options); !refused.isEmpty())
    return refused;
  // An output is claimed only when the run would write it: it does not exist yet, or overwriting
  // is on.
  if (!preview.OutputExists || options.Overwrite)
    written.emplace(key, preview.Input);
  return {};
}

} // namespace

QString TOutputNamer::Name(const QString &path, const IGPImage &metadata, const QString &rule, int counter) {
  // The first photo with null metadata gets an empty name, since FLast starts empty.
  if (!metadata)
    return FLast;
  TExifStore exif;
  CaptureExif(metadata, &exif);
  return FLast = ExpandRenameMacros(rule, exif.ExifValues(), path, true, counter);
}

QString SecondWriteError(const QString &source, const QString &output, const QString &firstSource) {
  return Tr("\"%1\" would replace \"%2\", written from \"%3\" in this run").arg(source, output, firstSource);
}

TOutputPreview TOutputPreviewer::Preview(const TBatchFile &file) {
  // The counter advances for unreadable, missing and marked files too, so the third file in the
  // list always gets 3.
  const int counter = ++FCounter;
  TOutputPreview preview;
  preview.Input = file.Path;
  IGPImage metadata;
  try {
    metadata = LoadImageMetadata(preview.Input);
  } catch (const std::exception &e) {
    // A thrown load means the file is there but unreadable, unlike a null result, which marks it
    // missing.
    preview.InputExists = true;
    preview.Error = QString::fromUtf8(e.what());
    return preview;
  }
  preview.InputExists = metadata != nullptr;
  if (metadata && !FRequest.IncludeMarked)
    preview.MarkedFrom = OutputMarkSource(metadata->XmpPacket);
  if (preview.MarkedFrom)
    return preview;
  TSaveOption options = FRequest.Options;
  // A file's own rename rule wins over the options' mask.
  options.SaveAs = FNamer.Name(preview.Input, metadata, file.RenameRule.isEmpty() ? options.RenameMask : file.RenameRule,
                               counter);
  // When no name is formed, Output stays empty and no error is set.
  if (!options.SaveAs.isEmpty()) {
    preview.Output = OutputPath(options);
    preview.OutputExists = QFileInfo::exists(preview.Output);
    if (preview.InputExists) // a missing photo is skipped before its output is decided
      preview.Error = PlannedWriteError(preview, options, FWritten);
  }
  return preview;
}

QString OurOutputReason(const QString &source) {
  return source.isEmpty() ? Tr("an output of Tessella") : Tr("an output of Tessella, made from \"%1\"").arg(source);
}

QString StaticOutputFolder(const QString &rule) {
  const QStringList parts = QString(rule).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
  QStringList folders;
  // The last part, the file name, is never taken, and the loop stops at the first part holding
  // '<'. "proofs/<name/>_p<ext/>" splits to "proofs", "<name", …, giving "proofs". A rule with no
  // slash gives empty.
  for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].contains(QLatin1Char('<')); ++i)
    folders << parts[i];
  return folders.join(QLatin1Char('/'));
}

} // namespace tessella
