#include "processing/frame_skin_loader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace tessella {

namespace {

// The one place that decodes frame pictures; the size is checked before any pixel is allocated.
IGPImage DecodeSkin(QIODevice &device) {
  QImageReader reader(&device);
  const QSize size = reader.size();
  if (size.isValid() && !IsAcceptableImageSize(size.width(), size.height()))
    return nullptr;
  QImage pixels;
  if (!reader.read(&pixels) || pixels.isNull() ||
      !IsAcceptableImageSize(pixels.width(), pixels.height()))
    return nullptr;
  return MakeImage(pixels);
}

} // namespace

IGPImage LoadSkinPicture(const QString &fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return nullptr;
  return DecodeSkin(file);
}

IGPImage LoadSkinPicture(const QByteArray &bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  return DecodeSkin(buffer);
}

} // namespace tessella
