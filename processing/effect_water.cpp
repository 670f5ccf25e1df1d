// Water: rows and columns sway on sine waves of "Amount" pixels and a 128-pixel period,
// at a random phase when "Random" is set.
#include "processing/effect_items.h"
#include "processing/polar_table.h"

#include <cstdint>

namespace tessella {

TImageProcessEffectWater::TImageProcessEffectWater(QObject *AOwner)
    : TImageProcessTableEffectBase(AOwner) {
  DeclareItem(kName, {IntParam("Amount", 8, 2, 512), BoolParam("Smoothing", true),
                      BoolParam("Random", false)});
}

bool TImageProcessEffectWater::Smoothing() const { return ParamBool(1); }

TDisplacementTable TImageProcessEffectWater::Table(int width, int height, bool smooth) const {
  constexpr double kTurn = 6.283; // one wave per 128 pixels, with this rounded 2 pi
  const double amount = static_cast<uint16_t>(ParamInt(0));
  int ox = 0, oy = 0;
  if (ParamBool(2)) {
    ox = Random().Random(width);
    oy = Random().Random(height);
  }
  return BuildPolarTable(width, height, smooth, {2, false, false}, [&](const TPolarPoint &p) {
    const double xo = amount * std::sin(kTurn * (oy + p.Y) / 128);
    const double yo = amount * std::cos(kTurn * (ox + p.X) / 128);
    return std::pair{p.X + xo, p.Y + yo};
  });
}

} // namespace tessella
