#include "core/raster/sprite_blend.h"

#include "core/raster/argb_rows.h"
#include "core/raster/simd.h"

#include <algorithm>
#include <cstdint>

namespace tessella {

namespace {

inline uint32_t Div255(uint32_t v) { return (v + 1 + (v >> 8)) >> 8; }

// All four channels of a pixel times a / 255, two channels per multiplication.
inline uint32_t ByteMul(uint32_t x, uint32_t a) {
  uint32_t rb = (x & 0x00FF00FFu) * a;
  rb = ((rb + ((rb >> 8) & 0x00FF00FFu) + 0x00800080u) >> 8) & 0x00FF00FFu;
  uint32_t ag = ((x >> 8) & 0x00FF00FFu) * a;
  ag = (ag + ((ag >> 8) & 0x00FF00FFu) + 0x00800080u) & 0xFF00FF00u;
  return rb | ag;
}

// Premultiplied source over a straight-alpha target pixel.
inline uint32_t BlendOver(uint32_t src, uint32_t dst) {
  const uint32_t sa = src >> 24;
  if (sa == 255)
    return src; // premultiplied and straight agree when opaque
  const uint32_t da = dst >> 24, inv = 255 - sa;
  if (da == 255) // an opaque target stays opaque: the premultiplied sum
    return src + ByteMul(dst, inv);
  const uint32_t keep = Div255(da * inv); // the target's share, as alpha
  const uint32_t outA = sa + keep;
  if (outA == 0)
    return 0;
  uint32_t out = outA << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t c = (((src >> shift) & 0xFF) * 255 + ((dst >> shift) & 0xFF) * keep + outA / 2) / outA;
    out |= std::min<uint32_t>(255, c) << shift;
  }
  return out;
}

// Premultiplied source over an opaque target: src + dst * (255 - sa) / 255 in every channel,
// rounded as ByteMul rounds. Four pixels at a time in 16-bit lanes, the rest one by one.
void BlendRunOverOpaque(const uint32_t *src, uint32_t *dst, int count) {
  int x = 0;
#if TESSELLA_SSE2
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), half = _mm_set1_epi16(0x80);
  const auto scale = [&](__m128i pixels, __m128i source) {
    // each pixel's 255 - alpha, spread over its four lanes
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xFF), 0xFF);
    const __m128i t = _mm_mullo_epi16(pixels, _mm_sub_epi16(full, alpha));
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
  };
  for (; x + 4 <= count; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + x));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(dst + x));
    const __m128i low = scale(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi8(s, zero));
    const __m128i high = scale(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi8(s, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x), _mm_add_epi8(s, _mm_packus_epi16(low, high)));
  }
#endif
  for (; x < count; ++x)
    dst[x] = src[x] + ByteMul(dst[x], 255 - (src[x] >> 24));
}

constexpr int kJoinableGap = 32; // pixels

std::vector<TSprite::TRun> JoinRuns(const std::vector<TSprite::TRun> &runs) {
  std::vector<TSprite::TRun> joined;
  for (const TSprite::TRun &run : runs) {
    if (!joined.empty() && run.Start - (joined.back().Start + joined.back().Length) <= kJoinableGap)
      joined.back().Length = run.Start + run.Length - joined.back().Start;
    else
      joined.push_back(run);
  }
  return joined;
}

} // namespace

TSprite::TSprite(QImage premultiplied) : FPicture(std::move(premultiplied)), FRuns(FPicture.height()) {
  const TConstArgbRows rows(FPicture);
  const int width = FPicture.width();
  for (int y = 0; y < FPicture.height(); ++y) {
    const uint32_t *line = rows[y];
    for (int x = 0; x < width;) {
      if ((line[x] >> 24) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && (line[x] >> 24) != 0)
        ++x;
      FRuns[y].push_back({start, x - start});
    }
  }
  FJoinedRuns.reserve(FRuns.size());
  for (const auto &runs : FRuns)
    FJoinedRuns.push_back(JoinRuns(runs));
}

void TSprite::DrawRow(const uint32_t *src, uint32_t *targetRow, int targetWidth, int row, int x,
                      bool opaque) const {
  uint32_t *dst = targetRow + x;
  for (const TRun &run : opaque ? FJoinedRuns[row] : FRuns[row]) {
    const int from = std::max(run.Start, -x);
    const int to = std::min(run.Start + run.Length, targetWidth - x);
    if (opaque && to > from)
      BlendRunOverOpaque(src + from, dst + from, to - from);
    else
      for (int i = from; i < to; ++i)
        dst[i] = BlendOver(src[i], dst[i]);
  }
}

void TSprite::DrawOverAll(QImage &target, const std::vector<QPoint> &positions) const {
  const int height = FPicture.height();
  // The placements that begin on each target row (those above the target begin on row 0).
  std::vector<std::vector<int>> beginning(size_t(target.height()));
  for (size_t i = 0; i < positions.size(); ++i) {
    const QPoint at = positions[i];
    if (at.y() < target.height() && at.y() + height > 0)
      beginning[size_t(std::max(0, at.y()))].push_back(int(i));
  }
  const bool opaque = target.format() == QImage::Format_RGB32;
  // Row addresses computed here: the image's accessors are calls, and this loop runs for every
  // row of every placement.
  const int width = target.width();
  const TArgbRows rows(target);
  const TConstArgbRows pictureRows(FPicture);
  std::vector<int> active; // the placements covering the row, in their given order
  for (int y = 0; y < target.height(); ++y) {
    std::erase_if(active, [&](int i) { return positions[size_t(i)].y() + height <= y; });
    for (const int i : beginning[size_t(y)])
      active.insert(std::upper_bound(active.begin(), active.end(), i), i);
    uint32_t *row = rows[y];
    for (const int i : active) {
      const int pictureRow = y - positions[size_t(i)].y();
      DrawRow(pictureRows[pictureRow], row, width, pictureRow, positions[size_t(i)].x(), opaque);
    }
  }
}

} // namespace tessella
