#include "core/raster/resample.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/raster/gp_image.h"
#include "core/raster/memory_budget.h"
#include "core/raster/parallel_rows.h"
#include "core/raster/pixel_buffer.h"
#include "core/raster/simd.h"

#include <QRgb>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

// The filter works on the stored 8-bit values, not on linear light. The pixels are still in the
// photo's own colour space here (a conversion to sRGB, if any, comes when the file is written),
// so light would need each profile's own tone curve, and 8 bits a channel are too few to hold
// light without banding in the shadows: the passes would need twice the memory traffic. For
// photographs the difference shows only on fine high-contrast patterns, and it is what other
// photo tools do by default.

namespace tessella {

namespace lanczos {

constexpr double kLobes = 3;
// Weights are fixed point with this many fraction bits; a pixel's weights sum to exactly one.
constexpr int kWeightBits = 14;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr int kHalf = 1 << (kWeightBits - 1);

double Sinc(double x) {
  if (x == 0)
    return 1;
  x *= std::numbers::pi;
  return std::sin(x) / x;
}

double Lanczos3(double x) { return std::abs(x) < kLobes ? Sinc(x) * Sinc(x / kLobes) : 0; }

// The source pixels one output pixel takes along an axis: Count from Start, with their weights
// at Offset in the axis's list, padded with zero weights to Padded, a multiple of the axis's
// group (the filters take them in pairs or fours).
struct TTaps {
  int Start = 0;
  int Count = 0;
  int Padded = 0;
  int Offset = 0;
};

struct TAxis {
  std::vector<TTaps> Taps;
  std::vector<int16_t> Weights;
  int MaxCount = 0;
};

// The taps of every output pixel of an axis of `in` pixels resampled to `out`. Output pixel i
// is centred on source coordinate (i + 0.5) * in / out; when shrinking, the kernel is stretched
// by in / out. Taps beyond the picture's edge are left out and the rest renormalised.
TAxis AxisTaps(int in, int out, int group) {
  const double scale = double(out) / in;
  const double stretch = std::max(1.0, 1 / scale);
  const double support = kLobes * stretch;
  TAxis axis;
  axis.Taps.resize(size_t(out));
  std::vector<double> weights;
  for (int i = 0; i < out; ++i) {
    const double center = (i + 0.5) / scale;
    int first = std::max(0, int(std::floor(center - support + 0.5)));
    const int end = std::min(in, int(std::floor(center + support + 0.5)));
    weights.clear();
    for (int j = first; j < end; ++j)
      weights.push_back(Lanczos3((j + 0.5 - center) / stretch));
    // The kernel's zeros at the ends of the window cost taps and add nothing.
    while (weights.size() > 1 && weights.back() == 0)
      weights.pop_back();
    size_t lead = 0;
    while (lead + 1 < weights.size() && weights[lead] == 0)
      ++lead;
    weights.erase(weights.begin(), weights.begin() + qsizetype(lead));
    first += int(lead);
    double sum = 0;
    for (double w : weights)
      sum += w;
    if (weights.empty() || sum <= 0) { // no source pixel inside the kernel: the nearest one
      first = std::clamp(int(center), 0, in - 1);
      weights.assign(1, 1.0);
      sum = 1;
    }
    // Rounded to fixed point; what rounding loses or adds goes to the largest weight.
    TTaps &taps = axis.Taps[size_t(i)];
    const int count = int(weights.size());
    taps = {first, count, (count + group - 1) / group * group, int(axis.Weights.size())};
    int total = 0;
    size_t largest = 0;
    for (size_t k = 0; k < weights.size(); ++k) {
      const int w = int(std::lround(weights[k] / sum * kWeightOne));
      axis.Weights.push_back(int16_t(std::clamp(w, -32768, 32767)));
      total += axis.Weights.back();
      if (weights[k] > weights[largest])
        largest = k;
    }
    axis.Weights[size_t(taps.Offset) + largest] = int16_t(axis.Weights[size_t(taps.Offset) + largest] + kWeightOne - total);
    axis.Weights.resize(size_t(taps.Offset + taps.Padded), 0);
    axis.MaxCount = std::max(axis.MaxCount, taps.Count);
  }
  return axis;
}

// Two weights as one 32-bit lane: the first in the low half, as the multiply-add pairs them.
inline int32_t WeightPair(const int16_t *w) {
  int32_t pair;
  std::memcpy(&pair, w, sizeof pair);
  return pair;
}

// The scalar filter: weighted sums per channel, rounded and held to 0..255 as the vector
// paths do.
struct TChannelSums {
  int32_t B = 0, G = 0, R = 0, A = 0;
  void Add(uint32_t p, int32_t w) {
    B += int32_t(p & 0xFF) * w;
    G += int32_t((p >> 8) & 0xFF) * w;
    R += int32_t((p >> 16) & 0xFF) * w;
    A += int32_t(p >> 24) * w;
  }
  static uint32_t Byte(int32_t sum) { return uint32_t(std::clamp((sum + kHalf) >> kWeightBits, 0, 255)); }
  uint32_t Pixel() const { return Byte(B) | Byte(G) << 8 | Byte(R) << 16 | Byte(A) << 24; }
};

// Source rows are filtered down first, into one row of the source's width, and that row across:
// the first pass, which meets every source pixel many times, takes whole vectors of pixels with
// the same weights, which the pass across cannot.
constexpr int kAcrossGroup = 4;
constexpr int kDownGroup = 2;

#if TESSELLA_SSE2
// Four taps across added to the sums of the four channels: the pixels as two pairs, each
// channel of a pair's first beside the same of its second, in 16 bits, times their weights.
inline __m128i AddFourAcross(__m128i sum, const uint32_t *p, const int16_t *w) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i v = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), _MM_SHUFFLE(3, 1, 2, 0));
  const __m128i paired = _mm_unpacklo_epi8(v, _mm_srli_si128(v, 8));
  const __m128i weights = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(w));
  sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_unpacklo_epi8(paired, zero), _mm_shuffle_epi32(weights, 0x00)));
  return _mm_add_epi32(sum, _mm_madd_epi16(_mm_unpackhi_epi8(paired, zero), _mm_shuffle_epi32(weights, 0x55)));
}

// The pixel of four channel sums that hold the rounding half already.
inline uint32_t PixelOfSums(__m128i sum) {
  sum = _mm_srai_epi32(sum, kWeightBits);
  sum = _mm_packs_epi32(sum, sum);
  return uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}

// Pixels x .. x + 3 of a row down.
inline void DownFour(const uint32_t *const *rows, const int16_t *w, int paddedCount, uint32_t *out, int x) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi32(kHalf);
  __m128i s0 = half, s1 = half, s2 = half, s3 = half;
  for (int k = 0; k < paddedCount; k += 2) {
    const __m128i pair = _mm_set1_epi32(WeightPair(w + k));
    const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i *>(rows[k] + x));
    const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i *>(rows[k + 1] + x));
    // each byte of the upper row beside the same byte of the lower one
    const __m128i lo = _mm_unpacklo_epi8(upper, lower), hi = _mm_unpackhi_epi8(upper, lower);
    s0 = _mm_add_epi32(s0, _mm_madd_epi16(_mm_unpacklo_epi8(lo, zero), pair));
    s1 = _mm_add_epi32(s1, _mm_madd_epi16(_mm_unpackhi_epi8(lo, zero), pair));
    s2 = _mm_add_epi32(s2, _mm_madd_epi16(_mm_unpacklo_epi8(hi, zero), pair));
    s3 = _mm_add_epi32(s3, _mm_madd_epi16(_mm_unpackhi_epi8(hi, zero), pair));
  }
  const __m128i first = _mm_packs_epi32(_mm_srai_epi32(s0, kWeightBits), _mm_srai_epi32(s1, kWeightBits));
  const __m128i second = _mm_packs_epi32(_mm_srai_epi32(s2, kWeightBits), _mm_srai_epi32(s3, kWeightBits));
  _mm_storeu_si128(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(first, second));
}
#endif

#if TESSELLA_AVX2
bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// The same eight at a time: 256-bit registers work as two 128-bit halves, the first on pixels
// (or taps) 0..3, the second on 4..7. Returns the first pixel left to do.
[[gnu::target("avx2")]] int DownEight(const uint32_t *const *rows, const int16_t *w, int paddedCount, uint32_t *out,
                                      int width) {
  const __m256i zero = _mm256_setzero_si256(), half = _mm256_set1_epi32(kHalf);
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    __m256i s0 = half, s1 = half, s2 = half, s3 = half; // pixels 0|4, 1|5, 2|6, 3|7
    for (int k = 0; k < paddedCount; k += 2) {
      const __m256i pair = _mm256_set1_epi32(WeightPair(w + k));
      const __m256i upper = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rows[k] + x));
      const __m256i lower = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(rows[k + 1] + x));
      const __m256i lo = _mm256_unpacklo_epi8(upper, lower), hi = _mm256_unpackhi_epi8(upper, lower);
      s0 = _mm256_add_epi32(s0, _mm256_madd_epi16(_mm256_unpacklo_epi8(lo, zero), pair));
      s1 = _mm256_add_epi32(s1, _mm256_madd_epi16(_mm256_unpackhi_epi8(lo, zero), pair));
      s2 = _mm256_add_epi32(s2, _mm256_madd_epi16(_mm256_unpacklo_epi8(hi, zero), pair));
      s3 = _mm256_add_epi32(s3, _mm256_madd_epi16(_mm256_unpackhi_epi8(hi, zero), pair));
    }
    const __m256i first = _mm256_packs_epi32(_mm256_srai_epi32(s0, kWeightBits), _mm256_srai_epi32(s1, kWeightBits));
    const __m256i second = _mm256_packs_epi32(_mm256_srai_epi32(s2, kWeightBits), _mm256_srai_epi32(s3, kWeightBits));
    _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x), _mm256_packus_epi16(first, second));
  }
  return x;
}

[[gnu::target("avx2")]] void AcrossEight(const uint32_t *in, uint32_t *out, const TAxis &axis) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i firstPairs = _mm256_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2), secondPairs = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
  const int width = int(axis.Taps.size());
  for (int x = 0; x < width; ++x) {
    const TTaps &t = axis.Taps[size_t(x)];
    const uint32_t *p = in + t.Start;
    const int16_t *w = axis.Weights.data() + t.Offset;
    const int padded = t.Padded;
    __m256i wide = zero;
    int k = 0;
    for (; k + 8 <= padded; k += 8) {
      const __m256i v = _mm256_shuffle_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + k)), _MM_SHUFFLE(3, 1, 2, 0));
      const __m256i paired = _mm256_unpacklo_epi8(v, _mm256_srli_si256(v, 8));
      const __m256i weights = _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i *>(w + k)));
      wide = _mm256_add_epi32(wide, _mm256_madd_epi16(_mm256_unpacklo_epi8(paired, zero),
                                                      _mm256_permutevar8x32_epi32(weights, firstPairs)));
      wide = _mm256_add_epi32(wide, _mm256_madd_epi16(_mm256_unpackhi_epi8(paired, zero),
                                                      _mm256_permutevar8x32_epi32(weights, secondPairs)));
    }
    __m128i sum = _mm_add_epi32(_mm_add_epi32(_mm256_castsi256_si128(wide), _mm256_extracti128_si256(wide, 1)),
                                _mm_set1_epi32(kHalf));
    if (k < padded)
      sum = AddFourAcross(sum, p + k, w + k);
    out[x] = PixelOfSums(sum);
  }
}
#endif

// A row resampled down: out[x] from pixel x of each of the rows, weighted by w (a padded count
// of each; a padding row may be any row).
void FilterDown(const uint32_t *const *rows, const int16_t *w, int paddedCount, uint32_t *out, int width) {
  int x = 0;
#if TESSELLA_AVX2
  if (HasAvx2())
    x = DownEight(rows, w, paddedCount, out, width);
#endif
#if TESSELLA_SSE2
  for (; x + 4 <= width; x += 4)
    DownFour(rows, w, paddedCount, out, x);
#endif
  for (; x < width; ++x) {
    TChannelSums sums;
    for (int k = 0; k < paddedCount; ++k)
      sums.Add(rows[k][x], w[k]);
    out[x] = sums.Pixel();
  }
}

// A row resampled across: out[x] from the pixels of x's taps. The row must be readable (any
// values) for kAcrossGroup - 1 pixels past its end: the last group of taps may reach there
// with zero weights.
void FilterAcross(const uint32_t *in, uint32_t *out, const TAxis &axis) {
#if TESSELLA_AVX2
  if (HasAvx2()) {
    AcrossEight(in, out, axis);
    return;
  }
#endif
  const int width = int(axis.Taps.size());
  for (int x = 0; x < width; ++x) {
    const TTaps &t = axis.Taps[size_t(x)];
    const uint32_t *p = in + t.Start;
    const int16_t *w = axis.Weights.data() + t.Offset;
    const int padded = t.Padded;
#if TESSELLA_SSE2
    __m128i sum = _mm_set1_epi32(kHalf);
    for (int k = 0; k < padded; k += 4)
      sum = AddFourAcross(sum, p + k, w + k);
    out[x] = PixelOfSums(sum);
#else
    TChannelSums sums;
    for (int k = 0; k < padded; ++k)
      sums.Add(p[k], w[k]);
    out[x] = sums.Pixel();
#endif
  }
}

bool RowOpaque(const uint32_t *line, int width) {
  int x = 0;
  uint32_t all = 0xFFFFFFFFu;
#if TESSELLA_SSE2
  __m128i every = _mm_set1_epi32(-1);
  for (; x + 4 <= width; x += 4)
    every = _mm_and_si128(every, _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + x)));
  every = _mm_and_si128(every, _mm_srli_si128(every, 8));
  every = _mm_and_si128(every, _mm_srli_si128(every, 4));
  all = uint32_t(_mm_cvtsi128_si32(every));
#endif
  for (; x < width; ++x)
    all &= line[x];
  return all >> 24 == 0xFF;
}

// Negative lobes can leave a premultiplied colour above its alpha; it is held at the alpha.
void ClampToAlpha(uint32_t *line, int width) {
  for (int x = 0; x < width; ++x) {
    const uint32_t p = line[x], a = p >> 24;
    line[x] = a << 24 | std::min(a, (p >> 16) & 0xFF) << 16 | std::min(a, (p >> 8) & 0xFF) << 8 | std::min(a, p & 0xFF);
  }
}

struct TJob {
  const QImage &Source;
  QImage &Target;
  TAxis Across, Down;
  std::atomic<bool> Translucent{false};

  // Output rows [begin, end), each from the source rows its taps name. A source row is looked
  // at once, as it enters the window of rows in use: a translucent one is remembered, and one
  // whose colours are not premultiplied is premultiplied into a ring of copies.
  void Rows(int begin, int end) {
    const int sourceWidth = Source.width(), width = Target.width();
    const bool plain = Source.format() == QImage::Format_RGB32;
    const bool straight = Source.format() == QImage::Format_ARGB32;
    const int ring = Down.MaxCount;
    std::vector<const uint32_t *> window(static_cast<size_t>(ring)); // source row r at r % ring
    std::vector<uint32_t> copies; // made at the first translucent row: photos have none
    std::vector<const uint32_t *> rows(size_t(ring) + kDownGroup - 1);
    std::vector<uint32_t> down(size_t(sourceWidth) + kAcrossGroup - 1, 0);
    bool translucent = false;
    int next = 0;
    for (int y = begin; y < end; ++y) {
      const TTaps &t = Down.Taps[size_t(y)];
      for (next = std::max(next, t.Start); next < t.Start + t.Count; ++next) {
        const auto *line = reinterpret_cast<const uint32_t *>(Source.constScanLine(next));
        if (!plain && !RowOpaque(line, sourceWidth)) {
          translucent = true;
          if (straight) {
            copies.resize(size_t(ring) * size_t(sourceWidth));
            uint32_t *copy = copies.data() + size_t(next % ring) * size_t(sourceWidth);
            for (int x = 0; x < sourceWidth; ++x)
              copy[x] = qPremultiply(line[x]);
            line = copy;
          }
        }
        window[size_t(next % ring)] = line;
      }
      for (int k = 0; k < t.Padded; ++k)
        rows[size_t(k)] = window[size_t((t.Start + std::min(k, t.Count - 1)) % ring)];
      FilterDown(rows.data(), Down.Weights.data() + t.Offset, t.Padded, down.data(), sourceWidth);
      auto *out = reinterpret_cast<uint32_t *>(Target.scanLine(y));
      FilterAcross(down.data(), out, Across);
      if (translucent)
        ClampToAlpha(out, width);
    }
    if (translucent)
      Translucent = true;
  }
};

} // namespace lanczos

QImage ResampleImage(const QImage &image, QSize size) {
  if (size == image.size())
    return image;
  if (image.isNull() || size.isEmpty() || !IsAcceptableImageSize(size.width(), size.height()))
    RaiseGPError(TGPStatus::InvalidParameter,
                 "resampled size " + std::to_string(size.width()) + " x " + std::to_string(size.height()));
  const QImage::Format format = image.format();
  const bool kept = format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied ||
                    format == QImage::Format_RGB32;
  const QImage source = kept ? image : image.convertToFormat(QImage::Format_ARGB32);
  lanczos::TAxis across = lanczos::AxisTaps(source.width(), size.width(), lanczos::kAcrossGroup);
  lanczos::TAxis down = lanczos::AxisTaps(source.height(), size.height(), lanczos::kDownGroup);
  // The result, and for each thread a row filtered down and, for colours not premultiplied, the
  // ring of premultiplied rows a translucent picture needs.
  const int64_t threads = std::min(PixelThreadCount(), std::max(1, size.height() / 16));
  const int64_t rows = 1 + (source.format() == QImage::Format_ARGB32 ? down.MaxCount : 0);
  const int64_t bytes = int64_t(size.width()) * size.height() * 4 + threads * 4 * rows * source.width();
  if (!ClaimDecodedMemory(bytes))
    RaiseGPError(TGPStatus::OutOfMemory,
                 Tr("resizing to %1 x %2 needs %3 MB, more than the memory limit of %4 MB")
                     .arg(size.width())
                     .arg(size.height())
                     .arg((bytes + 999999) / 1000000)
                     .arg(OpenClaimLimit() / 1000000)
                     .toStdString());
  QImage target = AllocateArgbImage(size.width(), size.height());
  lanczos::TJob job{source, target, std::move(across), std::move(down)};
  ParallelRows(size.height(), [&job](int begin, int end) { job.Rows(begin, end); });
  if (source.format() != QImage::Format_ARGB32)
    target.reinterpretAsFormat(source.format());
  else if (job.Translucent) {
    // Filtered premultiplied; only a picture with transparent parts needs them divided out.
    target.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    target.convertTo(QImage::Format_ARGB32);
  }
  return target;
}

IGPImage ResizedImage(const IGPImage &image, const TResizeRule &rule) {
  if (!image || image->IsEmpty())
    return image;
  const QSize size = ResizedSize(image->Pixels().size(), rule);
  if (size == image->Pixels().size())
    return image;
  auto resized = std::make_shared<TGPImage>(*image);
  resized->SetPixels(ResampleImage(image->Pixels(), size));
  return resized;
}

} // namespace tessella
