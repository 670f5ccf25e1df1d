// Blur: three box filters in each direction, which together approach a Gaussian whose reach is
// the radius. Pixels are blurred premultiplied by their alpha so that transparent pixels lend
// no colour; outside the image lie either transparent pixels (expand edge) or the border
// pixels repeated.
#include "core/adjust_effects.h"
#include "core/channel_lut.h"
#include "core/parallel_rows.h"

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

// One box pass along a line of n four-byte pixels spaced step bytes apart.
void BoxLine(const uint8_t *in, uint8_t *out, int n, int step, int r, bool zeroOutside) {
  const float scale = 1.0f / float(2 * r + 1);
  auto at = [&](int i, int c) -> uint32_t {
    if (i < 0 || i >= n) {
      if (zeroOutside)
        return 0;
      i = std::clamp(i, 0, n - 1);
    }
    return in[size_t(i) * size_t(step) + size_t(c)];
  };
  uint32_t sum[4] = {0, 0, 0, 0};
  for (int k = -r; k <= r; ++k)
    for (int c = 0; c < 4; ++c)
      sum[c] += at(k, c);
  for (int i = 0; i < n; ++i) {
    uint8_t *o = out + size_t(i) * size_t(step);
    for (int c = 0; c < 4; ++c) {
      o[c] = static_cast<uint8_t>(float(sum[c]) * scale + 0.5f);
      sum[c] += at(i + r + 1, c) - at(i - r, c);
    }
  }
}

// One box pass down the columns, rows [begin, end) of the output, with running column sums.
void BoxColumns(const TBytes &in, TBytes &out, int width, int height, int r, bool zeroOutside,
                int begin, int end) {
  const size_t rowBytes = size_t(width) * 4;
  const float scale = 1.0f / float(2 * r + 1);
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
      row[i] = static_cast<uint8_t>(float(sum[i]) * scale + 0.5f);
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
  uchar *bits = image.bits();
  const qsizetype stride = image.bytesPerLine();
  TBytes a(rowBytes * size_t(height)), b(a.size());

  // Premultiply and run the three horizontal boxes row by row.
  ParallelRows(height, [&](int begin, int end) {
    TBytes t1(rowBytes), t2(rowBytes);
    for (int y = begin; y < end; ++y) {
      const auto *src = reinterpret_cast<const uint32_t *>(bits + y * stride);
      for (int x = 0; x < width; ++x) {
        const uint32_t p = src[x], alpha = p >> 24;
        uint8_t *o = t1.data() + size_t(x) * 4;
        o[0] = Premultiply(p & 0xFF, alpha);
        o[1] = Premultiply((p >> 8) & 0xFF, alpha);
        o[2] = Premultiply((p >> 16) & 0xFF, alpha);
        o[3] = static_cast<uint8_t>(alpha);
      }
      uint8_t *row = a.data() + size_t(y) * rowBytes;
      BoxLine(t1.data(), t2.data(), width, 4, radii[0], params.ExpandEdge);
      BoxLine(t2.data(), t1.data(), width, 4, radii[1], params.ExpandEdge);
      if (radii[2] > 0)
        BoxLine(t1.data(), row, width, 4, radii[2], params.ExpandEdge);
      else
        std::copy(t1.begin(), t1.end(), row);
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
      auto *dst = reinterpret_cast<uint32_t *>(bits + y * stride);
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
