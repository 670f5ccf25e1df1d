// tessella-cli exif FILE: the EXIF tags of an image as the macros see them.
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "cli/escaped_text.h"
#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "core/io/image_metadata.h"
#include "macros/exif_capture.h"
#include "macros/exif_store.h"

#include <cstdio>

namespace tessella::cli {

namespace {

const QString kUsage = QStringLiteral("exif FILE");

int RunExif(const QStringList &args) {
  const TCliArgs parsed(args, {});
  parsed.RequirePositional(1, 1, kUsage);
  const QString path = parsed.Positional()[0];
  const IGPImage image = LoadImageFile(path);
  if (!image)
    throw ETessellaError(QStringLiteral("cannot find \"%1\"").arg(path).toStdString());
  TExifStore store;
  CaptureExif(image, &store);
  for (const auto &[tag, text] : store.ExifValues())
    std::printf("%u\t%s\n", tag, EscapedText(text).toUtf8().constData());
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar{{"exif", "FILE",
                                    "prints the EXIF tags of an image, one \"TAG<TAB>TEXT\" line each (control characters escaped)",
                                    RunExif}};

} // namespace

} // namespace tessella::cli
