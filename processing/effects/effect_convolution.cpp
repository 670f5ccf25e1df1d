// The convolution filters: each builds its kernel and divisor from its parameters and hands
// them to Convolve. "Offset" (emboss, edge detection, low and high pass), the mosaic's
// "Algorithm" and the Laplace "Mode" are kept and stored but change nothing.
#include "processing/effects/effect_items.h"
#include "processing/param_keys.h"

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

namespace {
namespace emboss {
constexpr TParamKey pOffset{TrNoop("Offset")};
}
} // namespace

TImageProcessEffectEmboss::TImageProcessEffectEmboss(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  using namespace emboss;
  DeclareItem(kName, {FloatParam(pFactor, 1, 1, 10), IntParam(pOffset, 1, 1, 255)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectEmboss::Filter() const {
  using namespace emboss;
  return {ToKernel(kEmboss), RoundedFactor(ParamFloat(pFactor))};
}

namespace {
namespace edge_detect {
constexpr TParamKey pOffset{TrNoop("Offset")};
}
} // namespace

TImageProcessEffectEdgeDetect::TImageProcessEffectEdgeDetect(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  using namespace edge_detect;
  DeclareItem(kName, {FloatParam(pFactor, 1, 1, 10), IntParam(pOffset, 1, 1, 255)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectEdgeDetect::Filter() const {
  using namespace edge_detect;
  return {ToKernel(kEdgeDetect), RoundedFactor(ParamFloat(pFactor))};
}

namespace {
namespace mean_removal {
constexpr TParamKey pWeight{TrNoop("Weight")};
}
} // namespace

TImageProcessEffectMeanRemoval::TImageProcessEffectMeanRemoval(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  using namespace mean_removal;
  DeclareItem(kName, {IntParam(pWeight, 9, 1, 12)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectMeanRemoval::Filter() const {
  using namespace mean_removal;
  const int weight = ParamInt(pWeight);
  TKernel kernel(9, -1);
  kernel[4] = weight;
  return {kernel, weight - 8 == 0 ? 1 : weight - 8};
}

namespace {
namespace gaussian_blur {
constexpr TParamKey pQ{TrNoop("Q")};
}
} // namespace

TImageProcessEffectGaussianBlur::TImageProcessEffectGaussianBlur(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  using namespace gaussian_blur;
  DeclareItem(kName, {IntParam(pRadius, 3, 1, 10), FloatParam(pQ, 2, 1, 10)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectGaussianBlur::Filter() const {
  using namespace gaussian_blur;
  TGaussianKernel gaussian = GaussianKernel(ParamInt(pRadius), ParamFloat(pQ));
  return {std::move(gaussian.Weights), gaussian.Divisor};
}

namespace {
namespace low_pass {
constexpr TParamKey pOffset{TrNoop("Offset")};
}
} // namespace

TImageProcessEffectLowPass::TImageProcessEffectLowPass(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  using namespace low_pass;
  DeclareItem(kName, {IntParam(pMode, 0, 0, 2), IntParam(pOffset, 1, 1, 255)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectLowPass::Filter() const {
  using namespace low_pass;
  const int mode = ParamInt(pMode);
  return {ToKernel(ByMode(kLowPass, mode)), ByMode(kLowPassDivisor, mode)};
}

namespace {
namespace high_pass {
constexpr TParamKey pOffset{TrNoop("Offset")};
}
} // namespace

TImageProcessEffectHighPass::TImageProcessEffectHighPass(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  using namespace high_pass;
  DeclareItem(kName, {IntParam(pMode, 0, 0, 2), IntParam(pOffset, 1, 1, 255)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectHighPass::Filter() const {
  using namespace high_pass;
  return {ToKernel(ByMode(kHighPass, ParamInt(pMode))), kHighPassDivisor};
}

TImageProcessEffectSobel::TImageProcessEffectSobel(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {IntParam(pMode, 0, 0, 2), IntParam(pFactor, 1, 1, 100)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectSobel::Filter() const {
  return {ToKernel(ByMode(kSobel, ParamInt(pMode))), ParamInt(pFactor)};
}

TImageProcessEffectLaplace::TImageProcessEffectLaplace(QObject *AOwner)
    : TImageProcessConvolutionBase(AOwner) {
  DeclareItem(kName, {IntParam(pMode, 0, 0, 2), IntParam(pFactor, 1, 1, 100)});
}

TImageProcessConvolutionBase::TFilter TImageProcessEffectLaplace::Filter() const {
  return {ToKernel(kLaplace), ParamInt(pFactor)};
}

} // namespace tessella
