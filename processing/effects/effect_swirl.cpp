// Swirl: each pixel turns about the centre by "Angle" / 1000 radians per pixel of distance.
#include "processing/effects/effect_items.h"
#include "processing/effects/polar_table.h"
#include "processing/param_keys.h"

namespace tessella {

TImageProcessEffectSwirl::TImageProcessEffectSwirl(QObject *AOwner)
    : TImageProcessTableEffectBase(AOwner) {
  DeclareItem(kName, {FloatParam(pAngle, 50, 1, 100), BoolParam(pSmoothing, true)});
}

bool TImageProcessEffectSwirl::Smoothing() const { return ParamBool(pSmoothing); }

TRowFill TImageProcessEffectSwirl::Rows(int width, int height) const {
  const double degree = double(ParamFloat(pAngle)) / 1000;
  const int cx = width / 2, cy = height / 2;
  // r * cos(degree * r + theta) and r * sin(...): the offset turned by degree * r.
  return PolarRows(width, height, {0, true, true}, [=](const TPolarPoint &p) {
    const double turn = degree * p.R(), c = std::cos(turn), s = std::sin(turn);
    return std::pair{p.RX * c - p.RY * s + cx, p.RY * c + p.RX * s + cy};
  });
}

} // namespace tessella
