// Time Warp: each pixel samples the point in its direction at the square root of its distance
// times "Factor", which pulls the picture toward the centre.
#include "processing/effects/effect_items.h"
#include "processing/effects/polar_table.h"
#include "processing/param_keys.h"

namespace tessella {

TImageProcessEffectTimeWarp::TImageProcessEffectTimeWarp(QObject *AOwner)
    : TImageProcessTableEffectBase(AOwner) {
  DeclareItem(kName, {FloatParam(pFactor, 10, 2, 360), BoolParam(pSmoothing, true)});
}

bool TImageProcessEffectTimeWarp::Smoothing() const { return ParamBool(pSmoothing); }

TRowFill TImageProcessEffectTimeWarp::Rows(int width, int height) const {
  const double factor = ParamFloat(pFactor);
  const int cx = width / 2, cy = height / 2;
  // cos(theta) * sqrt(r) * factor is the offset scaled by factor / sqrt(r) (the centre stays).
  return PolarRows(width, height, {2, false, false}, [=](const TPolarPoint &p) {
    const double r = p.R();
    if (r == 0)
      return std::pair{double(cx), double(cy)};
    const double scale = factor / std::sqrt(r);
    return std::pair{p.RX * scale + cx, p.RY * scale + cy};
  });
}

} // namespace tessella
