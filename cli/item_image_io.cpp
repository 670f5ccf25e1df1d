#include "cli/item_image_io.h"

#include "core/errors.h"

#include <QImageReader>
#include <QImageWriter>

namespace tessella::cli {

IGPImage LoadInputImage(const QString &path) {
  QImageReader reader(path);
  QImage pixels = reader.read();
  if (pixels.isNull())
    throw ETessellaError("Cannot read image " + path.toStdString() + ": " +
                         reader.errorString().toStdString());
  return MakeImage(pixels);
}

void SavePng(const IGPImage &image, const QString &path) {
  if (!image || image->IsEmpty())
    throw ETessellaError("No image to write to " + path.toStdString());
  QImageWriter writer(path, "png");
  if (!writer.write(image->Pixels))
    throw ETessellaError("Cannot write " + path.toStdString() + ": " +
                         writer.errorString().toStdString());
}

} // namespace tessella::cli
