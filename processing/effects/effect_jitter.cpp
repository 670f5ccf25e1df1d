// Jitter: every pixel takes a random neighbour; each offset is drawn from
// [-Amount/2, Amount - 1 - Amount/2] and dropped when it would leave the picture.
#include "processing/effects/effect_items.h"
#include "processing/param_keys.h"

#include <cstdint>

namespace tessella {

TImageProcessEffectJitter::TImageProcessEffectJitter(QObject *AOwner)
    : TImageProcessEffectBase(AOwner) {
  DeclareItem(kName, {IntParam(pAmount, 10, 2, 200)});
}

void TImageProcessEffectJitter::Execute() {
  if (!FSource || FSource->IsEmpty())
    return;
  const int amount = static_cast<uint16_t>(ParamInt(pAmount));
  const int half = amount / 2;
  const int w = FSource->Width(), h = FSource->Height();
  TRandomSource &random = Random();
  TDisplacementTable table = TDisplacementTable::Create(w, h, false);
  // Columns outside, rows inside: the order in which the offsets are drawn.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) {
      const size_t i = table.Index(x, y);
      const int dx = random.Random(amount) - half;
      table.X[i] = x + dx > 0 && x + dx < w ? dx : 0;
      const int dy = random.Random(amount) - half;
      table.Y[i] = y + dy > 0 && y + dy < h ? dy : 0;
    }
  FDest = DisplaceRelative(FSource, table);
}

} // namespace tessella
