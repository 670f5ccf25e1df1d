/*
 * Turns a run's output options into a written file. PlanOutput derives the path from SaveAs and
 * the format, checks the name, creates the folder and asks about overwriting. EncodeOutput
 * prepares the image's metadata and picks the encoder, searching for a quality when MaxBytes is
 * set. WritePlannedOutput then writes the bytes atomically. SaveImage runs the three in that order
 * and encodes only for a Saved plan.
 */
#include "core/io/image_save.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/atomic_file.h"
#include "core/io/c2pa_store.h"
#include "core/io/exif_metadata.h"
#include "core/io/heif_codec.h"
#include "core/io/image_metadata.h"
#include "core/io/jpeg_codec.h"
#include "core/io/output_mark.h"
#include "core/io/png_encoder.h"
#include "core/io/size_target.h"
#include "core/io/srgb_conversion.h"
#include "core/io/tiff_codec.h"
#include "core/io/webp_codec.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <algorithm>

namespace tessella {

namespace {

// Characters that file names, and folder paths, do not allow (besides the controls 0..31).
const QString kNotInNames = QStringLiteral("\"*/:<>?\\|");
const QString kNotInPaths = QStringLiteral("\"<>|");

// Any code unit below 32 is refused besides the listed characters; an empty text passes.
bool HasInvalidChar(const QString &text, const QString &invalid) {
  for (const QChar c : text)
    if (c.unicode() < 32 || invalid.contains(c))
      return true;
  return false;
}

QString WithExtension(const QString &target, IGPImageFormat format) {
  // The extension is swapped only when the last dot follows the last slash: "out/photo.png" keeps
  // "out/photo", while "out/a.b/photo" keeps its whole name before the format's extension is
  // added.
  const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
  const qsizetype dot = target.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot > slash ? target.left(dot) : target;
  return stem + FormatExtension(format);
}

// Encodes through Qt's writer from a bare view of the pixels, so that no text chunk or colour
// profile that Qt keeps with an image slips into the file.
QByteArray EncodeWithQt(const QImage &pixels, IGPImageFormat format) {
  // The view shares the pixel memory without copying it, and carries none of the text keys or
  // colour space kept with the source image.
  const QImage view(pixels.constBits(), pixels.width(), pixels.height(), pixels.bytesPerLine(),
                    pixels.format());
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format->QtName);
  if (!writer.write(view))
    RaiseGPError(TGPStatus::GenericError, "image encoder: " + writer.errorString().toStdString());
  return bytes;
}

void MakeFolder(const QString &target) {
  const QString folder = QFileInfo(target).absolutePath();
  // mkpath also succeeds when the folder exists, so only a failure to create it throws.
  if (!QDir().mkpath(folder))
    throw ETessellaError(Tr("Cannot create the folder \"%1\"").arg(folder).toStdString());
}

} // namespace

namespace {

QByteArray EncodePicture(const TGPImage &image, IGPImageFormat format, int quality) {
  // WebP, AVIF, HEIC and TIFF files are returned as their encoders make them; only JPEG and Qt's
  // formats fall through to the metadata step below.
  switch (format->Encoder) {
  case TEncoder::WebpLossy:
  case TEncoder::WebpLossless:
    return EncodeWebp(image, quality, format->Encoder == TEncoder::WebpLossless);
  case TEncoder::Avif:
  case TEncoder::Heic:
    return EncodeHeif(image, quality, format->Encoder == TEncoder::Avif ? THeifCodec::Avif : THeifCodec::Hevc);
  case TEncoder::Tiff:
    return EncodeTiff(image);
  case TEncoder::Qt:
  case TEncoder::Jpeg:
    break;
  }
  // PNG is told apart by identity with kPngFormat, since it shares the Qt encoder kind yet has its
  // own encoder.
  QByteArray bytes = format->Encoder == TEncoder::Jpeg ? EncodeJpeg(image.Pixels(), quality)
                     : format == &kPngFormat          ? EncodePng(image.Pixels())
                                                      : EncodeWithQt(image.Pixels(), format);
  // Metadata goes into the encoded bytes only when the format holds it and the image has some.
  if (format->HoldsMetadata && HasMetadata(image))
    bytes = WriteMetadata(bytes, image);
  return bytes;
}

} // namespace

QByteArray EncodeImage(const TGPImage &image, IGPImageFormat format, int quality) {
  // The C2PA store is added last, around the file with its metadata.
  return WithC2paStore(EncodePicture(image, format, quality), image.C2pa);
}

void WriteOutput(const QString &path, const QByteArray &bytes) { WriteFileAtomically(path, bytes); }

bool WritePlannedOutput(const TSaveOutcome &plan, const QByteArray &bytes) {
  // A replacing plan overwrites unconditionally; a new one is created only if nothing is there
  // yet, and false means another writer got there after planning.
  if (plan.Replaces) {
    WriteFileAtomically(plan.Path, bytes);
    return true;
  }
  return CreateFileAtomically(plan.Path, bytes);
}

QString OutputPath(const TSaveOption &options) {
  return options.KeepExtension ? options.SaveAs : WithExtension(options.SaveAs, options.Format);
}

QString RefusedOutputName(const QString &sourcePath, const TSaveOption &options) {
  const QString &target = options.SaveAs;
  const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
  // The part after the last slash is checked as a name, the part up to it as a path, so ':' is
  // refused in the name only; with no slash, slash is -1 and the whole target is the name.
  if (HasInvalidChar(target.mid(slash + 1), kNotInNames) || HasInvalidChar(target.left(slash + 1), kNotInPaths))
    return Tr("File rename rule ERROR. Has INVALID char(s) in rule!") +
           QStringLiteral(" (\"%1\" -> \"%2\")").arg(sourcePath, target);
  // A name that is only the extension would be a hidden file every photo overwrites.
  const QString path = OutputPath(options);
  // SaveAs "out/" gives "out/" plus the extension, whose base name is empty.
  if (QFileInfo(path).completeBaseName().isEmpty())
    return Tr("The rename rule gives \"%1\" no file name (\"%2\")").arg(sourcePath, path);
  return {};
}

TSaveOutcome PlanOutput(const QString &sourcePath, const TSaveOption &options, IOverwriteQuestion &question,
                        IErrorReport &errors) {
  if (sourcePath.isEmpty())
    return {};
  const QString path = OutputPath(options);
  if (const QString refused = RefusedOutputName(sourcePath, options); !refused.isEmpty()) {
    errors.ReportError(refused);
    return {TSaveResult::InvalidName, path};
  }
  const QString &target = options.SaveAs;
  // The folder is created before the question, so a declined overwrite can leave new folders
  // behind.
  MakeFolder(target);
  const bool exists = QFileInfo::exists(path);
  // The question is asked only when overwriting is off and the file exists.
  if (!options.Overwrite && exists &&
      !question.AskOverwriteOf(FillFormat(Tr("File \"%s\" exists! Overwrite it?"), {path}), path, sourcePath))
    return {TSaveResult::Declined, path};
  // Replaces is true whenever overwriting is on, even with nothing there, or when the file exists
  // and the question agreed.
  return {TSaveResult::Saved, path, options.Overwrite || exists};
}

TMetadataChoice MetadataChoiceOf(const TSaveOption &options) {
  return {options.KeepExif, options.StripGps, options.KeepCopyright, options.KeepC2pa};
}

QByteArray EncodeOutput(const IGPImage &image, const TSaveOption &options, const QString &markSource) {
  // The conversion, metadata choice, rights and output mark all change the caller's image in
  // place; the choice comes before the rights, so stripping cannot remove them.
  if (options.ToSrgb)
    ConvertToSrgb(*image);
  const IGPImageFormat format = options.Format ? options.Format : &kJpegFormat;
  ApplyMetadataChoice(*image, MetadataChoiceOf(options));
  // The flag passed to WriteRights is set only for the JPEG and TIFF encoders.
  WriteRights(*image, options.Rights, format->Encoder == TEncoder::Jpeg || format->Encoder == TEncoder::Tiff);
  if (!markSource.isEmpty())
    MarkAsOutput(*image, markSource, options.KeepExif);
  if (!CanWriteFormat(format))
    throw ETessellaError(Tr("This computer has no encoder for %1").arg(Tr(format->Caption)).toStdString());
  // The quality is clamped before the size search, so 120 starts at 100; without a target, or for
  // formats without quality, the unclamped value is passed on and MaxBytes is ignored.
  if (options.MaxBytes > 0 && format->HasQuality)
    return EncodeWithinSize(*image, std::clamp(options.Quality, 1, 100), options.MaxBytes,
                            [format](const TGPImage &picture, int quality) { return EncodeImage(picture, format, quality); });
  return EncodeImage(*image, format, options.Quality);
}

TSaveOutcome SaveImage(const IGPImage &image, const QString &sourcePath, const TSaveOption &options,
                       IOverwriteQuestion &question, IErrorReport &errors) {
  // A null or empty image yields Nothing, with no question asked.
  if (!image || image->IsEmpty())
    return {};
  TSaveOutcome plan = PlanOutput(sourcePath, options, question, errors);
  // A false write means the file appeared after planning, so the outcome becomes TakenMeanwhile.
  if (plan.Result == TSaveResult::Saved && !WritePlannedOutput(plan, EncodeOutput(image, options)))
    plan.Result = TSaveResult::TakenMeanwhile;
  return plan;
}

} // namespace tessella
