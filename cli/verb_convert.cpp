// tessella-cli convert IN OUT: loads a photo, turns it upright, resizes it when asked and writes
// it with the output options.
#include "cli/cli_args.h"
#include "cli/cli_saving.h"
#include "cli/cli_verb.h"
#include "cli/load_limits.h"
#include "cli/output_flags.h"
#include "core/base/errors.h"
#include "core/io/auto_orient.h"
#include "core/io/image_load.h"
#include "core/raster/resample.h"
#include "macros/rights_macros.h"

namespace tessella::cli {

namespace {

const QString kUsage = QStringLiteral("convert IN OUT [OPTIONS]");

// Format, quality, metadata, overwrite and max-pixels options, then the shared output and resize
// flags; the resize help says it applies after turning upright, which is the order RunConvert
// uses.
const QList<TOptionDecl> kOptions =
    QList<TOptionDecl>{
        FormatOptionDecl("output format; OUT then gets its extension", "the format OUT's extension names"),
        QualityOptionDecl("75"),
        {"strip-exif", false, false, {}, {}, "writes OUT without EXIF, IPTC and XMP (the colour profile stays)", "metadata kept"},
        {"overwrite", false, false, {}, {}, "replaces an existing OUT", "ask on a terminal, else keep it and fail"},
        MaxPixelsOption(),
    } +
    OutputFlagDecls() + ResizeFlagDecls("after turning it upright", "full size");

struct TConvertRequest {
  QString Input;
  TSaveOption Options;
};

TConvertRequest ParseConvert(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  parsed.RequirePositional(2, 2, kUsage);
  TConvertRequest request;
  request.Input = parsed.Positional()[0];
  // With --format the OUT argument is stored as given in SaveAs; without it TakeOutputPath reads
  // the format from OUT's extension.
  if (parsed.Has("format"))
    request.Options.SaveAs = parsed.Positional()[1];
  else
    TakeOutputPath(parsed.Positional()[1], request.Options);
  ApplyOutputFlags(parsed, request.Options);
  ApplyMaxPixels(parsed);
  // --quality is checked against 1 to 100; without it the TSaveOption default stays.
  request.Options.Quality = parsed.Int("quality", 1, 100).value_or(request.Options.Quality);
  request.Options.KeepExif = !parsed.Has("strip-exif");
  request.Options.Overwrite = parsed.Has("overwrite");
  return request;
}

// Parse errors surface before anything is loaded; a missing input then throws.
int RunConvert(const QStringList &args) {
  const TConvertRequest request = ParseConvert(args);
  // Loaded as stored; turning upright happens only at the write, after the rights macros are
  // expanded.
  const IGPImage image = LoadImageFile(request.Input);
  if (!image)
    throw ETessellaError(QStringLiteral("cannot find \"%1\"").arg(request.Input).toStdString());
  TSaveOption options = request.Options;
  // Rights macros are expanded against the loaded image and the input path before output planning,
  // with 0 as the last argument.
  options.Rights = ExpandRightsMacros(options.Rights, image, request.Input, 0);
  const TSaveOutcome output = PlanVerbOutput(request.Input, options);
  // Orientation comes before resizing, so the resize rule measures the sides of the upright
  // picture.
  WriteVerbImage(output, ResizedImage(AutoOrient(image), options.Resize), options);
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar{{"convert", "IN OUT [OPTIONS]",
                                    "turns a photo upright (and resizes it when asked) and writes it in the format of "
                                    "OUT's extension, or the chosen one (an existing OUT only with --overwrite)",
                                    RunConvert, kOptions, "photo.jpg upright.png"}};

} // namespace

} // namespace tessella::cli
