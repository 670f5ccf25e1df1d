// tessella-cli expand [--rename] TEXT FILE: the text after the macro passes for FILE.
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "macros/exif_capture.h"
#include "macros/exif_store.h"
#include "macros/macro_expand.h"
#include "macros/macro_tags.h"

#include <cstdio>

namespace tessella::cli {

namespace {

const QString kUsage = QStringLiteral("expand [--rename] TEXT FILE | --tags");

const QList<TOptionDecl> kOptions = {
    {"rename", false, false, {}, {}, "expands TEXT as a rename rule (the output path) instead of a watermark text",
     "a watermark text"},
    {"tags", false, false, {}, {}, "lists every macro tag, one a line"},
};

struct TExpandOptions {
  bool Rename = false;
  QString Text;
  QString File;
  bool Tags = false;
};

// The distinct tags of the macro table, in its order.
QStringList MacroTags() {
  QStringList tags;
  for (const char *tag : kMacroTags)
    if (!tags.contains(QLatin1String(tag)))
      tags << QLatin1String(tag);
  return tags;
}

TExpandOptions ParseExpand(const QStringList &args) {
  const TCliArgs parsed(args, kOptions);
  if (parsed.Has("tags"))
    return {false, {}, {}, true};
  parsed.RequirePositional(2, 2, kUsage);
  return {parsed.Has("rename"), parsed.Positional()[0], parsed.Positional()[1], false};
}

// A text gets the photo's own EXIF (none at all for a format without it), then the file pass; a
// rename rule the rename pass keeping the path.
QString Expand(const TExpandOptions &o) {
  const IGPImage image = LoadImageFile(o.File);
  if (!image)
    throw ETessellaError(QStringLiteral("cannot find \"%1\"").arg(o.File).toStdString());
  TExifStore store;
  CaptureExif(image, &store);
  const TExifValues exif = store.ExifValues();
  if (o.Rename)
    return ExpandRenameMacros(o.Text, exif, o.File, true);
  return ExpandTextMacros(o.Text, &exif, o.File);
}

int RunExpand(const QStringList &args) {
  const TExpandOptions options = ParseExpand(args);
  if (options.Tags) {
    for (const QString &tag : MacroTags())
      std::printf("%s\n", qPrintable(tag));
    return kExitOk;
  }
  std::printf("%s\n", Expand(options).toUtf8().constData());
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar{{"expand", "[--rename] TEXT FILE | --tags",
                                    "prints a watermark text (or a rename rule) after its macro passes for FILE",
                                    RunExpand, kOptions, "--rename 'web/<name/>_<model/><ext/>' photo.jpg"}};

} // namespace

} // namespace tessella::cli
