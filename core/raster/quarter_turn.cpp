#include "core/raster/quarter_turn.h"

#include "core/raster/argb_rows.h"
#include "core/raster/pixel_buffer.h"
#include "core/raster/simd.h"

#include <algorithm>

namespace tessella {

namespace {

constexpr int kBlock = 64; // pixels per side of the blocks moved together, for the caches

// Where source pixel (x, y) of a w x h picture lands: the mapping is linear, so the target
// index is Origin + x * StepX + y * StepY.
struct TLinearMap {
  qsizetype Origin, StepX, StepY;

  TLinearMap(TQuarterTurn turn, int w, int h, qsizetype stride) {
    const auto index = [&](int x, int y) {
      if (turn.Mirror)
        x = w - 1 - x;
      int tx = x, ty = y;
      switch (turn.Turns()) {
      case 1: tx = h - 1 - y; ty = x; break;
      case 2: tx = w - 1 - x; ty = h - 1 - y; break;
      case 3: tx = y; ty = w - 1 - x; break;
      default: break;
      }
      return qsizetype(ty) * stride + tx;
    };
    Origin = index(0, 0);
    StepX = w > 1 ? index(1, 0) - Origin : 0;
    StepY = h > 1 ? index(0, 1) - Origin : 0;
  }
};

// Sideways turns put vertically adjacent pixels side by side in the target (StepY is 1 or -1):
// blocks of 4 x 4 pixels are transposed in registers and stored four pixels at a time, a column
// of blocks after the other so that each target row is written in one run. Where the stores are
// aligned they bypass the caches: the image is far larger than they are.
void TurnSideways(const uint32_t *band, qsizetype bandStride, int first, int count, int bx, int xEnd,
                  const TLinearMap &map, uint32_t *out) {
  const int whole = count - count % 4;
  int x = bx;
#if TESSELLA_SSE2
  const bool reversed = map.StepY < 0;
  // the lowest target address of the four pixels of column x, rows first..first+3
  uint32_t *at = out + first * map.StepY - (reversed ? 3 : 0);
  const bool aligned = reinterpret_cast<uintptr_t>(at) % 16 == 0 && (map.StepX * 4) % 16 == 0;
  for (; x + 4 <= xEnd; x += 4) {
    for (int row = 0; row < whole; row += 4) {
      const uint32_t *in = band + row * bandStride + x;
      const auto load = [&](int r) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + r * bandStride)); };
      const __m128i r0 = load(0), r1 = load(1), r2 = load(2), r3 = load(3);
      const __m128i t0 = _mm_unpacklo_epi32(r0, r1), t1 = _mm_unpacklo_epi32(r2, r3);
      const __m128i t2 = _mm_unpackhi_epi32(r0, r1), t3 = _mm_unpackhi_epi32(r2, r3);
      const __m128i columns[4] = {_mm_unpacklo_epi64(t0, t1), _mm_unpackhi_epi64(t0, t1),
                                  _mm_unpacklo_epi64(t2, t3), _mm_unpackhi_epi64(t2, t3)};
      for (int i = 0; i < 4; ++i) {
        const __m128i c = reversed ? _mm_shuffle_epi32(columns[i], _MM_SHUFFLE(0, 1, 2, 3)) : columns[i];
        auto *to = reinterpret_cast<__m128i *>(at + (x + i) * map.StepX + row * map.StepY);
        if (aligned)
          _mm_stream_si128(to, c);
        else
          _mm_storeu_si128(to, c);
      }
    }
  }
  if (aligned)
    _mm_sfence();
#endif
  for (; x < xEnd; ++x)
    for (int row = 0; row < whole; ++row)
      out[x * map.StepX + (first + row) * map.StepY] = band[row * bandStride + x];
  for (int row = whole; row < count; ++row)
    for (int c = bx; c < xEnd; ++c)
      out[c * map.StepX + (first + row) * map.StepY] = band[row * bandStride + c];
}

// Turns that keep rows as rows (none, upside down, mirrored) copy each row whole, forwards or
// reversed four pixels at a time.
void CopyRows(const uint32_t *band, qsizetype bandStride, int first, int count, int width,
              const TLinearMap &map, uint32_t *out) {
  for (int row = 0; row < count; ++row) {
    const uint32_t *in = band + row * bandStride;
    uint32_t *to = out + (first + row) * map.StepY;
    if (map.StepX == 1) {
      std::copy_n(in, width, to);
      continue;
    }
    int x = 0;
#if TESSELLA_SSE2
    for (; x + 4 <= width; x += 4) {
      const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + x));
      _mm_storeu_si128(reinterpret_cast<__m128i *>(to - x - 3), _mm_shuffle_epi32(four, _MM_SHUFFLE(0, 1, 2, 3)));
    }
#endif
    for (; x < width; ++x)
      to[-x] = in[x];
  }
}

} // namespace

void TurnRowsInto(const uint32_t *band, qsizetype bandStride, int first, int count, int width,
                  int height, TQuarterTurn turn, QImage &target) {
  const TLinearMap map(turn, width, height, target.bytesPerLine() / 4);
  auto *out = reinterpret_cast<uint32_t *>(target.bits()) + map.Origin;
  if (map.StepX == 1 || map.StepX == -1) {
    CopyRows(band, bandStride, first, count, width, map, out);
    return;
  }
  for (int bx = 0; bx < width; bx += kBlock) {
    const int xEnd = std::min(width, bx + kBlock);
    TurnSideways(band, bandStride, first, count, bx, xEnd, map, out);
  }
}

QImage TurnImage(const QImage &source, TQuarterTurn turn) {
  const int w = source.width(), h = source.height();
  const QSize size = turn.TurnedSize(w, h);
  QImage target = AllocatePixelBuffer(size.width(), size.height());
  target.reinterpretAsFormat(source.format());
  const TConstArgbRows rows(source);
  const qsizetype stride = source.bytesPerLine() / 4;
  for (int y = 0; y < h; y += kBlock)
    TurnRowsInto(rows[y], stride, y, std::min(kBlock, h - y), w, h, turn, target);
  return target;
}

} // namespace tessella
