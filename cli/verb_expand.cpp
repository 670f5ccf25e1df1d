// tessella-cli expand [--rename] TEXT FILE: the text after the macro passes for FILE.
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "core/io/image_metadata.h"
#include "macros/exif_capture.h"
#include "macros/exif_store.h"
#include "macros/macro_expand.h"

#include <cstdio>

namespace tessella::cli {

namespace {

const QString kUsage = QStringLiteral("expand [--rename] TEXT FILE");

const QList<TOptionDecl> kOptions = {
    {"rename", false, false, {}, {}, "expands TEXT as a rename rule (the output path) instead of a watermark text",
     "a watermark text"},
};

struct TExpandOptions {
  bool Rename = false;
  QString Text;
  QString File;
};

TExpandOptions ParseExpand(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  parsed.RequirePositional(2, 2, kUsage);
  return {parsed.Has("rename"), parsed.Positional()[0], parsed.Positional()[1]};
}

// A watermark text gets the EXIF pass only when the photo's format carries EXIF; a rename
// rule always gets it, then the rename pass keeping the path.
QString Expand(const TExpandOptions &o) {
  const IGPImage image = LoadImageFile(o.File);
  if (!image)
    throw ETessellaError(QStringLiteral("cannot find \"%1\"").arg(o.File).toStdString());
  TExifStore store;
  CaptureExif(image, &store);
  const TExifValues exif = store.ExifValues();
  if (o.Rename)
    return ExpandRenameMacros(o.Text, exif, o.File, true);
  return ExpandTextMacros(o.Text, MayCarryExif(image->RawFormat) ? &exif : nullptr, o.File);
}

int RunExpand(const QStringList &args) {
  std::printf("%s\n", Expand(ParseExpand(args)).toUtf8().constData());
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar{{"expand", "[--rename] TEXT FILE",
                                    "prints a watermark text (or a rename rule) after its macro passes for FILE",
                                    RunExpand, kOptions, "--rename 'web/<name/>_<model/><ext/>' photo.jpg"}};

} // namespace

} // namespace tessella::cli
