#include "core/raster/sample_bitmap.h"

#include "core/raster/color_matrix.h"
#include "core/raster/drawing.h"

#include <QPainter>

namespace tessella {

namespace {
constexpr QRgb kSampleBackground = 0x1FFFFFFF;
}

void ImageToSampleBitmap(const IGPImage &image, QImage &preview, float alphaFactor) {
  if (!image || image->IsEmpty())
    return;
  if (preview.size() != image->Pixels.size() || preview.format() != QImage::Format_ARGB32)
    preview = QImage(image->Pixels.size(), QImage::Format_ARGB32);
  preview.fill(kSampleBackground);
  QPainter painter(&preview);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QRectF whole(QPointF(0, 0), QSizeF(image->Pixels.size()));
  DrawImageWithMatrix(painter, whole, image->Pixels, whole, TColorMatrix::Opacity(alphaFactor));
}

} // namespace tessella
