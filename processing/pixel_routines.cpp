/*
 * Pixel work shared by items: copying to 32-bit ARGB, moving pixels through displacement tables,
 * and convolving with integer kernels. For a null or empty source the routines return null.
 * Otherwise they build a new ARGB32 image that carries the source's metadata; the displacements
 * and the convolution fill its rows in bands through ParallelRows. A displacement table holds
 * either whole-pixel or fractional coordinates, chosen by smooth when it is created, and
 * fractional ones are sampled bilinearly. Convolution divides interior sums through a lookup table
 * and recomputes border pixels from only the weights that fall inside the image.
 */
#include "processing/pixel_routines.h"

#include "core/base/errors.h"
#include "core/raster/argb_rows.h"
#include "core/raster/parallel_rows.h"
#include "core/raster/pixel_buffer.h"
#include "processing/item_metadata.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessella {

// Only the pair chosen by smooth is allocated and zero-filled, with width × height entries
// computed in size_t; the other pair stays empty. CheckTable later requires exactly that pair to
// match the image.
TDisplacementTable TDisplacementTable::Create(int width, int height, bool smooth) {
  TDisplacementTable t;
  t.Width = width;
  t.Height = height;
  const size_t count = size_t(width) * size_t(height);
  if (smooth) {
    t.FX.assign(count, 0.0f);
    t.FY.assign(count, 0.0f);
  } else {
    t.X.assign(count, 0);
    t.Y.assign(count, 0);
  }
  return t;
}

// The pixels are copied or converted, so the result never shares them with the source.
IGPImage ArgbCopy(const IGPImage &source) {
  if (!source || source->IsEmpty())
    return {};
  IGPImage copy = CreateBitmap(source->Width(), source->Height());
  copy->SetPixels(source->Pixels().format() == QImage::Format_ARGB32
                      ? source->Pixels().copy()
                      : source->Pixels().convertToFormat(QImage::Format_ARGB32));
  CopyItemMetadata(*source, *copy);
  return copy;
}

namespace {

// Checks that a table covers the image.
void CheckTable(const TGPImage &source, const TDisplacementTable &table, bool smooth) {
  const size_t count = size_t(source.Width()) * size_t(source.Height());
  const bool fits = table.Width == source.Width() && table.Height == source.Height() &&
                    (smooth ? table.FX.size() == count && table.FY.size() == count
                            : table.X.size() == count && table.Y.size() == count);
  if (!fits)
    RaiseGPError(TGPStatus::InvalidParameter, "displacement table does not match the image");
}

// The source pixels as the row samplers read them.
struct TSourceView {
  // Pixel performs no bounds check; every caller first checks its coordinates against Width and
  // Height.
  explicit TSourceView(const QImage &src) : Rows(src), Width(src.width()), Height(src.height()) {}
  const uint32_t *Pixel(int64_t x, int64_t y) const { return Rows[int(y)] + x; }
  TConstArgbRows Rows;
  int Width, Height;
};

// The displacement frame: a transparent result of the source's size whose rows are written
// band by band by band(source view, line, begin, end), line(y) being destination row y.
template <typename BandFn>
IGPImage Displace(const IGPImage &source, BandFn band) {
  if (!source || source->IsEmpty())
    return {};
  const QImage src = source->Pixels().format() == QImage::Format_ARGB32
                         ? source->Pixels()
                         : source->Pixels().convertToFormat(QImage::Format_ARGB32);
  // The new image starts transparent, so any destination pixel whose coordinates fall outside the
  // source is never written and stays transparent.
  auto dest = std::make_shared<TGPImage>(NewArgbImage(src.width(), src.height()));
  const TArgbRows rows = dest->Rows();
  const auto line = [&](int y) { return rows[y]; };
  const TSourceView view(src);
  // Each band writes only its own destination rows, so bands share nothing but the read-only
  // source view.
  ParallelRows(dest->Height(), [&](int begin, int end) { band(view, line, begin, end); });
  CopyItemMetadata(*source, *dest);
  return dest;
}

// Scattered coordinates read the source far from where they read the pixel before, so the
// memory of the pixels this many places ahead is requested early.
constexpr int kPrefetchAhead = 16;

// Row y of DisplaceRelative (Relative) or DisplaceAbsolute from the row's entries.
template <bool Relative>
void IntegerRow(const TSourceView &src, const int32_t *xs, const int32_t *ys, int y,
                uint32_t *out) {
  // Coordinates are widened to 64 bits so that adding x and y to a large offset cannot overflow.
  // Relative entries are offsets: an entry of (3, -1) at pixel (10, 5) reads source pixel (13, 4).
  // Absolute entries are used as they stand.
  const int w = src.Width, h = src.Height;
  auto inside = [&](int64_t sx, int64_t sy) { return sy >= 0 && sy < h && sx >= 0 && sx < w; };
  for (int x = 0; x < w; ++x) {
    if (const int ahead = x + kPrefetchAhead; ahead < w) {
      // The prefetch uses the same coordinate rule as the read below and touches only in-range
      // addresses.
      const int64_t px = xs[ahead] + (Relative ? ahead : 0), py = ys[ahead] + (Relative ? y : 0);
      if (inside(px, py))
        __builtin_prefetch(src.Pixel(px, py));
    }
    int64_t sx = xs[x], sy = ys[x];
    if (Relative) {
      sx += x;
      sy += y;
    }
    if (inside(sx, sy))
      out[x] = *src.Pixel(sx, sy);
  }
}

// Row y of DisplaceSmooth from the row's entries.
void SmoothRow(const TSourceView &src, const float *fxs, const float *fys, uint32_t *out) {
  // Bilinear sampling needs x0 + 1 and y0 + 1 inside the image, so coordinates on the last column
  // or row, as well as negative ones, leave the pixel transparent.
  const int w = src.Width, h = src.Height;
  // x0 >= 0 and x0 + 1 < W, likewise for y (NaN fails too).
  auto inside = [&](double fx, double fy) { return fx >= 0 && fx < w - 1 && fy >= 0 && fy < h - 1; };
  for (int x = 0; x < w; ++x) {
    if (const int ahead = x + kPrefetchAhead; ahead < w && inside(fxs[ahead], fys[ahead])) {
      const int64_t px = int64_t(fxs[ahead]), py = int64_t(fys[ahead]);
      __builtin_prefetch(src.Pixel(px, py));
      __builtin_prefetch(src.Pixel(px, py + 1));
    }
    const double fx = fxs[x], fy = fys[x];
    if (!inside(fx, fy))
      continue;
    const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
    const double ax = fx - x0, ay = fy - y0;
    const auto *top = reinterpret_cast<const uint8_t *>(src.Pixel(x0, y0));
    const auto *bottom = reinterpret_cast<const uint8_t *>(src.Pixel(x0, y0 + 1));
    uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) {
      // Each channel byte is blended across first and then down, and both steps are floored. For
      // example, ax = 0.25 between bytes 100 and 200 gives floor(75 + 50) = 125.
      const double t = std::floor((1 - ax) * top[c] + ax * top[c + 4]);
      const double b = std::floor((1 - ax) * bottom[c] + ax * bottom[c + 4]);
      pixel |= uint32_t(std::floor((1 - ay) * t + ay * b)) << (8 * c);
    }
    out[x] = pixel;
  }
}

// The displacement by a whole table: row(source, index of row y, y, line) writes row y.
template <typename RowFn>
IGPImage DisplaceTable(const IGPImage &source, const TDisplacementTable &table, bool smooth,
                       RowFn row) {
  // The table is checked only for a real source; an empty one falls through to Displace, which
  // returns null.
  if (source && !source->IsEmpty())
    CheckTable(*source, table, smooth);
  return Displace(source, [&](const TSourceView &src, const auto &line, int begin, int end) {
    for (int y = begin; y < end; ++y)
      row(src, table.Index(0, y), y, line(y));
  });
}

template <bool Relative>
IGPImage DisplaceInteger(const IGPImage &source, const TDisplacementTable &table) {
  return DisplaceTable(source, table, false, [&](const TSourceView &src, size_t base, int y, uint32_t *out) {
    IntegerRow<Relative>(src, &table.X[base], &table.Y[base], y, out);
  });
}

} // namespace

IGPImage DisplaceRelative(const IGPImage &source, const TDisplacementTable &offsets) {
  return DisplaceInteger<true>(source, offsets);
}

IGPImage DisplaceAbsolute(const IGPImage &source, const TDisplacementTable &coordinates) {
  return DisplaceInteger<false>(source, coordinates);
}

IGPImage DisplaceSmooth(const IGPImage &source, const TDisplacementTable &coordinates) {
  return DisplaceTable(source, coordinates, true, [&](const TSourceView &src, size_t base, int, uint32_t *out) {
    SmoothRow(src, &coordinates.FX[base], &coordinates.FY[base], out);
  });
}

// Each band fills one reusable single-row table per row through fill(y, row) instead of a full
// width × height table. The entries are always absolute coordinates.
IGPImage DisplaceRows(const IGPImage &source, bool smooth, const TRowFill &fill) {
  return Displace(source, [&](const TSourceView &src, const auto &line, int begin, int end) {
    TDisplacementTable row = TDisplacementTable::Create(src.Width, 1, smooth);
    for (int y = begin; y < end; ++y) {
      fill(y, row);
      if (smooth)
        SmoothRow(src, row.FX.data(), row.FY.data(), line(y));
      else
        IntegerRow<false>(src, row.X.data(), row.Y.data(), y, line(y));
    }
  });
}

namespace {

// The convolution of one pixel near the border: only the weights inside the image count, and
// they are the divisor.
uint32_t ConvolveBorderPixel(const QImage &src, const TKernel &kernel, int k, int half, int x,
                             int y) {
  // Only the three colour bytes are convolved, and alpha is copied from the centre pixel. The
  // divisor argument is not used here: the divisor is the sum of the weights inside the image, or
  // 1 when that sum is below 1. For example, a 3 × 3 kernel of ones at a corner sees 4 pixels and
  // divides by 4.
  int64_t sum[3] = {0, 0, 0};
  int64_t weights = 0;
  for (int r = 0; r < k; ++r) {
    const int sy = y - half + r;
    if (sy < 0 || sy >= src.height())
      continue;
    const auto *line = reinterpret_cast<const uint32_t *>(src.constScanLine(sy));
    for (int s = 0; s < k; ++s) {
      const int sx = x - half + s;
      if (sx < 0 || sx >= src.width())
        continue;
      const int32_t w = kernel[size_t(r * k + s)];
      weights += w;
      for (int c = 0; c < 3; ++c)
        sum[c] += int64_t(w) * ((line[sx] >> (8 * c)) & 0xFF);
    }
  }
  const int64_t divisor = weights < 1 ? 1 : weights;
  const uint32_t p = reinterpret_cast<const uint32_t *>(src.constScanLine(y))[x];
  uint32_t out = p & 0xFF000000u;
  for (int c = 0; c < 3; ++c)
    out |= uint32_t(std::clamp<int64_t>(sum[c] / divisor, 0, 255)) << (8 * c);
  return out;
}

// trunc(sum / divisor) clamped to a byte, looked up for every sum the kernel can produce.
class TDivisionTable {
public:
  // The table spans every sum the kernel can produce from bytes 0 to 255: from 255 times the
  // negative weights to 255 times the positive ones. For example, a 3 × 3 kernel of ones with
  // divisor 9 covers 0 to 2295, and entry 1000 holds 111. A range beyond int32 raises an error,
  // because the interior accumulator is int32.
  TDivisionTable(const TKernel &kernel, int divisor) {
    int64_t pos = 0, neg = 0;
    for (int32_t w : kernel)
      (w > 0 ? pos : neg) += w;
    FMin = neg * 255;
    const int64_t max = pos * 255;
    if (FMin < std::numeric_limits<int32_t>::min() || max > std::numeric_limits<int32_t>::max())
      RaiseGPError(TGPStatus::InvalidParameter, "convolution kernel weights too large");
    FTable.resize(size_t(max - FMin + 1));
    for (int64_t s = FMin; s <= max; ++s)
      FTable[size_t(s - FMin)] = uint8_t(std::clamp<int64_t>(s / divisor, 0, 255));
  }
  // The sum must lie within the constructed range, which holds for any sum of kernel weights times
  // bytes.
  uint8_t operator()(int32_t sum) const { return FTable[size_t(int64_t(sum) - FMin)]; }

private:
  int64_t FMin = 0;
  std::vector<uint8_t> FTable;
};

// The pixels of row y whose kernel lies wholly inside the image: the weighted rows are summed
// over whole scan lines at once.
void ConvolveInteriorRow(const QImage &src, uint32_t *out, const TKernel &kernel, int k, int half,
                         int y, const TDivisionTable &divide, std::vector<int32_t> &acc) {
  const int w = src.width();
  // Only columns half to w - half - 1 are accumulated. At those columns, shifting by up to half
  // pixels either way stays inside the scan line.
  const size_t from = size_t(half) * 4, to = size_t(w - half) * 4;
  std::fill(acc.begin(), acc.end(), 0);
  for (int r = 0; r < k; ++r) {
    const auto *line = reinterpret_cast<const uint8_t *>(src.constScanLine(y - half + r));
    for (int s = 0; s < k; ++s) {
      const int32_t weight = kernel[size_t(r * k + s)];
      // Zero weights are skipped, since they would add a whole-row pass for nothing.
      if (weight == 0)
        continue;
      const uint8_t *shifted = line + (s - half) * 4;
      int32_t *a = acc.data();
      for (size_t i = from; i < to; ++i)
        a[i] += weight * int32_t(shifted[i]);
    }
  }
  const auto *centre = reinterpret_cast<const uint32_t *>(src.constScanLine(y));
  for (int x = half; x < w - half; ++x) {
    const int32_t *a = acc.data() + size_t(x) * 4;
    out[x] = (centre[x] & 0xFF000000u) | (uint32_t(divide(a[2])) << 16) |
             (uint32_t(divide(a[1])) << 8) | divide(a[0]);
  }
}

} // namespace

IGPImage Convolve(const IGPImage &source, const TKernel &kernel, int divisor) {
  if (!source || source->IsEmpty())
    return {};
  const size_t n = kernel.size();
  // A divisor of 0 or an even kernel size hands back the source itself, not a copy.
  if (divisor == 0 || n % 2 == 0)
    return source;
  // The kernel is read as k × k; for example, 9 weights give k = 3 and half = 1.
  const int k = static_cast<int>(std::sqrt(double(n)));
  const int half = k / 2;
  const TDivisionTable divide(kernel, divisor);
  const QImage src = source->Pixels().format() == QImage::Format_ARGB32
                         ? source->Pixels()
                         : source->Pixels().convertToFormat(QImage::Format_ARGB32);
  IGPImage dest = CreateBitmap(src.width(), src.height());
  CopyItemMetadata(*source, *dest);
  const int w = src.width(), h = src.height();
  const TArgbRows rows = dest->Rows();
  ParallelRows(h, [&](int begin, int end) {
    // One accumulator per band, with four ints per pixel, reused for every row of that band.
    std::vector<int32_t> acc(size_t(w) * 4);
    for (int y = begin; y < end; ++y) {
      uint32_t *out = rows[y];
      // A row counts as interior only when the whole kernel fits vertically and at least one
      // column fits horizontally (w > 2 × half).
      const bool interiorRow = y >= half && y < h - half && w > 2 * half;
      if (interiorRow)
        ConvolveInteriorRow(src, out, kernel, k, half, y, divide, acc);
      for (int x = 0; x < w; ++x) {
        // The loop jumps over the interior columns already written, so only the first half and
        // last half columns are recomputed. With w = 10 and half = 1 those are columns 0 and 9.
        // For a 1 × 1 kernel, half is 0 and the jump lands on w, which is why x < w is checked.
        if (interiorRow && x == half)
          x = w - half;
        if (x < w)
          out[x] = ConvolveBorderPixel(src, kernel, k, half, x, y);
      }
    }
  });
  return dest;
}

TGaussianKernel GaussianKernel(int radius, double q) {
  constexpr double kTwoPi = 6.283185307179586;
  constexpr int kMaxRadius = 100;
  // A radius of 0 or less defaults to round(|q|) + 2; for example, q = 1.2 gives radius 3 and a 7
  // × 7 kernel of 49 weights.
  if (radius <= 0)
    radius = static_cast<int>(std::nearbyint(std::abs(q))) + 2;
  // Written as !(q != 0) so that a NaN spread is rejected along with zero.
  if (radius > kMaxRadius || !(q != 0) || !std::isfinite(q))
    RaiseGPError(TGPStatus::InvalidParameter, "Gaussian kernel radius " + std::to_string(radius) +
                                                  ", spread " + std::to_string(q));
  TGaussianKernel result;
  for (int i = -radius; i <= radius; ++i)
    for (int j = -radius; j <= radius; ++j) {
      // Each weight is the two-dimensional Gaussian density times 1000, rounded to an integer. For
      // q = 1 the centre is 1000 / 2π ≈ 159. The divisor is the sum of the rounded weights, so the
      // kernel still averages to one after rounding.
      const double weight = std::exp(-(i * i + j * j) / (2 * q * q)) / (kTwoPi * q * q) * 1000;
      // The limit keeps the integer conversion in range when a tiny spread makes the weights huge.
      if (!(std::abs(weight) < 1e9))
        RaiseGPError(TGPStatus::InvalidParameter, "Gaussian spread " + std::to_string(q));
      const int rounded = static_cast<int>(std::nearbyint(weight));
      result.Weights.push_back(rounded);
      result.Divisor += rounded;
    }
  return result;
}

} // namespace tessella
