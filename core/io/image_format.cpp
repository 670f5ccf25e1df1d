#include "core/io/image_format.h"

#include "core/base/translate.h"

namespace tessella {

const TGPImageFormat kJpegFormat{TRawFormat::Jpeg, ".jpg", "JPEG", TrNoop("JPEG Format"), "jpeg"};
const TGPImageFormat kPngFormat{TRawFormat::Png, ".png", "PNG", TrNoop("PNG Format"), "png"};
const TGPImageFormat kBmpFormat{TRawFormat::Bmp, ".bmp", "BMP", TrNoop("Bitmap Format"), "bmp"};

QString FormatExtension(IGPImageFormat format) {
  return QString::fromLatin1(format ? format->Extension : kJpegFormat.Extension);
}

IGPImageFormat FindFormat(const QString &cliName) {
  for (IGPImageFormat format : kOutputFormats)
    if (cliName == QLatin1String(format->CliName))
      return format;
  return nullptr;
}

} // namespace tessella
