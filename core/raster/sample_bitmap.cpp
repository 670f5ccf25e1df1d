#include "core/raster/sample_bitmap.h"

#include "core/raster/color_matrix.h"
#include "core/raster/drawing.h"

#include <QPainter>

namespace tessella {

namespace {

constexpr QRgb kSampleBackground = 0x1FFFFFFF;

// True when every pixel is fully opaque: drawn over any background it is the background.
bool IsOpaque(const QImage &pixels) {
  if (!pixels.hasAlphaChannel())
    return true;
  if (pixels.format() != QImage::Format_ARGB32)
    return false;
  const int width = pixels.width(), height = pixels.height();
  for (int y = 0; y < height; ++y) {
    const QRgb *row = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
    QRgb all = 0xFF000000u;
    for (int x = 0; x < width; ++x)
      all &= row[x];
    if (qAlpha(all) != 255)
      return false;
  }
  return true;
}

} // namespace

void ImageToSampleBitmap(const IGPImage &image, QImage &preview, float alphaFactor) {
  if (!image || image->IsEmpty())
    return;
  // An opaque picture drawn at full strength covers the background: the result is the picture.
  if (alphaFactor >= 1.0f && IsOpaque(image->Pixels)) {
    preview = image->Pixels.convertToFormat(QImage::Format_ARGB32);
    return;
  }
  if (preview.size() != image->Pixels.size() || preview.format() != QImage::Format_ARGB32)
    preview = QImage(image->Pixels.size(), QImage::Format_ARGB32);
  preview.fill(kSampleBackground);
  QPainter painter(&preview);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QRectF whole(QPointF(0, 0), QSizeF(image->Pixels.size()));
  DrawImageWithMatrix(painter, whole, image->Pixels, whole, TColorMatrix::Opacity(alphaFactor));
}

} // namespace tessella
