// Blur: three box filters in each direction, which together approach a Gaussian whose reach is
// the radius. Pixels are blurred premultiplied by their alpha so that transparent pixels lend
// no colour; outside the image lie either transparent pixels (expand edge) or the border
// pixels repeated.
#include "core/effects/adjust_effects.h"
#include "core/raster/argb_rows.h"
#include "core/raster/channel_lut.h"
#include "core/raster/parallel_rows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace tessella {

namespace {

using TBytes = std::vector<uint8_t>;

// Half-widths of the three boxes: together they reach exactly the radius.
std::array<int, 3> BoxRadii(int radius) {
  const int base = radius / 3, rest = radius % 3;
  return {base + (rest > 0), base + (rest > 1), base};
}

inline uint8_t Premultiply(uint32_t c, uint32_t a) {
  const uint32_t t = c * a + 128;
  return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}

// Dividing a window sum by the window's size: (sum * factor + half) >> 16.
inline uint32_t WindowFactor(int r) { return (65536u + uint32_t(r)) / uint32_t(2 * r + 1); }
inline uint8_t WindowMean(uint32_t sum, uint32_t factor) {
  return static_cast<uint8_t>((sum * factor + 32768u) >> 16);
}

// One box pass along a line of n four-byte pixels. The line is first laid into a buffer with
// r pixels on either side (repeated border pixels or transparent ones), so the sliding sum
// needs no bounds checks.
void BoxLine(const uint8_t *in, uint8_t *out, int n, int r, bool zeroOutside, TBytes &padded) {
  const size_t pad = size_t(r) * 4, bytes = size_t(n) * 4;
  padded.resize(bytes + 2 * pad + 4);
  std::copy(in, in + bytes, padded.begin() + ptrdiff_t(pad));
  for (size_t i = 0; i < pad; ++i) {
    padded[i] = zeroOutside ? 0 : in[i % 4];
    padded[pad + bytes + i] = zeroOutside ? 0 : in[bytes - 4 + i % 4];
  }
  const uint32_t factor = WindowFactor(r);
  uint32_t sum[4] = {0, 0, 0, 0};
  for (size_t i = 0; i < 2 * pad + 4; ++i)
    sum[i % 4] += padded[i];
  const uint8_t *enter = padded.data() + 2 * pad + 4, *leave = padded.data();
  for (size_t i = 0; i < bytes; i += 4) {
    for (size_t c = 0; c < 4; ++c) {
      out[i + c] = WindowMean(sum[c], factor);
      sum[c] += uint32_t(enter[i + c]) - leave[i + c];
    }
  }
}

// One box pass down the columns, rows [begin, end) of the output, with running column sums.
void BoxColumns(const TBytes &in, TBytes &out, int width, int height, int r, bool zeroOutside,
                int begin, int end) {
  const size_t rowBytes = size_t(width) * 4;
  const uint32_t factor = WindowFactor(r);
  std::vector<uint32_t> sum(rowBytes, 0);
  auto addRow = [&](int y, int sign) {
    if (y < 0 || y >= height) {
      if (zeroOutside)
        return;
      y = std::clamp(y, 0, height - 1);
    }
    const uint8_t *row = in.data() + size_t(y) * rowBytes;
    if (sign > 0)
      for (size_t i = 0; i < rowBytes; ++i)
        sum[i] += row[i];
    else
      for (size_t i = 0; i < rowBytes; ++i)
        sum[i] -= row[i];
  };
  for (int k = begin - r; k <= begin + r; ++k)
    addRow(k, 1);
  for (int y = begin; y < end; ++y) {
    uint8_t *row = out.data() + size_t(y) * rowBytes;
    for (size_t i = 0; i < rowBytes; ++i)
      row[i] = WindowMean(sum[i], factor);
    addRow(y + r + 1, 1);
    addRow(y - r, -1);
  }
}

} // namespace

void ApplyBlur(QImage &image, const TBlurParams &params) {
  CheckEffectRange("blur radius", params.Radius, 0, 255);
  const int radius = static_cast<int>(std::lround(params.Radius));
  if (radius == 0 || image.isNull())
    return;
  const int width = image.width(), height = image.height();
  const size_t rowBytes = size_t(width) * 4;
  const std::array<int, 3> radii = BoxRadii(radius);
  const TArgbRows rows(image);
  TBytes a(rowBytes * size_t(height)), b(a.size());

  // Premultiply and run the three horizontal boxes row by row.
  ParallelRows(height, [&](int begin, int end) {
    TBytes t1(rowBytes), t2(rowBytes), padded;
    for (int y = begin; y < end; ++y) {
      const uint32_t *src = rows[y];
      for (int x = 0; x < width; ++x) {
        const uint32_t p = src[x], alpha = p >> 24;
        uint8_t *o = t1.data() + size_t(x) * 4;
        o[0] = Premultiply(p & 0xFF, alpha);
        o[1] = Premultiply((p >> 8) & 0xFF, alpha);
        o[2] = Premultiply((p >> 16) & 0xFF, alpha);
        o[3] = static_cast<uint8_t>(alpha);
      }
      uint8_t *row = a.data() + size_t(y) * rowBytes;
      // Boxes of half-width 0 change nothing and are left out.
      const uint8_t *from = t1.data();
      for (int r : radii) {
        if (r == 0)
          continue;
        uint8_t *to = from == t1.data() ? t2.data() : t1.data();
        BoxLine(from, to, width, r, params.ExpandEdge, padded);
        from = to;
      }
      std::copy(from, from + rowBytes, row);
    }
  });
  // The vertical boxes: a -> b -> a -> b.
  TBytes *from = &a, *to = &b;
  for (int r : radii) {
    if (r == 0)
      continue;
    ParallelRows(height, [&](int begin, int end) {
      BoxColumns(*from, *to, width, height, r, params.ExpandEdge, begin, end);
    });
    std::swap(from, to);
  }
  // Back to straight alpha.
  ParallelRows(height, [&](int begin, int end) {
    for (int y = begin; y < end; ++y) {
      const uint8_t *row = from->data() + size_t(y) * rowBytes;
      uint32_t *dst = rows[y];
      for (int x = 0; x < width; ++x) {
        const uint8_t *p = row + size_t(x) * 4;
        const uint32_t alpha = p[3];
        if (alpha == 0) {
          dst[x] = 0;
          continue;
        }
        auto straight = [alpha](uint32_t c) {
          return std::min<uint32_t>(255, (c * 255 + alpha / 2) / alpha);
        };
        dst[x] = (alpha << 24) | (straight(p[2]) << 16) | (straight(p[1]) << 8) | straight(p[0]);
      }
    }
  });
}

} // namespace tessella
