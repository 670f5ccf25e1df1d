#include "core/auto_orient.h"

#include "core/frame_rotate.h"
#include "core/image_metadata.h"

#include <QTransform>
#include <array>

namespace tessella {

namespace {

// The turn that makes a stored picture upright: a left-right mirror first (when set), then
// a number of clockwise quarter turns.
struct TOrientTurn {
  bool Mirror;
  int ClockwiseTurns;
};

// Indexed by orientation value; 0 and values above 8 need no turn.
constexpr std::array<TOrientTurn, 9> kOrientTurns = {{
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

QImage Turn(const QImage &pixels, const TOrientTurn &turn) {
  if (!turn.Mirror && turn.ClockwiseTurns == 0)
    return pixels;
  const QImage argb = pixels.depth() == 32 ? pixels : pixels.convertToFormat(QImage::Format_ARGB32);
  return TurnFrame(argb, turn.Mirror, turn.ClockwiseTurns);
}

} // namespace

IGPImage AutoOrient(const IGPImage &image) {
  if (!image || !MayCarryExif(image->RawFormat))
    return image;
  const TPropertyItem *tag = image->GetPropertyItem(kOrientationTag);
  if (!tag || tag->Value.isEmpty())
    return image;
  const auto value = static_cast<uint8_t>(tag->Value[0]);
  const TOrientTurn turn = value < kOrientTurns.size() ? kOrientTurns[value] : kOrientTurns[0];
  try {
    // A shallow copy: the pixels are shared until one side writes to them.
    auto result = std::make_shared<TGPImage>(*image);
    result->Pixels = Turn(image->Pixels, turn);
    TPropertyItem upright = *tag;
    upright.Value.fill('\0');
    upright.Value[0] = char(eoNormal);
    result->SetPropertyItem(upright);
    return result;
  } catch (...) {
    return image;
  }
}

} // namespace tessella
