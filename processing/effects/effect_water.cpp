// Water: rows and columns sway on sine waves of "Amount" pixels and a 128-pixel period,
// at a random phase when "Random" is set.
#include "processing/effects/effect_items.h"
#include "processing/effects/polar_table.h"
#include "processing/param_keys.h"

#include <cstdint>
#include <vector>

namespace tessella {

namespace {

constexpr TParamKey pRandom{TrNoop("Random")};

} // namespace

TImageProcessEffectWater::TImageProcessEffectWater(QObject *AOwner)
    : TImageProcessTableEffectBase(AOwner) {
  DeclareItem(kName, {IntParam(pAmount, 8, 2, 512), BoolParam(pSmoothing, true),
                      BoolParam(pRandom, false)});
}

bool TImageProcessEffectWater::Smoothing() const { return ParamBool(pSmoothing); }

TRowFill TImageProcessEffectWater::Rows(int width, int height) const {
  constexpr double kTurn = 6.283; // one wave per 128 pixels, with this rounded 2 pi
  const double amount = static_cast<uint16_t>(ParamInt(pAmount));
  int ox = 0, oy = 0;
  if (ParamBool(pRandom)) {
    ox = Random().Random(width);
    oy = Random().Random(height);
  }
  // The horizontal sway depends on the row only, the vertical one on the column only.
  std::vector<double> rowSway(static_cast<size_t>(height)), columnSway(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y)
    rowSway[size_t(y)] = amount * std::sin(kTurn * (oy + y) / 128);
  for (int x = 0; x < width; ++x)
    columnSway[size_t(x)] = amount * std::cos(kTurn * (ox + x) / 128);
  return PolarRows(width, height, {2, false, false}, [=](const TPolarPoint &p) {
    return std::pair{p.X + rowSway[size_t(p.Y)], p.Y + columnSway[size_t(p.X)]};
  });
}

} // namespace tessella
