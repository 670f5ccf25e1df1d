#include "core/frame_rotate.h"

#include "core/frame_buffer.h"

#include <algorithm>
#include <cstdint>

namespace tessella {

namespace {

constexpr int kBlock = 64; // pixels per side of the blocks moved together, for the caches

// Where source pixel (x, y) of a w x h picture lands after the mirror and the turns.
struct TMapping {
  bool Mirror;
  int Turns;
  int W, H;
  void Target(int x, int y, int &tx, int &ty) const {
    if (Mirror)
      x = W - 1 - x;
    switch (Turns) {
    case 1: tx = H - 1 - y; ty = x; break;
    case 2: tx = W - 1 - x; ty = H - 1 - y; break;
    case 3: tx = y; ty = W - 1 - x; break;
    default: tx = x; ty = y; break;
    }
  }
};

} // namespace

QImage TurnFrame(const QImage &source, bool mirror, int clockwiseTurns) {
  const int turns = ((clockwiseTurns % 4) + 4) % 4;
  const int w = source.width(), h = source.height();
  const bool sideways = turns % 2 == 1;
  QImage target = AllocateFrame(sideways ? h : w, sideways ? w : h);
  target.reinterpretAsFormat(source.format());
  // The mapping is linear: target index = origin + x * stepX + y * stepY.
  const TMapping map{mirror, turns, w, h};
  const qsizetype stride = target.bytesPerLine() / 4;
  const auto index = [&](int x, int y) {
    int tx, ty;
    map.Target(x, y, tx, ty);
    return qsizetype(ty) * stride + tx;
  };
  const qsizetype origin = index(0, 0);
  const qsizetype stepX = w > 1 ? index(1, 0) - origin : 0;
  const qsizetype stepY = h > 1 ? index(0, 1) - origin : 0;
  auto *out = reinterpret_cast<uint32_t *>(target.bits());
  for (int by = 0; by < h; by += kBlock) {
    const int yEnd = std::min(h, by + kBlock);
    for (int bx = 0; bx < w; bx += kBlock) {
      const int xEnd = std::min(w, bx + kBlock);
      for (int y = by; y < yEnd; ++y) {
        const auto *in = reinterpret_cast<const uint32_t *>(source.constScanLine(y));
        uint32_t *to = out + origin + y * stepY + bx * stepX;
        for (int x = bx; x < xEnd; ++x, to += stepX)
          *to = in[x];
      }
    }
  }
  return target;
}

} // namespace tessella
