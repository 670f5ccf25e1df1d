// The displacement effects built from one coordinate table: the smooth table feeds the bilinear
// routine, the integer table the absolute one.
#include "processing/effect_items.h"

namespace tessella {

void TImageProcessTableEffectBase::Execute() {
  if (!FSource || FSource->IsEmpty())
    return;
  const bool smooth = Smoothing();
  const TDisplacementTable table = Table(FSource->Width(), FSource->Height(), smooth);
  FDest = smooth ? DisplaceSmooth(FSource, table) : DisplaceAbsolute(FSource, table);
}

} // namespace tessella
