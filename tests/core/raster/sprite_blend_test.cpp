#include "core/raster/sprite_blend.h"
#include "support/image_fixtures.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::FilledImage;

TEST(Sprite, BlendsPremultipliedPixelsOverStraightTargetsAndClips) {
  QImage picture(3, 1, QImage::Format_ARGB32_Premultiplied);
  auto *p = reinterpret_cast<uint32_t *>(picture.scanLine(0));
  p[0] = 0x80800000; // red at half alpha, premultiplied
  p[1] = 0x00000000; // nothing
  p[2] = 0xFF00FF00; // opaque green
  const TSprite sprite(picture);

  QImage opaque = FilledImage(4, 2, 0xFF0000FF);
  sprite.DrawOverAll(opaque, {{1, 1}});
  const auto *row = reinterpret_cast<const uint32_t *>(opaque.constScanLine(1));
  EXPECT_EQ(row[0], 0xFF0000FFu);
  EXPECT_EQ(row[1], 0xFF80007Fu) << "half red over blue";
  EXPECT_EQ(row[2], 0xFF0000FFu);
  EXPECT_EQ(row[3], 0xFF00FF00u);
  EXPECT_EQ(reinterpret_cast<const uint32_t *>(opaque.constScanLine(0))[1], 0xFF0000FFu);

  QImage clear = FilledImage(2, 1, 0x00000000);
  sprite.DrawOverAll(clear, {{-1, 0}}); // the first pixel falls left of the target
  const auto *c = reinterpret_cast<const uint32_t *>(clear.constScanLine(0));
  EXPECT_EQ(c[0], 0x00000000u);
  EXPECT_EQ(c[1], 0xFF00FF00u);
  QImage straight = FilledImage(1, 1, 0x00000000);
  sprite.DrawOverAll(straight, {{0, 0}});
  EXPECT_EQ(reinterpret_cast<const uint32_t *>(straight.constScanLine(0))[0], 0x80FF0000u)
      << "a half-transparent red over nothing stays straight red at half alpha";
  sprite.DrawOverAll(straight, {{0, 5}}); // wholly below: nothing happens
}

// The opaque path (RGB32 target) must give exactly what the general blend gives on opaque
// pixels: every alpha over many backgrounds, with runs whose lengths are not multiples of four.
TEST(Sprite, OpaqueTargetsBlendAsTheGeneralPath) {
  constexpr int kWidth = 37, kHeight = 256;
  QImage picture(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  QImage general(kWidth + 3, kHeight, QImage::Format_ARGB32);
  uint32_t seed = 7;
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int y = 0; y < kHeight; ++y) {
    auto *p = reinterpret_cast<uint32_t *>(picture.scanLine(y));
    auto *g = reinterpret_cast<uint32_t *>(general.scanLine(y));
    for (int x = 0; x < kWidth; ++x) {
      const uint32_t alpha = (x % 5 == 0) ? 0 : uint32_t(y); // gaps split the rows into runs
      const uint32_t r = next() % (alpha + 1), gr = next() % (alpha + 1), b = next() % (alpha + 1);
      p[x] = alpha << 24 | r << 16 | gr << 8 | b;
    }
    for (int x = 0; x < kWidth + 3; ++x)
      g[x] = 0xFF000000u | (next() >> 8);
  }
  const TSprite sprite(picture);
  QImage opaque = general.copy();
  opaque.reinterpretAsFormat(QImage::Format_RGB32);
  sprite.DrawOverAll(general, {{2, 0}});
  sprite.DrawOverAll(opaque, {{2, 0}});
  opaque.reinterpretAsFormat(QImage::Format_ARGB32);
  for (int y = 0; y < kHeight; ++y)
    ASSERT_EQ(0, std::memcmp(general.constScanLine(y), opaque.constScanLine(y), size_t(kWidth + 3) * 4))
        << "row " << y;
}

// Many overlapping placements, some hanging over the edges, drawn in one sweep give what
// drawing them one after another gives, on straight and on opaque targets.
TEST(Sprite, ASweepOverManyPlacementsEqualsDrawingThemInTurn) {
  QImage picture(9, 6, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 9; ++x) {
      const uint32_t a = (x + y) % 3 == 0 ? 0 : 40 + 20 * uint32_t(x); // gaps and varied alpha
      reinterpret_cast<uint32_t *>(picture.scanLine(y))[x] = a << 24 | (a / 2) << 16 | (a / 3);
    }
  const TSprite sprite(picture);
  const std::vector<QPoint> positions = {{-4, -3}, {2, 1}, {5, 2}, {3, 1}, {14, 9}, {16, 12}, {30, 3}, {-20, 0}};
  for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_RGB32}) {
    QImage inTurn(20, 14, format);
    inTurn.fill(format == QImage::Format_RGB32 ? 0xFF336699u : 0x80336699u);
    QImage swept = inTurn.copy();
    for (const QPoint at : positions)
      sprite.DrawOverAll(inTurn, {at});
    sprite.DrawOverAll(swept, positions);
    EXPECT_EQ(swept, inTurn) << "format " << format;
  }
}
