#include "core/io/auto_orient.h"

#include "core/io/image_metadata.h"
#include "core/raster/quarter_turn.h"

#include <array>

namespace tessella {

namespace {

// Indexed by orientation value; 0 and values above 8 need no turn.
constexpr std::array<TQuarterTurn, 9> kOrientTurns = {{
    {false, 0}, // 0: not a valid value
    {false, 0}, // eoNormal
    {true, 0},  // eoMirror
    {false, 2}, // eoRotate180
    {true, 2},  // eoMirrorRotate180
    {true, 3},  // eoMirrorRotate270
    {false, 1}, // eoRotate90
    {true, 1},  // eoMirrorRotate90
    {false, 3}, // eoRotate270
}};
static_assert(kOrientTurns.size() == eoRotate270 + 1);

} // namespace

TQuarterTurn UprightTurn(const TGPImage &image) {
  if (!MayCarryExif(image.RawFormat))
    return {};
  const TPropertyItem *tag = image.GetPropertyItem(kOrientationTag);
  if (!tag || tag->Value.isEmpty())
    return {};
  const auto value = static_cast<uint8_t>(tag->Value[0]);
  return value < kOrientTurns.size() ? kOrientTurns[value] : TQuarterTurn{};
}

void MarkUpright(TGPImage &image) {
  const TPropertyItem *tag = image.GetPropertyItem(kOrientationTag);
  if (!tag || tag->Value.isEmpty())
    return;
  TPropertyItem upright = *tag;
  upright.Value.fill('\0');
  upright.Value[0] = char(eoNormal);
  image.SetPropertyItem(upright);
}

IGPImage AutoOrient(const IGPImage &image) {
  if (!image || !MayCarryExif(image->RawFormat))
    return image;
  const TPropertyItem *tag = image->GetPropertyItem(kOrientationTag);
  if (!tag || tag->Value.isEmpty())
    return image;
  const TQuarterTurn turn = UprightTurn(*image);
  try {
    // A shallow copy: the pixels are shared until one side writes to them.
    auto result = std::make_shared<TGPImage>(*image);
    if (!turn.IsNone()) {
      const QImage &pixels = image->Pixels;
      result->Pixels = TurnImage(pixels.depth() == 32 ? pixels : pixels.convertToFormat(QImage::Format_ARGB32), turn);
    }
    MarkUpright(*result);
    return result;
  } catch (...) {
    return image;
  }
}

} // namespace tessella
