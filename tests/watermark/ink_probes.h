#pragma once
// Probes of the ink a watermark test draws: a pixel's alpha and the box of the inked pixels.
#include "core/raster/gp_image.h"

#include <QRect>
#include <QString>

namespace testsupport {

// The font family the tests draw in; the project installs it.
inline const QString kFamily = QStringLiteral("DejaVu Sans");

inline int Alpha(const tessella::IGPImage &img, int x, int y) { return img->ConstScanLine(y)[x] >> 24; }

// The bounding box of the pixels whose alpha exceeds the threshold.
inline QRect Ink(const tessella::IGPImage &img, int threshold = 0) {
  QRect box;
  for (int y = 0; y < img->Height(); ++y)
    for (int x = 0; x < img->Width(); ++x)
      if (Alpha(img, x, y) > threshold)
        box |= QRect(x, y, 1, 1);
  return box;
}

} // namespace testsupport
