// Sphere: each pixel samples the point in its direction at the squared distance divided by the
// larger half side, so the middle swells.
#include "processing/effect_items.h"
#include "processing/polar_table.h"

#include <algorithm>

namespace tessella {

TImageProcessEffectSphere::TImageProcessEffectSphere(QObject *AOwner)
    : TImageProcessTableEffectBase(AOwner) {
  DeclareItem(kName, {BoolParam("Smoothing", true)});
}

bool TImageProcessEffectSphere::Smoothing() const { return ParamBool(0); }

TDisplacementTable TImageProcessEffectSphere::Table(int width, int height, bool smooth) const {
  const int cx = width / 2, cy = height / 2;
  const double m = std::max(cx, cy);
  return BuildPolarTable(width, height, smooth, {1, false, false}, [&](const TPolarPoint &p) {
    const double rho = p.R * p.R / m;
    return std::pair{std::cos(p.Theta) * rho + cx, std::sin(p.Theta) * rho + cy};
  });
}

} // namespace tessella
