#include "core/raster/opacity.h"

#include "core/raster/argb_rows.h"

#include <cstdint>
#include <emmintrin.h>

namespace tessella {

namespace opacity {

// The AND of a row's pixels: its alpha byte is 0xFF only when every pixel is opaque. Sixteen
// pixels a step in four registers; the build's optimisation level does not vectorise the plain
// loop, and a photo-sized scan is read at memory speed only this way.
uint32_t RowAnd(const uint32_t *line, int width) {
  __m128i a = _mm_set1_epi32(-1), b = a, c = a, d = a;
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    a = _mm_and_si128(a, _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + x)));
    b = _mm_and_si128(b, _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + x + 4)));
    c = _mm_and_si128(c, _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + x + 8)));
    d = _mm_and_si128(d, _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + x + 12)));
  }
  alignas(16) uint32_t lanes[4];
  _mm_store_si128(reinterpret_cast<__m128i *>(lanes), _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d)));
  uint32_t all = lanes[0] & lanes[1] & lanes[2] & lanes[3];
  for (; x < width; ++x)
    all &= line[x];
  return all;
}

} // namespace opacity

bool IsOpaque(const QImage &pixels) {
  if (!pixels.hasAlphaChannel())
    return true;
  const TConstArgbRows rows(pixels);
  const int width = pixels.width();
  for (int y = 0; y < pixels.height(); ++y)
    if (opacity::RowAnd(rows[y], width) < 0xFF000000u)
      return false;
  return true;
}

} // namespace tessella
