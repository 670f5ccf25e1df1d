// Mosaic: the picture in square cells of "Amount" pixels, every pixel taking the first pixel of
// the next cell to its lower right; with "Grid Line" the first column and row of every cell
// repeat column 0 and row 0 of the picture.
#include "processing/effect_items.h"

#include <algorithm>
#include <cstdint>

namespace tessella {

namespace {

// The offset along one axis of size n for coordinate v.
int32_t MosaicOffset(int v, int cell, int n, bool gridLine) {
  const int next = cell - v % cell;
  if (gridLine && next == cell)
    return -v;
  return v + next > 0 && v + next < n ? next : 0;
}

} // namespace

TImageProcessEffectPixelate::TImageProcessEffectPixelate(QObject *AOwner)
    : TImageProcessEffectBase(AOwner) {
  DeclareItem(kName, {IntParam("Amount", 16, 2, 512), IntParam("Algorithm", 0, 0, 2),
                      BoolParam("Grid Line", false)});
}

void TImageProcessEffectPixelate::Execute() {
  if (!FSource || FSource->IsEmpty())
    return;
  const int cell = static_cast<uint16_t>(ParamInt(0));
  const bool gridLine = ParamBool(2);
  const int w = FSource->Width(), h = FSource->Height();
  TDisplacementTable table = TDisplacementTable::Create(w, h, false);
  // A cell of no pixels (an amount read as 0) displaces nothing.
  if (cell > 0) {
    std::vector<int32_t> columns(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
      columns[size_t(x)] = MosaicOffset(x, cell, w, gridLine);
    for (int y = 0; y < h; ++y) {
      const int32_t dy = MosaicOffset(y, cell, h, gridLine);
      const size_t row = table.Index(0, y);
      std::copy(columns.begin(), columns.end(), table.X.begin() + ptrdiff_t(row));
      std::fill_n(table.Y.begin() + ptrdiff_t(row), w, dy);
    }
  }
  FDest = DisplaceRelative(FSource, table);
}

} // namespace tessella
