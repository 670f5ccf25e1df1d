/*
 * Builds identity and opacity matrices and applies any matrix pixel by pixel: bytes become 0..1
 * floats, are multiplied as a row vector and are turned back into bytes.
 */
#include "core/raster/color_matrix.h"

#include "core/base/rounding.h"

#include <algorithm>
#include <cmath>

namespace tessella {

TColorMatrix TColorMatrix::Identity() {
  TColorMatrix m;
  // M starts all zero, so setting the diagonal gives the identity, including [4][4] of the
  // constant row.
  for (int i = 0; i < 5; ++i)
    m.M[i][i] = 1.0f;
  return m;
}

TColorMatrix TColorMatrix::Opacity(float opacity) {
  TColorMatrix m = Identity();
  m.M[3][3] = opacity;
  return m;
}

// Exact float comparison: any tiny deviation counts as not identity.
bool TColorMatrix::IsIdentity() const {
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 5; ++c)
      if (M[r][c] != (r == c ? 1.0f : 0.0f))
        return false;
  return true;
}

void ApplyColorMatrix(QImage &image, const TColorMatrix &matrix) {
  // Premultiplied and other formats are converted first, so the matrix works on straight alpha;
  // image may then hold a new buffer.
  if (image.format() != QImage::Format_ARGB32)
    image = image.convertToFormat(QImage::Format_ARGB32);
  const auto &m = matrix.M;
  const int width = image.width();
  for (int y = 0; y < image.height(); ++y) {
    auto *line = reinterpret_cast<uint32_t *>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const uint32_t p = line[x];
      const float in[4] = {((p >> 16) & 0xFF) / 255.0f, ((p >> 8) & 0xFF) / 255.0f,
                           (p & 0xFF) / 255.0f, (p >> 24) / 255.0f};
      float out[4];
      for (int c = 0; c < 4; ++c)
        out[c] = in[0] * m[0][c] + in[1] * m[1][c] + in[2] * m[2][c] + in[3] * m[3][c] + m[4][c];
      line[x] = (UnitToByte(out[3]) << 24) | (UnitToByte(out[0]) << 16) | (UnitToByte(out[1]) << 8) |
                UnitToByte(out[2]);
    }
  }
}

} // namespace tessella
