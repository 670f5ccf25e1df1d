#include "core/raster/quarter_turn.h"

#include <QTransform>
#include <gtest/gtest.h>

using namespace tessella;

namespace {

// Distinct pixels, so that any misplaced one shows.
QImage Numbered(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  for (int y = 0; y < h; ++y) {
    auto *line = reinterpret_cast<uint32_t *>(image.scanLine(y));
    for (int x = 0; x < w; ++x)
      line[x] = 0xFF000000u | uint32_t(y << 12 | x);
  }
  return image;
}

// The same turn through Qt's own mirror and quarter-turn transforms.
QImage Reference(const QImage &source, TQuarterTurn turn) {
  const QImage mirrored = turn.Mirror ? source.mirrored(true, false) : source;
  return mirrored.transformed(QTransform().rotate(90.0 * turn.Turns()));
}

} // namespace

// Every mirror and turn, on sizes that end inside the copy blocks and the four-pixel groups,
// whole and band by band (as a decoder hands rows over); a turned width of 64 stores aligned.
TEST(TurnImage, MatchesQtsTransformsForEveryTurn) {
  for (const QSize size : {QSize(70, 67), QSize(36, 64), QSize(5, 130), QSize(1, 9), QSize(9, 1)})
    for (const bool mirror : {false, true})
      for (int turns = 0; turns < 4; ++turns) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height() << " mirror "
                                        << mirror << " turns " << turns);
        const QImage source = Numbered(size.width(), size.height());
        const TQuarterTurn turn{mirror, turns};
        const QImage expected = Reference(source, turn).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(TurnImage(source, turn), expected);

        const QSize turned = turn.TurnedSize(size.width(), size.height());
        QImage banded(turned, QImage::Format_ARGB32);
        const auto *pixels = reinterpret_cast<const uint32_t *>(source.constBits());
        for (int y = 0; y < size.height(); y += 7) // bands of 7 rows
          TurnRowsInto(pixels + y * size.width(), size.width(), y, std::min(7, size.height() - y),
                       size.width(), size.height(), turn, banded);
        EXPECT_EQ(banded, expected);
      }
}
