// Moire: both coordinates become r * sin(theta + Angle * r), without the centre added, which
// draws interference rings from the top-left part of the picture.
#include "processing/effects/effect_items.h"
#include "processing/effects/polar_table.h"
#include "processing/param_keys.h"

namespace tessella {

TImageProcessEffectMoire::TImageProcessEffectMoire(QObject *AOwner)
    : TImageProcessTableEffectBase(AOwner) {
  DeclareItem(kName, {FloatParam(pAngle, 10, -360, 360)});
}

bool TImageProcessEffectMoire::Smoothing() const { return false; }

TRowFill TImageProcessEffectMoire::Rows(int width, int height) const {
  const double degree = ParamFloat(pAngle);
  // r * sin(theta + degree * r) = ry * cos(degree * r) + rx * sin(degree * r).
  return PolarRows(width, height, {2, false, false}, [=](const TPolarPoint &p) {
    const double turn = degree * p.R();
    const double v = p.RY * std::cos(turn) + p.RX * std::sin(turn);
    return std::pair{v, v};
  });
}

} // namespace tessella
