/*
 * Outlines a text for a font family the system lacks. SubstituteFont makes a Qt font whose pixel
 * size is the style's point size at 96 dpi. TextToPath joins the text into one line, measures its
 * box with that font and has Qt outline it. ConvertOutline then rebuilds the outline with even-odd
 * filling and every figure closed.
 */
#include "watermark/text_to_path.h"

#include "core/base/errors.h"
#include "core/raster/font_style.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <cmath>

namespace tessella {

namespace {

constexpr double kScreenDpi = 96.0;

// Rebuilds an outline figure by figure from its first point: a move closes the figure in
// progress back to its start, lines and Béziers continue from the current point.
QPainterPath ConvertOutline(const QPainterPath &outline) {
  QPainterPath path;
  // Even-odd filling makes a glyph's inner figures, such as the hole of an o, cut holes whatever
  // their winding direction.
  path.setFillRule(Qt::OddEvenFill);
  bool figureOpen = false;
  for (int i = 0; i < outline.elementCount(); ++i) {
    const QPainterPath::Element e = outline.elementAt(i);
    switch (e.type) {
    case QPainterPath::MoveToElement:
      if (figureOpen)
        path.closeSubpath();
      path.moveTo(e.x, e.y);
      figureOpen = true;
      break;
    case QPainterPath::LineToElement:
      path.lineTo(e.x, e.y);
      break;
    case QPainterPath::CurveToElement: {
      // A curve needs this element plus two data elements, its second control point and its end.
      // Fewer remaining elements means the outline stops inside the curve.
      if (i + 2 >= outline.elementCount())
        RaiseGPError(TGPStatus::GenericError, "text outline ends inside a Bezier curve");
      const QPainterPath::Element c2 = outline.elementAt(i + 1), end = outline.elementAt(i + 2);
      path.cubicTo(QPointF(e.x, e.y), QPointF(c2.x, c2.y), QPointF(end.x, end.y));
      // Skips the two data elements just used, so the loop never meets them as stray points.
      i += 2;
      break;
    }
    case QPainterPath::CurveToDataElement:
      RaiseGPError(TGPStatus::GenericError, "text outline has a stray Bezier point");
    }
  }
  // Closes the last figure, since no later move closes it.
  if (figureOpen)
    path.closeSubpath();
  return path;
}

} // namespace

QFont SubstituteFont(const TTextStyle &style) {
  QFont font(style.Family);
  // Converts points to pixels: a 10 pt size gives 10 * 96 / 72 = 13.33, which rounds to 13 px. A
  // size that rounds below 1 is raised to 1 px.
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.Size * kScreenDpi / 72.0))));
  ApplyFontStyle(font, style.Style);
  return font;
}

QPainterPath TextToPath(const QString &text, const TTextStyle &style, const QPointF &origin,
                        QRectF &rect) {
  const QFont font = SubstituteFont(style);
  const QFontMetricsF metrics(font);
  QString line = text;
  // Each line break, with CRLF counted as one, becomes one space, so both the outline and the
  // width are for a single line.
  line.replace(QRegularExpression(QStringLiteral("\r\n|\r|\n")), QStringLiteral(" "));
  // The box is the line's advance by the font's height, not the ink bounds of the outline.
  rect = QRectF(origin.x(), origin.y(), metrics.horizontalAdvance(line), metrics.height());
  QPainterPath outline;
  // addText takes the baseline as y, so adding the ascent puts the top of the text at origin.y().
  outline.addText(origin.x(), origin.y() + metrics.ascent(), font, line);
  return ConvertOutline(outline);
}

} // namespace tessella
