// The colour-matrix items: invert, grayscale and sepia, each a copy of the source drawn
// through its 5 x 5 matrix (rows red, green, blue, alpha input and constant; columns red,
// green, blue, alpha output).
#include "core/raster/argb_rows.h"
#include "core/raster/parallel_rows.h"
#include "core/raster/pixel_buffer.h"
#include "core/raster/simd.h"
#include "processing/basic/basic_items.h"
#include "processing/basic/basic_redraw.h"
#include "processing/param_keys.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessella {

namespace {

constexpr int kRed = 0, kGreen = 1, kBlue = 2, kAlpha = 3;

// Grayscale weights of red, green and blue by "Algorithm"; other values use row 2.
constexpr std::array<std::array<float, 3>, 4> kGrayWeights = {{
    {0.2125f, 0.7154f, 0.0721f},
    {0.5f, 0.419f, 0.081f},
    {0.299f, 0.587f, 0.114f},
    {0.5f, 0.5f, 0.5f},
}};
constexpr int kDefaultGray = 2;

// Sepia: for each "Mode", the red, green and blue outputs fed by the red, green and blue input.
using TSepiaRows = std::array<std::array<float, 3>, 3>;
constexpr std::array<TSepiaRows, 3> kSepia = {{
    {{{0.393f, 0.349f, 0.272f}, {0.769f, 0.686f, 0.534f}, {0.189f, 0.168f, 0.131f}}},
    {{{0.393f, 0.349f, 0.299f}, {0.769f, 0.686f, 0.534f}, {0.189f, 0.168f, 0.131f}}},
    {{{0.34f, 0.33f, 0.33f}, {0.33f, 0.34f, 0.33f}, {0.33f, 0.33f, 0.334f}}},
}};
constexpr int kDefaultSepia = 1;

// Fixed-point scale of the matrix entries.
constexpr int kShift = 14;

} // namespace

namespace {

// The inverting matrix: each colour becomes alpha minus itself (255 minus itself where the
// pixel is opaque), alpha stays.
TColorMatrix InvertMatrix() {
  TColorMatrix m = TColorMatrix::Identity();
  for (int c : {kRed, kGreen, kBlue}) {
    m.M[size_t(c)][size_t(c)] = -1;
    m.M[kAlpha][size_t(c)] = 1;
  }
  return m;
}

// The inverting matrix on one pixel, exactly as the fixed-point pass computes it: alpha minus
// each colour, at least 0. On an opaque pixel that is a flip of the colour bits.
inline uint32_t InvertPixel(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255)
    return p ^ 0x00FFFFFFu;
  uint32_t out = p & 0xFF000000u;
  for (int shift = 0; shift < 24; shift += 8) {
    const uint32_t c = (p >> shift) & 0xFF;
    out |= (c < a ? a - c : 0) << shift;
  }
  return out;
}

// Inverts a row four pixels at a time: alpha, spread over the four bytes, minus each byte
// with saturation at 0, then the alpha byte put back.
void InvertRow(const uint32_t *from, uint32_t *to, int width) {
  int x = 0;
#if TESSELLA_SSE2
  const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
  for (; x + 4 <= width; x += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + x));
    __m128i alpha = _mm_srli_epi32(p, 24);
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 8));
    alpha = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i inverted = _mm_and_si128(_mm_subs_epu8(alpha, p), colours);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(to + x), _mm_or_si128(inverted, _mm_andnot_si128(colours, p)));
  }
#endif
  for (; x < width; ++x)
    to[x] = InvertPixel(from[x]);
}

// Writes row(from, to, width) for every row of source into target, an ARGB image of the same size.
template <typename RowFn>
void MapRows(const QImage &source, QImage &target, RowFn row) {
  const int width = source.width();
  const TConstArgbRows in(source);
  const TArgbRows out(target);
  ParallelRows(source.height(), [&](int begin, int end) {
    for (int y = begin; y < end; ++y)
      row(in[y], out[y], width);
  });
}

// Writes pixel(p) of every source pixel p to target.
template <typename PixelFn>
void MapPixels(const QImage &source, QImage &target, PixelFn pixel) {
  MapRows(source, target, [&](const uint32_t *from, uint32_t *to, int width) {
    for (int x = 0; x < width; ++x)
      to[x] = pixel(from[x]);
  });
}

} // namespace

QImage ApplyColorMatrixRows(const QImage &image, const TColorMatrix &matrix) {
  const QImage source = image.convertToFormat(QImage::Format_ARGB32);
  QImage target = AllocateArgbImage(source.width(), source.height()); // every pixel is written
  if (matrix.M == InvertMatrix().M) {
    MapRows(source, target, InvertRow);
    return target;
  }
  // Entries scaled so that out = (sum of byte * entry + offset) >> kShift.
  int32_t m[5][4];
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 4; ++c)
      m[r][c] = static_cast<int32_t>(
          std::lround(matrix.M[size_t(r)][size_t(c)] * (r == 4 ? 255.0f : 1.0f) * (1 << kShift)));
  MapPixels(source, target, [&](uint32_t p) {
    const int32_t in[4] = {int32_t((p >> 16) & 0xFF), int32_t((p >> 8) & 0xFF), int32_t(p & 0xFF),
                           int32_t(p >> 24)};
    uint32_t out[4];
    for (int c = 0; c < 4; ++c) {
      const int32_t sum = in[0] * m[0][c] + in[1] * m[1][c] + in[2] * m[2][c] + in[3] * m[3][c] +
                          m[4][c] + (1 << (kShift - 1));
      out[c] = uint32_t(std::clamp(sum >> kShift, 0, 255));
    }
    return (out[kAlpha] << 24) | (out[kRed] << 16) | (out[kGreen] << 8) | out[kBlue];
  });
  return target;
}

void TImageProcessColorMatrixBase::Execute() {
  if (!FSource)
    return;
  // The copy shares the source's pixels; the matrix writes new ones in the same pass.
  IGPImage dest = BasicCopy(*FSource);
  dest->SetPixels(ApplyColorMatrixRows(dest->Pixels(), Matrix()));
  FDest = dest;
}

TImageProcessColorInvert::TImageProcessColorInvert(QObject *AOwner)
    : TImageProcessColorMatrixBase(AOwner) {
  DeclareItem(kName, {});
}

TColorMatrix TImageProcessColorInvert::Matrix() const { return InvertMatrix(); }

TImageProcessGrayscale::TImageProcessGrayscale(QObject *AOwner)
    : TImageProcessColorMatrixBase(AOwner) {
  DeclareItem(kName, {IntParam(pAlgorithm, 2, 0, 3)});
}

TColorMatrix TImageProcessGrayscale::Matrix() const {
  const int algorithm = ParamInt(pAlgorithm);
  const auto &w = kGrayWeights[size_t(algorithm >= 0 && algorithm < int(kGrayWeights.size())
                                          ? algorithm
                                          : kDefaultGray)];
  TColorMatrix m = TColorMatrix::Identity();
  for (int in : {kRed, kGreen, kBlue})
    for (int out : {kRed, kGreen, kBlue})
      m.M[size_t(in)][size_t(out)] = w[size_t(in)];
  return m;
}

TImageProcessSepia::TImageProcessSepia(QObject *AOwner) : TImageProcessColorMatrixBase(AOwner) {
  DeclareItem(kName, {IntParam(pMode, 0, 0, 2)});
}

TColorMatrix TImageProcessSepia::Matrix() const {
  const int mode = ParamInt(pMode);
  const TSepiaRows &rows = kSepia[size_t(mode == 0 || mode == 2 ? mode : kDefaultSepia)];
  TColorMatrix m = TColorMatrix::Identity();
  for (int in : {kRed, kGreen, kBlue})
    for (int out : {kRed, kGreen, kBlue})
      m.M[size_t(in)][size_t(out)] = rows[size_t(in)][size_t(out)];
  return m;
}

} // namespace tessella
