#pragma once
// Writing a result image with the output options of a run.
#include "core/base/error_report.h"
#include "core/io/image_format.h"
#include "core/io/metadata_choice.h"
#include "core/io/overwrite_question.h"
#include "core/io/rights_metadata.h"
#include "core/raster/gp_image.h"
#include "core/raster/resize_rule.h"

#include <QByteArray>
#include <QString>

namespace tessella {

// The output options of one run, passed by value.
struct TSaveOption {
  IGPImageFormat Format = &kJpegFormat;
  bool KeepExif = true;   // keep the metadata in the output (the colour profile stays either way)
  bool StripGps = false;  // remove the location only
  bool KeepCopyright = false; // keep copyright and artist when the rest of EXIF goes
  bool KeepC2pa = false;  // keep a C2PA manifest store the photo carries (it no longer matches)
  TRights Rights;         // written into the metadata; macros already expanded
  bool ToSrgb = false;    // convert the pixels from their embedded profile to sRGB (web output)
  bool Overwrite = false; // replace an existing output without asking
  int Quality = 75;       // the quality of formats that have one (JPEG, WebP, AVIF, HEIC)
  qint64 MaxBytes = 0;    // a target file size for formats with a quality; 0 for none
  QString SaveAs;         // the output path, filled per file from RenameMask
  QString RenameMask;     // the rename rule with macros
  bool KeepExtension = false; // SaveAs already ends in an extension of Format: it is written as named
  TResizeRule Resize;     // the size the photo is published at; the composition applies it after
                          // the pre-process chain, before the watermark (saving does not)
};

enum class TSaveResult {
  Nothing,     // no image or no source path
  InvalidName, // the output path holds characters that names or paths do not allow
  Declined,    // the output exists and overwriting was declined
  Saved,
  TakenMeanwhile, // the output was new, and another process wrote it between plan and write
};

struct TSaveOutcome {
  TSaveResult Result = TSaveResult::Nothing;
  QString Path; // the file written (or declined), with the format's extension
  bool Replaces = false; // an existing file there may be replaced: overwriting is set, or the
                         // file was there and the question said yes
};

// Writes the image to the SaveAs path with the format's extension, creating missing folders.
// An invalid path, or one that leaves no file name besides the extension, is reported through errors (nothing is written); an existing file is
// replaced only when Overwrite is set or the question says yes. Without KeepExif the image's
// EXIF, IPTC and XMP are stripped first (its colour profile stays). The file is written to a temporary file
// beside it and renamed over it, so a failure never destroys an existing file (even the source
// being overwritten); a file another process writes there meanwhile is kept (TakenMeanwhile).
// Raises ETessellaError when the folder, the encoder or the disk fails.
TSaveOutcome SaveImage(const IGPImage &image, const QString &sourcePath, const TSaveOption &options,
                       IOverwriteQuestion &question, IErrorReport &errors);

// The same in steps, for runs that decide in order and encode in parallel: PlanOutput checks
// the name, creates the folder and asks the question for an image that has pixels (and may be
// encoded already); Saved means "write it". EncodeOutput gives the output file's bytes
// (metadata chosen first as the options say, then the rights written); with MaxBytes, at the highest quality up to
// Quality whose file fits as a prediction from a sample of the picture finds it (two encodes of
// the whole picture, see size_target.h), and raises ETessellaError when even the lowest does
// not fit. A watermarked output names its photo as markSource and carries the output mark
// (the photo's file name only when metadata is kept). WritePlannedOutput writes them atomically.
TSaveOutcome PlanOutput(const QString &sourcePath, const TSaveOption &options, IOverwriteQuestion &question,
                        IErrorReport &errors);
QByteArray EncodeOutput(const IGPImage &image, const TSaveOption &options, const QString &markSource = {});
// The file of the format at a quality (for the formats that have one), with the image's
// metadata as it is (the formats that hold it).
QByteArray EncodeImage(const TGPImage &image, IGPImageFormat format, int quality);
// The metadata choice the options make.
TMetadataChoice MetadataChoiceOf(const TSaveOption &options);
// The file the SaveAs path stands for: with the format's extension in place of its own.
QString OutputPath(const TSaveOption &options);
// Why no file can be written under the SaveAs path (characters names or paths do not allow, or
// no name besides the extension); empty when it can. Looks at nothing on disk.
QString RefusedOutputName(const QString &sourcePath, const TSaveOption &options);
// Writes the bytes where the plan says. An output planned as new (plan.Replaces unset) never
// replaces a file another process wrote there since the plan: false then, nothing written.
bool WritePlannedOutput(const TSaveOutcome &plan, const QByteArray &bytes);
// Writes the bytes atomically, replacing what is there.
void WriteOutput(const QString &path, const QByteArray &bytes);

} // namespace tessella
