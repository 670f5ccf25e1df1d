// Crop Image: cuts a rectangle out of the picture, shortened where it passes the right or
// bottom border.
#include "processing/basic/basic_items.h"
#include "processing/param_keys.h"

#include <algorithm>

namespace tessella {

namespace {

constexpr TParamKey pX{TrNoop("X")}, pY{TrNoop("Y")};

} // namespace

TImageProcessCrop::TImageProcessCrop(QObject *AOwner) : TImageProcessBasicBase(AOwner) {
  DeclareItem(kName, {IntParam(pX, 0, 0, 8192), IntParam(pY, 0, 0, 8192),
                      IntParam(pWidth, 300, 1, 8192), IntParam(pHeight, 300, 1, 8192)});
}

void TImageProcessCrop::Execute() {
  if (!FSource)
    return;
  const int x = ParamInt(pX), y = ParamInt(pY);
  const int64_t w = FSource->Width(), h = FSource->Height();
  // An origin at or past the border leaves nothing to cut.
  if (x >= w || y >= h) {
    FDest = FSource;
    return;
  }
  const int cutWidth = static_cast<int>(std::min<int64_t>(ParamInt(pWidth), w - x));
  const int cutHeight = static_cast<int>(std::min<int64_t>(ParamInt(pHeight), h - y));
  IGPImage dest = CreateBitmap(cutWidth, cutHeight);
  CopyItemMetadata(*FSource, *dest);
  // Drawing a source rectangle 1:1 copies its pixels; parts outside the source stay transparent.
  dest->SetPixels(FSource->Pixels().copy(x, y, cutWidth, cutHeight).convertToFormat(QImage::Format_ARGB32));
  FDest = dest;
}

} // namespace tessella
