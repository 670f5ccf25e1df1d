#include "core/frame_rotate.h"

#include "core/frame_buffer.h"

#include <algorithm>

namespace tessella {

namespace {

constexpr int kBlock = 64; // pixels per side of the blocks moved together, for the caches

// Where source pixel (x, y) of a w x h picture lands: the mapping is linear, so the target
// index is Origin + x * StepX + y * StepY.
struct TLinearMap {
  qsizetype Origin, StepX, StepY;

  TLinearMap(TFrameTurn turn, int w, int h, qsizetype stride) {
    const auto index = [&](int x, int y) {
      if (turn.Mirror)
        x = w - 1 - x;
      int tx = x, ty = y;
      switch (turn.Turns()) {
      case 1: tx = h - 1 - y; ty = x; break;
      case 2: tx = w - 1 - x; ty = h - 1 - y; break;
      case 3: tx = y; ty = w - 1 - x; break;
      default: break;
      }
      return qsizetype(ty) * stride + tx;
    };
    Origin = index(0, 0);
    StepX = w > 1 ? index(1, 0) - Origin : 0;
    StepY = h > 1 ? index(0, 1) - Origin : 0;
  }
};

} // namespace

void TurnRowsInto(const uint32_t *band, qsizetype bandStride, int first, int count, int width,
                  int height, TFrameTurn turn, QImage &target) {
  const TLinearMap map(turn, width, height, target.bytesPerLine() / 4);
  auto *out = reinterpret_cast<uint32_t *>(target.bits()) + map.Origin;
  for (int bx = 0; bx < width; bx += kBlock) {
    const int xEnd = std::min(width, bx + kBlock);
    for (int row = 0; row < count; ++row) {
      const uint32_t *in = band + row * bandStride;
      uint32_t *to = out + (first + row) * map.StepY + bx * map.StepX;
      for (int x = bx; x < xEnd; ++x, to += map.StepX)
        *to = in[x];
    }
  }
}

QImage TurnFrame(const QImage &source, TFrameTurn turn) {
  const int w = source.width(), h = source.height();
  const QSize size = turn.TurnedSize(w, h);
  QImage target = AllocateFrame(size.width(), size.height());
  target.reinterpretAsFormat(source.format());
  const auto *pixels = reinterpret_cast<const uint32_t *>(source.constBits());
  const qsizetype stride = source.bytesPerLine() / 4;
  for (int y = 0; y < h; y += kBlock)
    TurnRowsInto(pixels + y * stride, stride, y, std::min(kBlock, h - y), w, h, turn, target);
  return target;
}

} // namespace tessella
