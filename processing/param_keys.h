#pragma once
// Parameter names that several items share, each declared once. An item's other parameters are
// named beside its constructor (see process_item.h).
#include "core/base/translate.h"
#include "processing/process_item.h"

namespace tessella {

inline constexpr TParamKey pAlgorithm{TrNoop("Algorithm")};
inline constexpr TParamKey pAmount{TrNoop("Amount")};
inline constexpr TParamKey pAngle{TrNoop("Angle")};
inline constexpr TParamKey pFactor{TrNoop("Factor")};
inline constexpr TParamKey pHeight{TrNoop("Height")};
inline constexpr TParamKey pMode{TrNoop("Mode")};
inline constexpr TParamKey pRadius{TrNoop("Radius")};
inline constexpr TParamKey pSmoothing{TrNoop("Smoothing")};
inline constexpr TParamKey pWidth{TrNoop("Width")};

} // namespace tessella
