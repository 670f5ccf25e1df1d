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

QString TOutputNamer::Name(const QString &path, const IGPImage &metadata, const QString &rule, int counter) {
  if (!metadata)
    return FLast;
  TExifStore exif;
  CaptureExif(metadata, &exif);
  return FLast = ExpandRenameMacros(rule, exif.ExifValues(), path, true, counter);
}

QString RenameRuleOf(const TBatchRequest &request, int index) {
  return index < request.RenameRules.size() ? request.RenameRules[index] : request.Options.RenameMask;
}

std::vector<TOutputPreview> PreviewOutputs(const TBatchRequest &request) {
  std::vector<TOutputPreview> previews;
  TOutputNamer namer;
  for (int i = 0; i < request.Files.size(); ++i) {
    TOutputPreview preview;
    preview.Input = request.Files[i];
    IGPImage metadata;
    try {
      metadata = LoadImageMetadata(preview.Input);
    } catch (const std::exception &e) {
      preview.InputExists = true;
      preview.Error = QString::fromUtf8(e.what());
      previews.push_back(preview);
      continue;
    }
    preview.InputExists = metadata != nullptr;
    if (metadata && !request.IncludeMarked)
      preview.MarkedFrom = OutputMarkSource(metadata->XmpPacket);
    if (preview.MarkedFrom) {
      previews.push_back(preview);
      continue;
    }
    TSaveOption options = request.Options;
    options.SaveAs = namer.Name(preview.Input, metadata, RenameRuleOf(request, i), i + 1);
    if (!options.SaveAs.isEmpty()) {
      preview.Output = OutputPath(options);
      preview.OutputExists = QFileInfo::exists(preview.Output);
    }
    previews.push_back(preview);
  }
  return previews;
}

QString OurOutputReason(const QString &source) {
  return source.isEmpty() ? Tr("an output of Tessella") : Tr("an output of Tessella, made from \"%1\"").arg(source);
}

QString StaticOutputFolder(const QString &rule) {
  const QStringList parts = QString(rule).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
  QStringList folders;
  for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].contains(QLatin1Char('<')); ++i)
    folders << parts[i];
  return folders.join(QLatin1Char('/'));
}

} // namespace tessella
