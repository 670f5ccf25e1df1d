// Flip Image: mirrors the picture by the first two characters of "FlipDirection".
#include "processing/basic/basic_items.h"
#include "processing/basic/basic_redraw.h"

namespace tessella {

namespace {

constexpr TParamKey pDirection{TrNoop("FlipDirection")};

} // namespace

TImageProcessFlip::TImageProcessFlip(QObject *AOwner) : TImageProcessBasicBase(AOwner) {
  DeclareItem(kName, {TextParam(pDirection, QStringLiteral("X"),
                                {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("XY")})});
}

void TImageProcessFlip::Execute() {
  if (!FSource)
    return;
  const QString direction = ParamText(pDirection).left(2);
  auto is = [&](const char *text) {
    return direction.compare(QLatin1String(text), Qt::CaseInsensitive) == 0;
  };
  const bool horizontal = is("X") || is("XY");
  const bool vertical = is("Y") || is("XY");
  // A mirror on the pixel grid moves whole pixels: the scan lines are reversed and reordered.
  if (!horizontal && !vertical) {
    FDest = BasicCopy(*FSource);
    return;
  }
  auto dest = std::make_shared<TGPImage>(
      FSource->Pixels().convertToFormat(QImage::Format_ARGB32).mirrored(horizontal, vertical));
  CopyPropertyItems(*dest);
  FDest = dest;
}

} // namespace tessella
