// The convolution filters: each builds its kernel and divisor from its parameters and hands
// them to Convolve. "Offset" (emboss, edge detection, low and high pass), the mosaic's
// "Algorithm" and the Laplace "Mode" are kept and stored but change nothing.
#include "processing/effects/effect_items.h"

#include <array>
#include <cmath>

namespace tessella {

namespace {

// 3 x 3 kernels, row by row.
using TKernel3 = std::array<int32_t, 9>;
constexpr TKernel3 kEmboss = {-1, 0, -1, 0, 4, 0, -1, 0, -1};
constexpr TKernel3 kEdgeDetect = {-1, -1, -1, 0, 0, 0, 1, 1, 1};
constexpr std::array<TKernel3, 3> kLowPass = {{
    {1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 2, 1, 1, 1, 1},
    {1, 2, 1, 2, 4, 2, 1, 2, 1},
}};
constexpr std::array<int, 3> kLowPassDivisor = {9, 10, 16};
static_assert(kLowPass.size() == kLowPassDivisor.size());
constexpr std::array<TKernel3, 3> kHighPass = {{
    {0, -1, 0, -1, 5, -1, 0, -1, 0},
    {-1, -1, -1, -1, 9, -1, -1, -1, -1},
    {1, -2, 1, -2, 5, -2, 1, -2, 1},
}};
constexpr int kHighPassDivisor = 10;
constexpr std::array<TKernel3, 3> kSobel = {{
    {-1, 0, 1, -2, 0, 2, -1, 0, 1},
    {-1, -2, -1, 0, 0, 0, 1, 2, 1},
    {1, 2, 1, 0, 0, 0, -1, -2, -1},
}};
constexpr TKernel3 kLaplace = {0, 1, 0, 1, -4, 1, 0, 1, 0};

TKernel ToKernel(const TKernel3 &k) { return TKernel(k.begin(), k.end()); }

// A mode picks a row of a table; values outside it pick row 0.
template <typename Table> const auto &ByMode(const Table &table, int mode) {
  return table[size_t(mode >= 0 && mode < int(table.size()) ? mode : 0)];
}

int RoundedFactor(float factor) { return static_cast<int>(std::nearbyint(factor)); }

} // namespace

void TImageProcessConvolutionBase::Execute() {
  if (!FSource || FSource->IsEmpty())
    return;
  const TFilter filter = Filter();
  FDest = Convolve(FSource, filter.Kernel, filter.Divisor);
}

TImageProcessEffectEmboss::TImageProcessEffectEmboss(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {FloatParam("Factor", 1, 1, 10), IntParam("Offset", 1, 1, 255)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectEmboss::Filter() const {
  return {ToKernel(kEmboss), RoundedFactor(ParamFloat(0))};
}

TImageProcessEffectEdgeDetect::TImageProcessEffectEdgeDetect(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {FloatParam("Factor", 1, 1, 10), IntParam("Offset", 1, 1, 255)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectEdgeDetect::Filter() const {
  return {ToKernel(kEdgeDetect), RoundedFactor(ParamFloat(0))};
}

TImageProcessEffectMeanRemoval::TImageProcessEffectMeanRemoval(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {IntParam("Weight", 9, 1, 12)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectMeanRemoval::Filter() const {
  const int weight = ParamInt(0);
  TKernel kernel(9, -1);
  kernel[4] = weight;
  return {kernel, weight - 8 == 0 ? 1 : weight - 8};
}

TImageProcessEffectGaussianBlur::TImageProcessEffectGaussianBlur(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {IntParam("Radius", 3, 1, 10), FloatParam("Q", 2, 1, 10)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectGaussianBlur::Filter() const {
  TGaussianKernel gaussian = GaussianKernel(ParamInt(0), ParamFloat(1));
  return {std::move(gaussian.Weights), gaussian.Divisor};
}

TImageProcessEffectLowPass::TImageProcessEffectLowPass(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {IntParam("Mode", 0, 0, 2), IntParam("Offset", 1, 1, 255)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectLowPass::Filter() const {
  const int mode = ParamInt(0);
  return {ToKernel(ByMode(kLowPass, mode)), ByMode(kLowPassDivisor, mode)};
}

TImageProcessEffectHighPass::TImageProcessEffectHighPass(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {IntParam("Mode", 0, 0, 2), IntParam("Offset", 1, 1, 255)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectHighPass::Filter() const {
  return {ToKernel(ByMode(kHighPass, ParamInt(0))), kHighPassDivisor};
}

TImageProcessEffectSobel::TImageProcessEffectSobel(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {IntParam("Mode", 0, 0, 2), IntParam("Factor", 1, 1, 100)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectSobel::Filter() const {
  return {ToKernel(ByMode(kSobel, ParamInt(0))), ParamInt(1)};
}

TImageProcessEffectLaplace::TImageProcessEffectLaplace(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {IntParam("Mode", 0, 0, 2), IntParam("Factor", 1, 1, 100)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectLaplace::Filter() const {
  return {ToKernel(kLaplace), ParamInt(1)};
}

} // namespace tessella
