#pragma once
// Naming a batch's outputs: each photo's rename rule expanded with that photo's own EXIF, so a
// photo lacking a tag gets the empty text, never a value another photo had.
#include "batch/file_source.h"
#include "core/raster/gp_image.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

namespace tessella {

struct TBatchRequest;

class TOutputNamer {
public:
  // The rule expanded for the photo (its metadata without pixels) and its counter number; a
  // missing photo (null metadata) gets the previous photo's name.
  QString Name(const QString &path, const IGPImage &metadata, const QString &rule, int counter);

private:
  QString FLast;
};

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
  std::optional<QString> MarkedFrom; // one of our outputs, made from this photo: it is skipped
};

// The names the run of the request would give its files, taken one at a time in list order,
// without decoding any pixels or writing anything. An existing output counts as replaced when
// the options overwrite.
class TOutputPreviewer {
public:
  explicit TOutputPreviewer(const TBatchRequest &request) : FRequest(request) {}
  TOutputPreview Preview(const TBatchFile &file);

private:
  const TBatchRequest &FRequest;
  TOutputNamer FNamer;
  std::map<QString, QString> FWritten; // outputs the run would write, with their photos
  int FCounter = 0;
};

// Why a photo carrying our output mark, made from source (possibly unnamed), is skipped.
QString OurOutputReason(const QString &source);

// The leading folders of a rename rule that no macro decides ("proofs" for
// "proofs/<name/>_p<ext/>", "/srv/web" for "/srv/web/<YYYY/>/<name/>"); empty when the rule's
// folder starts with a macro or it names none. A relative one lies in each photo's folder.
QString StaticOutputFolder(const QString &rule);

} // namespace tessella
