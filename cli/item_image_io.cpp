/*
 * Loads the input picture, ties errors raised while working on it to its path, and saves a result
 * in the format its output path's extension names. SaveResult goes through FormatOfPath.
 * FormatOfPath looks the path's suffix up among the known formats and accepts it only when this
 * machine can write that format. Otherwise it lists the extensions that can be written.
 */
#include "cli/item_image_io.h"

#include "cli/cli_args.h"
#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"

#include <QFileInfo>

namespace tessella::cli {

IGPImage LoadInputImage(const QString &path) {
  IGPImage image = LoadImageFile(path);
  // A null image from LoadImageFile is the only failure checked here, and the message names the
  // path that was asked for.
  if (!image)
    throw ETessellaError("Cannot find image " + path.toStdString());
  return image;
}

void NamingInput(const QString &path, const std::function<void()> &work) {
  try {
    work();
  } catch (ETessellaError &error) {
    // The path is added to the caught error itself. The bare throw then rethrows that same object,
    // so its dynamic type and any earlier context survive.
    error.AddContext(path.toStdString());
    throw;
  }
}

namespace {

// ".jpg, .jpeg, .png, ...": the extensions FormatOfPath takes on this machine.
QString WritableExtensions() {
  QStringList extensions;
  for (IGPImageFormat format : kOutputFormats)
    if (CanWriteFormat(format) && !extensions.contains(QLatin1String(format->Extension)))
      extensions << QLatin1String(format->Extension);
  return extensions.join(QStringLiteral(", "));
}

} // namespace

IGPImageFormat FormatOfPath(const QString &path) {
  // QFileInfo::suffix takes the text after the last dot of the file name, so "a.tar.png" gives
  // "png" and a name without a dot gives an empty suffix.
  const IGPImageFormat format = FindFormatByExtension(QFileInfo(path).suffix());
  if (format && CanWriteFormat(format))
    return format;
  throw ECliUsage(QStringLiteral("\"%1\": the output's extension names no format this program writes (%2)")
                      .arg(path, WritableExtensions()));
}

void SaveResult(const IGPImage &image, const QString &path) {
  // A null or empty image is refused before any encoding or file writing starts.
  if (!image || image->IsEmpty())
    throw ETessellaError("No image to write to " + path.toStdString());
  TSaveOption options;
  options.Format = FormatOfPath(path);
  WriteOutput(path, EncodeOutput(image, options));
}

} // namespace tessella::cli
