#pragma once
// Naming a batch's outputs: each photo's rename rule expanded with the run's EXIF store, which
// only grows in list order, so a photo lacking a tag takes the value an earlier photo left.
#include "core/raster/gp_image.h"
#include "macros/exif_store.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace tessella {

struct TBatchRequest;

class TOutputNamer {
public:
  // The rule expanded for the photo (its metadata without pixels) and its counter number; a
  // missing photo (null metadata) gets the previous photo's name.
  QString Name(const QString &path, const IGPImage &metadata, const QString &rule, int counter);

private:
  TExifStore FStore;
  QString FLast;
};

// The rule of the request's file at index: its own when the request names one per file.
QString RenameRuleOf(const TBatchRequest &request, int index);

// Why a run refuses a photo whose output an earlier photo of the run writes.
QString SecondWriteError(const QString &source, const QString &output, const QString &firstSource);

// What a run would do with one file, found from its metadata alone.
struct TOutputPreview {
  QString Input;
  QString Output;          // with the format's extension; empty when no name was formed
  bool InputExists = false;
  bool OutputExists = false;
  QString Error;           // why the run would fail the file: it cannot be read, the name is
                           // refused, or an earlier file of the run writes the same output
};

// The names the run of the request would give its files, in list order, without decoding any
// pixels or writing anything. An existing output counts as replaced when the options overwrite.
std::vector<TOutputPreview> PreviewOutputs(const TBatchRequest &request);

} // namespace tessella
