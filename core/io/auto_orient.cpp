#include "core/io/auto_orient.h"

#include "core/base/errors.h"
#include "core/base/translate.h"
#include "core/io/image_metadata.h"
#include "core/raster/quarter_turn.h"

#include <array>
#include <new>
#include <string>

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

// The pixels turned; a turn that cannot be made (no memory for the turned copy) is an error,
// never a photo left on its side.
QImage TurnedPixels(const QImage &pixels, TQuarterTurn turn) {
  try {
    const QImage wide = pixels.depth() == 32 ? pixels : pixels.convertToFormat(QImage::Format_ARGB32);
    if (wide.isNull())
      RaiseGPError(TGPStatus::OutOfMemory, "bitmap " + std::to_string(pixels.width()) + " x " +
                                               std::to_string(pixels.height()));
    return TurnImage(wide, turn);
  } catch (ETessellaError &error) {
    error.AddContext(Tr("cannot turn the photo upright").toStdString());
    throw;
  } catch (const std::bad_alloc &) {
    throw EGPError(TGPStatus::OutOfMemory, Tr("cannot turn the photo upright: out of memory").toStdString());
  }
}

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
  // A shallow copy: the pixels are shared until one side writes to them.
  auto result = std::make_shared<TGPImage>(*image);
  const TQuarterTurn turn = UprightTurn(*image);
  if (!turn.IsNone() && !image->IsEmpty())
    result->SetPixels(TurnedPixels(image->Pixels(), turn));
  MarkUpright(*result);
  return result;
}

} // namespace tessella
