/*
 * Tests a column-by-column path renderer against QPainter. ColumnGroups must split a path into
 * separate words while keeping overlapping outlines in one group that holds the path's fill rule.
 * FillPathByColumns and StrokePathByColumns must give exactly the pixels of a single fillPath or
 * strokePath. Each check paints both ways through Painted onto identical Canvas backgrounds and
 * compares the whole images.
 */
#include "core/raster/column_fill.h"

#include <QFont>
#include <QLinearGradient>
#include <gtest/gtest.h>

using namespace tessella;

namespace {

// A line of text followed by two overlapping squares, whose overlap the fill rule decides.
QPainterPath TextLine(Qt::FillRule rule) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(40);
  QPainterPath path;
  // The fractional origin puts glyph edges partway across pixels, so any difference in antialiased
  // coverage would show.
  path.addText(3.3, 44.6, font, QStringLiteral("Bench B-7  ·  f/2.8  1/250  ISO 200  fi ff"));
  path.addRect(760, 10, 30, 30);
  // The squares share the 15 x 15 area from (775, 25) to (790, 40), which holds the probe point
  // (782, 32) used below.
  path.addRect(775, 25, 30, 30);
  path.setFillRule(rule);
  return path;
}

// Letters drawn into each other: one group as wide as the canvas, filled in bands.
QPainterPath TouchingLetters(Qt::FillRule rule) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(40);
  // A spacing of -9 pushes each W into the next, so the outlines touch and form the single group
  // the first test expects.
  font.setLetterSpacing(QFont::AbsoluteSpacing, -9);
  QPainterPath path;
  path.addText(2.6, 44.6, font, QString(28, QLatin1Char('W')) + QStringLiteral("&@%"));
  path.setFillRule(rule);
  return path;
}

QImage Canvas() {
  QImage image(840, 64, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgba(x % 256, 0, 0, 255 * ((x / 8 + y / 8) % 2)));
  return image;
}

// Draws on a fresh canvas with antialiasing under the transform.
template <class Draw> QImage Painted(const QTransform &transform, Draw draw) {
  QImage image = Canvas();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setTransform(transform);
  draw(painter);
  return image;
}

// Identity, a fractional shift and a small rotation move the edges to different positions within
// pixels.
const QTransform kMoves[] = {QTransform(), QTransform::fromTranslate(0.37, 5.5),
                             QTransform().rotate(4)};

} // namespace

TEST(ColumnFillTest, GroupsAreSeparateWordsAndKeepOverlapsTogether) {
  EXPECT_EQ(ColumnGroups(TouchingLetters(Qt::WindingFill), QTransform()).size(), 1u);
  const std::vector<QPainterPath> groups = ColumnGroups(TextLine(Qt::OddEvenFill), QTransform());
  EXPECT_GT(groups.size(), 5u);
  // This relies on the squares forming the last group.
  const QPainterPath &squares = groups.back();
  EXPECT_EQ(squares.fillRule(), Qt::OddEvenFill);
  EXPECT_TRUE(squares.contains(QPointF(765, 15)));
  EXPECT_TRUE(squares.contains(QPointF(800, 50)));
  EXPECT_FALSE(squares.contains(QPointF(782, 32))); // the overlap is a hole under even-odd
}

TEST(ColumnFillTest, FillGivesTheSamePixelsAsOneFill) {
  QLinearGradient gradient(0, 0, 0, 60);
  gradient.setColorAt(0, QColor(255, 230, 120));
  gradient.setColorAt(1, QColor(40, 90, 200, 160));
  for (Qt::FillRule rule : {Qt::OddEvenFill, Qt::WindingFill})
    for (const QBrush &brush : {QBrush(QColor(20, 200, 90, 140)), QBrush(gradient)})
      for (const QTransform &move : kMoves)
        for (const QPainterPath &path : {TextLine(rule), TouchingLetters(rule)}) {
          EXPECT_EQ(Painted(move, [&](QPainter &p) { FillPathByColumns(p, path, brush); }),
                    Painted(move, [&](QPainter &p) { p.fillPath(path, brush); }))
              << "rule " << rule << ", transform " << move.type() << ", width " << path.boundingRect().width();
        }
}

TEST(ColumnFillTest, StrokeGivesTheSamePixelsAsOneStroke) {
  for (const QPainterPath &path : {TextLine(Qt::OddEvenFill), TouchingLetters(Qt::OddEvenFill)})
  for (double width : {0.0, 1.2, 2.4, 3.6})
    for (Qt::PenJoinStyle join : {Qt::RoundJoin, Qt::MiterJoin})
      for (const QTransform &move : kMoves) {
        // A width of 0 gives Qt's cosmetic pen, which is drawn one pixel wide under any transform.
        QPen pen(QColor(0, 0, 0, 180), width);
        pen.setJoinStyle(join);
        pen.setCapStyle(Qt::FlatCap);
        EXPECT_EQ(Painted(move, [&](QPainter &p) { StrokePathByColumns(p, path, pen); }),
                  Painted(move, [&](QPainter &p) { p.strokePath(path, pen); }))
            << "width " << width << ", join " << join << ", transform " << move.type();
      }
}
