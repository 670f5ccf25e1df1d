#include "processing/frames/frame_skin_loader.h"

#include "core/io/image_load.h"

namespace tessella {

namespace {

// A frame picture that cannot be had leaves the photo unframed, so failures give no image.
template <typename TLoad> IGPImage LoadOrNothing(TLoad load) {
  try {
    return load();
  } catch (const std::exception &) {
    return nullptr;
  }
}

} // namespace

IGPImage LoadSkinPicture(const QString &fileName) {
  return LoadOrNothing([&] { return LoadImageFile(fileName); });
}

IGPImage LoadSkinPicture(const QByteArray &bytes) {
  return LoadOrNothing([&] { return LoadImageStream(bytes); });
}

} // namespace tessella
