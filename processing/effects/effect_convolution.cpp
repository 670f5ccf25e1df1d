// The convolution filters: each row builds its kernel and divisor from the item's parameters and
// one item hands them to Convolve. "Offset" (emboss, edge detection, low and high pass) and the
// Laplace "Mode" are kept and stored but change nothing.
#include "processing/effects/effect_items.h"
#include "processing/param_keys.h"

#include <array>
#include <cmath>

namespace tessella {

namespace convolution_rows {

// 3 x 3 kernels, row by row.
using TKernel3 = std::array<int32_t, 9>;
// The weights sum to 0, so a flat area of the picture comes out as 0 before the factor divides it.
constexpr TKernel3 kEmboss = {-1, 0, -1, 0, 4, 0, -1, 0, -1};
constexpr TKernel3 kEdgeDetect = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
// The three low-pass modes, from a plain mean to a centre-weighted blur.
constexpr std::array<TKernel3, 3> kLowPass = {{
    {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 2, 1, 1, 1, 1},
    {1, 2, 1, 2, 4, 2, 1, 2, 1},
}};
// Each divisor is the sum of its mode's weights (9, 10 and 16), so a flat area keeps its value.
constexpr std::array<int, 3> kLowPassDivisor = {9, 10, 16};
// ByMode picks the kernel and its divisor by the same index, so the two tables must stay the same
// length.
static_assert(kLowPass.size() == kLowPassDivisor.size());
// Every high-pass kernel sums to 1: for example, mode 1 gives 9 - 8.
constexpr std::array<TKernel3, 3> kHighPass = {{
    {0, -1, 0, -1, 5, -1, 0, -1, 0},
    {-1, -1, -1, -1, 9, -1, -1, -1, -1},
    {1, -2, 1, -2, 5, -2, 1, -2, 1},
}};
constexpr int kHighPassDivisor = 10;
// Mode 0 weighs columns (left against right), mode 1 weighs rows (top against bottom), and mode 2
// is mode 1 with its sign turned.
constexpr std::array<TKernel3, 3> kSobel = {{
    {-1, 0, 1, -2, 0, 2, -1, 0, 1},
    {-1, -2, -1, 0, 0, 0, 1, 2, 1},
    {1, 2, 1, 0, 0, 0, -1, -2, -1},
}};
constexpr TKernel3 kLaplace = {0, 1, 0, 1, -4, 1, 0, 1, 0};

constexpr TParamKey pOffset{TrNoop("Offset")};
constexpr TParamKey pWeight{TrNoop("Weight")};
constexpr TParamKey pQ{TrNoop("Q")};

TKernel ToKernel(const TKernel3 &k) { return TKernel(k.begin(), k.end()); }

// A mode picks a row of a table; values outside it pick row 0.
template <typename Table> const auto &ByMode(const Table &table, int mode) {
  // For example, mode 3 or -1 on a three-row table both give row 0.
  return table[size_t(mode >= 0 && mode < int(table.size()) ? mode : 0)];
}

int RoundedFactor(float factor) { return static_cast<int>(std::nearbyint(factor)); }

using TItem = TImageProcessConvolution;

// The rounded Factor becomes the divisor.
TConvolutionKernel Emboss(const TItem &item) { return {ToKernel(kEmboss), RoundedFactor(item.Float(pFactor))}; }

TConvolutionKernel EdgeDetect(const TItem &item) {
  return {ToKernel(kEdgeDetect), RoundedFactor(item.Float(pFactor))};
}

// The centre weighs against its eight neighbours; the divisor is what the weights sum to.
TConvolutionKernel MeanRemoval(const TItem &item) {
  // Weight 12 gives a divisor of 4, and weight 9 gives 1.
  const int weight = item.Int(pWeight);
  TKernel kernel(9, -1);
  kernel[4] = weight;
  // Weight 8 sums to 0, so 1 takes its place and the divisor is never zero.
  return {kernel, weight - 8 == 0 ? 1 : weight - 8};
}

TConvolutionKernel GaussianBlur(const TItem &item) {
  // The kernel's weights are moved in unchanged, along with its own divisor.
  TGaussianKernel gaussian = GaussianKernel(item.Int(pRadius), item.Float(pQ));
  return {std::move(gaussian.Weights), gaussian.Divisor};
}

TConvolutionKernel LowPass(const TItem &item) {
  // Reading the mode once keeps the kernel and its divisor from the same row.
  const int mode = item.Int(pMode);
  return {ToKernel(ByMode(kLowPass, mode)), ByMode(kLowPassDivisor, mode)};
}

TConvolutionKernel HighPass(const TItem &item) {
  return {ToKernel(ByMode(kHighPass, item.Int(pMode))), kHighPassDivisor};
}

// Factor is used whole here and divides the gradient.
TConvolutionKernel Sobel(const TItem &item) { return {ToKernel(ByMode(kSobel, item.Int(pMode))), item.Int(pFactor)}; }

TConvolutionKernel Laplace(const TItem &item) { return {ToKernel(kLaplace), item.Int(pFactor)}; }

} // namespace convolution_rows

std::span<const TConvolutionFilter> ConvolutionFilters() {
  using namespace convolution_rows;
  // This is built once, on the first call, and lives until the program ends. Each item keeps a
  // reference to its row, so the rows must outlive every item.
  static const TConvolutionFilter kFilters[] = {
      {TrNoop("Emboss Laplacian"), {FloatParam(pFactor, 1, 1, 10), IntParam(pOffset, 1, 1, 255)}, Emboss},
      {TrNoop("Quick Edge Detect"), {FloatParam(pFactor, 1, 1, 10), IntParam(pOffset, 1, 1, 255)}, EdgeDetect},
      {TrNoop("Mean Removal"), {IntParam(pWeight, 9, 1, 12)}, MeanRemoval},
      {TrNoop("Gaussian Blur"), {IntParam(pRadius, 3, 1, 10), FloatParam(pQ, 2, 1, 10)}, GaussianBlur},
      {TrNoop("Low Pass"), {IntParam(pMode, 0, 0, 2), IntParam(pOffset, 1, 1, 255)}, LowPass},
      {TrNoop("High Pass"), {IntParam(pMode, 0, 0, 2), IntParam(pOffset, 1, 1, 255)}, HighPass},
      {TrNoop("Sobel Differential"), {IntParam(pMode, 0, 0, 2), IntParam(pFactor, 1, 1, 100)}, Sobel},
      {TrNoop("Laplacian Transform"), {IntParam(pMode, 0, 0, 2), IntParam(pFactor, 1, 1, 100)}, Laplace},
  };
  return kFilters;
}

TImageProcessConvolution::TImageProcessConvolution(QObject *AOwner, const TConvolutionFilter &filter)
    : TImageProcessEffectBase(AOwner), FFilter(filter) {
  // Declaring the row's parameters lets the row's Kernel function read them by key.
  DeclareItem(filter.Name, filter.Params);
}

void TImageProcessConvolution::Execute() {
  if (!FSource || FSource->IsEmpty())
    return;
  // The kernel is rebuilt on every run, so parameter edits take effect at the next Execute.
  const TConvolutionKernel kernel = FFilter.Kernel(*this);
  FDest = Convolve(FSource, kernel.Weights, kernel.Divisor);
}

} // namespace tessella
