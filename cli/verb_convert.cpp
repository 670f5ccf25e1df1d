// tessella-cli convert IN OUT: loads a photo, turns it upright and writes it with the output
// options.
#include "cli/cli_args.h"
#include "cli/cli_saving.h"
#include "cli/cli_verb.h"
#include "cli/output_flags.h"
#include "core/base/errors.h"
#include "core/io/auto_orient.h"
#include "core/io/image_load.h"


namespace tessella::cli {

namespace {

const QString kUsage = QStringLiteral("convert IN OUT [OPTIONS]");

const QList<TOptionDecl> kOptions =
    QList<TOptionDecl>{
        {"format", true, false, {}, "jpeg|png|bmp|webp|webp-lossless|avif|tiff|heic", "output format", "jpeg"},
        {"quality", true, false, {}, "N", "quality 1..100 of jpeg, webp, avif and heic (JPEG: 4:4:4 colour from 90 up)", "75"},
        {"strip-exif", false, false, {}, {}, "writes OUT without EXIF, IPTC and XMP (the colour profile stays)", "metadata kept"},
        {"overwrite", false, false, {}, {}, "replaces an existing OUT", "ask on a terminal, else keep it"},
    } +
    OutputFlagDecls();

struct TConvertRequest {
  QString Input;
  TSaveOption Options;
};

TConvertRequest ParseConvert(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  parsed.RequirePositional(2, 2, kUsage);
  TConvertRequest request;
  request.Input = parsed.Positional()[0];
  request.Options.SaveAs = parsed.Positional()[1];
  ApplyOutputFlags(parsed, request.Options);
  request.Options.Quality = parsed.Int("quality", 1, 100).value_or(request.Options.Quality);
  request.Options.KeepExif = !parsed.Has("strip-exif");
  request.Options.Overwrite = parsed.Has("overwrite");
  return request;
}

int RunConvert(const QStringList &args) {
  const TConvertRequest request = ParseConvert(args);
  const IGPImage image = LoadImageFile(request.Input);
  if (!image)
    throw ETessellaError(QStringLiteral("cannot find \"%1\"").arg(request.Input).toStdString());
  SaveVerbImage("convert", AutoOrient(image), request.Input, request.Options);
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar{{"convert", "IN OUT [OPTIONS]",
                                    "turns a photo upright and writes it in the chosen format",
                                    RunConvert, kOptions, "photo.jpg upright.png --format png"}};

} // namespace

} // namespace tessella::cli
