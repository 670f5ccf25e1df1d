#include "processing/basic/basic_redraw.h"

#include "core/raster/drawing.h"
#include "processing/item_metadata.h"

namespace tessella {

IGPImage BasicRedraw(const TGPImage &source, int width, int height, bool quality,
                     const std::function<void(QPainter &)> &draw) {
  IGPImage bitmap = CreateBitmap(width, height);
  CopyItemMetadata(source, *bitmap);
  // The painter works fastest on premultiplied pixels; transparent black is the same in both.
  bitmap->EditPixels([&](QImage &pixels) {
    pixels.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    {
      QPainter painter(&pixels);
      if (quality)
        SetHighQuality(painter);
      draw(painter);
    }
    pixels.convertTo(QImage::Format_ARGB32);
  });
  return bitmap;
}

IGPImage BasicCopy(const TGPImage &source) {
  // The pixels are shared until either image writes them; then that image gets its own.
  auto bitmap = std::make_shared<TGPImage>(source.Pixels().convertToFormat(QImage::Format_ARGB32));
  CopyItemMetadata(source, *bitmap);
  return bitmap;
}

} // namespace tessella
