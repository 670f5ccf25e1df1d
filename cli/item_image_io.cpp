#include "cli/item_image_io.h"

#include "cli/cli_args.h"
#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"

#include <QFileInfo>
#include <array>

namespace tessella::cli {

namespace {
struct TSuffixFormat {
  const char *Suffix;
  IGPImageFormat Format;
};
const std::array kSuffixFormats = {TSuffixFormat{"png", &kPngFormat}, TSuffixFormat{"jpg", &kJpegFormat},
                                   TSuffixFormat{"jpeg", &kJpegFormat}, TSuffixFormat{"bmp", &kBmpFormat}};
} // namespace

IGPImage LoadInputImage(const QString &path) {
  IGPImage image = LoadImageFile(path);
  if (!image)
    throw ETessellaError("Cannot find image " + path.toStdString());
  return image;
}

IGPImageFormat FormatOfPath(const QString &path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  for (const TSuffixFormat &f : kSuffixFormats)
    if (suffix == QLatin1String(f.Suffix))
      return f.Format;
  throw ECliUsage(QStringLiteral("\"%1\": the output must end in .png, .jpg, .jpeg or .bmp").arg(path));
}

void SaveResult(const IGPImage &image, const QString &path) {
  if (!image || image->IsEmpty())
    throw ETessellaError("No image to write to " + path.toStdString());
  TSaveOption options;
  options.Format = FormatOfPath(path);
  WriteOutput(path, EncodeOutput(image, options));
}

} // namespace tessella::cli
