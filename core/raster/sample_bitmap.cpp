#include "core/raster/sample_bitmap.h"

#include "core/raster/color_matrix.h"
#include "core/raster/drawing.h"
#include "core/raster/opacity.h"

#include <QPainter>

namespace tessella {

namespace {

constexpr QRgb kSampleBackground = 0x1FFFFFFF;

// True when every pixel is fully opaque: drawn over any background it is the background.
bool CoversBackground(const QImage &pixels) {
  return !pixels.hasAlphaChannel() || (pixels.format() == QImage::Format_ARGB32 && IsOpaque(pixels));
}

} // namespace

void ImageToSampleBitmap(const IGPImage &image, QImage &preview, float alphaFactor) {
  if (!image || image->IsEmpty())
    return;
  // An opaque picture drawn at full strength covers the background: the result is the picture.
  if (alphaFactor >= 1.0f && CoversBackground(image->Pixels())) {
    preview = image->Pixels().convertToFormat(QImage::Format_ARGB32);
    return;
  }
  if (preview.size() != image->Pixels().size() || preview.format() != QImage::Format_ARGB32)
    preview = QImage(image->Pixels().size(), QImage::Format_ARGB32);
  preview.fill(kSampleBackground);
  QPainter painter(&preview);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QRectF whole(QPointF(0, 0), QSizeF(image->Pixels().size()));
  DrawImageWithMatrix(painter, whole, image->Pixels(), whole, TColorMatrix::Opacity(alphaFactor));
}

} // namespace tessella
