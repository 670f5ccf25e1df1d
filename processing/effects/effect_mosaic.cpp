// Mosaic: the picture in square cells of "Amount" pixels, every pixel taking the first pixel of
// the next cell to its lower right; with "Grid Line" the first column and row of every cell
// repeat column 0 and row 0 of the picture.
#include "processing/effects/effect_items.h"
#include "processing/param_keys.h"

#include <algorithm>
#include <cstdint>

namespace tessella {

namespace {

// The offset along one axis of size n for coordinate v; v plus the offset lies in [0, n).
int32_t MosaicOffset(int v, int cell, int n, bool gridLine) {
  const int next = cell - v % cell;
  if (gridLine && next == cell)
    return -v;
  return v + next > 0 && v + next < n ? next : 0;
}

constexpr TParamKey pGridLine{TrNoop("Grid Line")};

} // namespace

TImageProcessEffectPixelate::TImageProcessEffectPixelate(QObject *AOwner)
    : TImageProcessEffectBase(AOwner) {
  DeclareItem(kName, {IntParam(pAmount, 16, 2, 512), IntParam(pAlgorithm, 0, 0, 2),
                      BoolParam(pGridLine, false)});
}

void TImageProcessEffectPixelate::Execute() {
  if (!FSource || FSource->IsEmpty())
    return;
  const int cell = static_cast<uint16_t>(ParamInt(pAmount));
  const bool gridLine = ParamBool(pGridLine);
  const int w = FSource->Width(), h = FSource->Height();
  // The source column and row of each column and row; a cell of no pixels (an amount read as
  // 0) displaces nothing.
  auto source = [&](int v, int n) { return cell > 0 ? v + MosaicOffset(v, cell, n, gridLine) : v; };
  std::vector<int32_t> columns(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x)
    columns[size_t(x)] = source(x, w);
  FDest = DisplaceRows(FSource, false, [&](int y, TDisplacementTable &row) {
    std::copy(columns.begin(), columns.end(), row.X.begin());
    std::fill(row.Y.begin(), row.Y.end(), source(y, h));
  });
}

} // namespace tessella
