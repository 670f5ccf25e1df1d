// The displacement effects built from one coordinate table, made row by row as the result is
// written: smooth entries feed the bilinear routine, integer entries the absolute one.
#include "processing/effects/effect_items.h"

namespace tessella {

void TImageProcessTableEffectBase::Execute() {
  if (!FSource || FSource->IsEmpty())
    return;
  FDest = DisplaceRows(FSource, Smoothing(), Rows(FSource->Width(), FSource->Height()));
}

} // namespace tessella
