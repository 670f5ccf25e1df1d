// Sphere: each pixel samples the point in its direction at the squared distance divided by the
// larger half side, so the middle swells.
#include "processing/effects/effect_items.h"
#include "processing/effects/polar_table.h"
#include "processing/param_keys.h"

#include <algorithm>

namespace tessella {

TImageProcessEffectSphere::TImageProcessEffectSphere(QObject *AOwner)
    : TImageProcessTableEffectBase(AOwner) {
  DeclareItem(kName, {BoolParam(pSmoothing, true)});
}

bool TImageProcessEffectSphere::Smoothing() const { return ParamBool(pSmoothing); }

TRowFill TImageProcessEffectSphere::Rows(int width, int height) const {
  const int cx = width / 2, cy = height / 2;
  const double m = std::max(cx, cy);
  // cos(theta) * r^2 / m is the offset stretched by r / m.
  return PolarRows(width, height, {1, false, false}, [=](const TPolarPoint &p) {
    const double stretch = p.R() / m;
    return std::pair{p.RX * stretch + cx, p.RY * stretch + cy};
  });
}

} // namespace tessella
