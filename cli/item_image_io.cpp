#include "cli/item_image_io.h"

#include "core/base/errors.h"
#include "core/io/image_load.h"
#include "core/io/image_save.h"

namespace tessella::cli {

IGPImage LoadInputImage(const QString &path) {
  IGPImage image = LoadImageFile(path);
  if (!image)
    throw ETessellaError("Cannot find image " + path.toStdString());
  return image;
}

void SavePng(const IGPImage &image, const QString &path) {
  if (!image || image->IsEmpty())
    throw ETessellaError("No image to write to " + path.toStdString());
  TSaveOption png;
  png.Format = &kPngFormat;
  WriteOutput(path, EncodeOutput(image, png));
}

} // namespace tessella::cli
