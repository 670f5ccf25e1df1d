/*
 * Checks TSprite::DrawOver, which lays a premultiplied three-pixel sprite onto straight ARGB32
 * targets at an offset. Pixels outside the target are clipped, a transparent sprite pixel leaves
 * the target as it was, and the blend over a transparent target stays in straight alpha.
 */
#include "core/sprite_blend.h"

#include <gtest/gtest.h>

using namespace tessella;

namespace {
QImage Target(int w, int h, uint32_t fill) {
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(fill);
  return img;
}
} // namespace

TEST(Sprite, BlendsPremultipliedPixelsOverStraightTargetsAndClips) {
  QImage picture(3, 1, QImage::Format_ARGB32_Premultiplied);
  auto *p = reinterpret_cast<uint32_t *>(picture.scanLine(0));
  p[0] = 0x80800000; // red at half alpha, premultiplied
  p[1] = 0x00000000; // nothing
  p[2] = 0xFF00FF00; // opaque green
  const TSprite sprite(picture);

  QImage opaque = Target(4, 2, 0xFF0000FF);
  sprite.DrawOver(opaque, {1, 1});
  const auto *row = reinterpret_cast<const uint32_t *>(opaque.constScanLine(1));
  EXPECT_EQ(row[0], 0xFF0000FFu);
  // Blue keeps 255 * (1 - 128/255) = 127, hence 0x7F, while the premultiplied red adds its 0x80 as
  // it stands.
  EXPECT_EQ(row[1], 0xFF80007Fu) << "half red over blue";
  EXPECT_EQ(row[2], 0xFF0000FFu);
  EXPECT_EQ(row[3], 0xFF00FF00u);
  EXPECT_EQ(reinterpret_cast<const uint32_t *>(opaque.constScanLine(0))[1], 0xFF0000FFu);

  QImage clear = Target(2, 1, 0x00000000);
  sprite.DrawOver(clear, {-1, 0}); // the first pixel falls left of the target
  const auto *c = reinterpret_cast<const uint32_t *>(clear.constScanLine(0));
  EXPECT_EQ(c[0], 0x00000000u);
  EXPECT_EQ(c[1], 0xFF00FF00u);
  QImage straight = Target(1, 1, 0x00000000);
  sprite.DrawOver(straight, {0, 0});
  // Over nothing the premultiplied 0x80 red is divided back by its alpha of 128/255, which gives
  // full red 0xFF.
  EXPECT_EQ(reinterpret_cast<const uint32_t *>(straight.constScanLine(0))[0], 0x80FF0000u)
      << "a half-transparent red over nothing stays straight red at half alpha";
  sprite.DrawOver(straight, {0, 5}); // wholly below: nothing happens
}
