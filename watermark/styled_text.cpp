#include "watermark/styled_text.h"

#include "core/base/errors.h"
#include "core/base/rounding.h"
#include "core/raster/column_fill.h"
#include "core/raster/drawing.h"
#include "watermark/text_to_path.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <optional>

namespace tessella {

namespace {

constexpr double kItalicAllowance = 0.16; // of the measured height
constexpr double kTextTop = 2.0;          // the text starts this far below the top
constexpr double kPenFactor = 0.6;        // outline and shadow pens: width x 0.6
constexpr double kWarpRightShare = 0.2;   // the right edge keeps h/2 +- 0.2h
constexpr int kMaxCanvasSide = 16384;     // no photo shows more of a text at natural size
constexpr int64_t kMaxCanvasPixels = int64_t(1) << 25;
constexpr qsizetype kLineCutStep = 256;          // characters measured at a time when cutting a line
constexpr qsizetype kMaxLineCharacters = 1 << 16; // even of glyphs without width
constexpr long kExactGlowStrokes = 64; // glows up to this many strokes are drawn stroke by stroke
constexpr long kGlowEdgeStrokes = 4;   // strokes whose antialiased edges reach one pixel

TGPColor WithAlpha(TColor color, float alpha) {
  return ColorToGP(color, static_cast<uint8_t>(std::clamp(RoundToInt(alpha * 255.0f), 0L, 255L)));
}

QStringList TextLines(const QString &text) {
  return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

// The beginning of a line, up to a little past the widest canvas: what lies beyond cannot show,
// and shaping and outlining it would cost time and memory in proportion to its length.
QString VisibleStart(const QString &line, const QFontMetricsF &metrics) {
  double advance = 0;
  qsizetype at = 0;
  for (; at < line.size() && advance <= kMaxCanvasSide && at < kMaxLineCharacters; at += kLineCutStep)
    advance += metrics.horizontalAdvance(line.mid(at, kLineCutStep));
  if (at >= line.size())
    return line;
  return line.left(line[at - 1].isHighSurrogate() ? at - 1 : at);
}

// The lines of a text that can reach the widest and tallest canvas, each cut to its visible start.
QString VisibleText(const QString &text, const QFont &font) {
  const QFontMetricsF metrics(font);
  const QStringList lines = TextLines(text);
  const qsizetype shown = std::min<qsizetype>(lines.size(), qsizetype(kMaxCanvasSide / std::max(1.0, metrics.lineSpacing())) + 2);
  QStringList visible;
  for (qsizetype i = 0; i < shown; ++i)
    visible << VisibleStart(lines[i], metrics);
  return visible.join(QLatin1Char('\n'));
}

// The text and the font that draws it; no font means the fallback outline.
class TTextShape {
public:
  TTextShape(const QString &text, const TTextStyle &style) : FStyle(style) {
    if (FontFamilyExists(style.Family))
      FFont = MakeFont(style.Family, style.Size, TFontUnit::Pixel, style.Style);
    // The fallback outline draws the text on one line.
    FText = FFont ? VisibleText(text, *FFont)
                  : VisibleStart(TextLines(text).join(QLatin1Char(' ')), QFontMetricsF(SubstituteFont(style)));
  }

  // The measured text rectangle at (0, 0).
  QRectF Measure() const {
    if (!FFont) {
      QRectF rect;
      TextToPath(FText, FStyle, {0, 0}, rect);
      return rect;
    }
    const QFontMetricsF metrics(*FFont);
    const QStringList lines = TextLines(FText);
    double width = 0;
    for (const QString &line : lines)
      width = std::max(width, metrics.horizontalAdvance(line));
    return {0, 0, width, metrics.lineSpacing() * (lines.size() - 1) + metrics.height()};
  }

  // The outline of the text with its layout box's top-left corner at the origin.
  QPainterPath Path(const QPointF &origin) const {
    if (!FFont) {
      QRectF ignored;
      return TextToPath(FText, FStyle, QPointF(RoundHalfEven(origin.x()), RoundHalfEven(origin.y())), ignored);
    }
    const QFontMetricsF metrics(*FFont);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const QStringList lines = TextLines(FText);
    for (int i = 0; i < lines.size(); ++i)
      path.addText(origin.x(), origin.y() + metrics.ascent() + i * metrics.lineSpacing(), *FFont,
                   lines[i]);
    return path;
  }

private:
  QString FText;
  const TTextStyle &FStyle;
  std::optional<QFont> FFont;
};

// The right edge shrinks to the middle 40 % of the height: the text recedes to the right.
QPainterPath Warped(const QPainterPath &path, const QRectF &r) {
  const double w = r.width(), h = r.height();
  const TWarpQuad quad = {QPointF(0, 0), QPointF(w, h / 2 - kWarpRightShare * h), QPointF(0, h),
                          QPointF(w, h / 2 + kWarpRightShare * h)};
  return WarpPath(path, r, quad);
}

QPen MakePen(TGPColor color, double width) {
  QPen pen(ToQColor(color), width);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::FlatCap);
  return pen;
}

// The canvas of the text box: one pixel more than its whole part, clipped so that a text far
// larger than any photo draws its beginning instead of failing.
QSize CanvasSize(const QRectF &r) {
  const int width = static_cast<int>(std::min<double>(r.width(), kMaxCanvasSide - 1)) + 1;
  const int64_t maxHeight = std::min<int64_t>(kMaxCanvasSide, kMaxCanvasPixels / width);
  const int height = static_cast<int>(std::min<double>(r.height(), maxHeight - 1)) + 1;
  return {width, height};
}

// A pen at least this wide covers the whole canvas from any point of a path inside it, so
// wider pens draw the same pixels.
double CoveringPenWidth(const QSize &canvas) { return 2 * (std::hypot(canvas.width(), canvas.height()) + 2); }

// How many layers of a colour with this alpha make it opaque to the last 8-bit step.
long LayersToSaturate(uint8_t alpha) {
  if (alpha == 255)
    return 1;
  return static_cast<long>(std::ceil(std::log(0.5 / 255) / std::log(1 - alpha / 255.0)));
}

// Stroke i of round(width) (pen width i x 0.6) lays one more layer of the translucent colour on
// every pixel within its reach, so the colour builds up towards the letters. A pixel under
// enough layers is the opaque colour, so the innermost strokes, which only add layers to such
// pixels, are drawn as one opaque stroke, and strokes past the covering width repeat the last:
// the cost grows with the width, not with its square, and stops growing past the canvas.
void StrokeGlow(QPainter &painter, const QPainterPath &path, TGPColor color, double width, double covering) {
  const uint8_t alpha = color >> 24;
  if (alpha == 0)
    return;
  const long layered = std::max(kExactGlowStrokes, LayersToSaturate(alpha) + kGlowEdgeStrokes);
  const long strokes = RoundToInt(std::min(width, std::ceil(covering / kPenFactor) + layered));
  const long first = std::max(0L, strokes - layered);
  if (first > 0)
    StrokePathByColumns(painter, path, MakePen(color | 0xFF000000u, std::min((first - 1) * kPenFactor, covering)));
  for (long i = first; i < strokes; ++i)
    StrokePathByColumns(painter, path, MakePen(color, std::min(i * kPenFactor, covering)));
}

} // namespace

IGPImage RenderStyledText(const QString &text, const TTextStyle &style) {
  const TTextShape shape(text, style);
  QRectF r = shape.Measure();
  if (HasFontStyle(style.Style, fsItalic))
    r.setWidth(r.width() + kItalicAllowance * r.height());
  const bool hasShadow = style.ShadowW > 0 && style.Shadow != kColorNone;
  if (hasShadow)
    r.setSize(r.size() + QSizeF(style.ShadowW / 2, style.ShadowW / 2));

  const TColor gradient = style.Gradient == kColorNone ? style.FG : style.Gradient;
  const QBrush fill = MakeLinearGradientBrush(r, ColorToGP(style.FG), WithAlpha(gradient, style.GradientA),
                                              style.GradientM);
  const QSize canvasSize = CanvasSize(r);
  const double covering = CoveringPenWidth(canvasSize);
  const double penWidth = std::min(style.OutlineW * kPenFactor, covering);

  IGPImage canvas = CreateBitmap(canvasSize.width(), canvasSize.height());
  QPainter painter(canvas->PaintDevice());
  SetHighQuality(painter);
  if (style.BG != kColorNone)
    canvas->Fill(ToQColor(ColorToGP(style.BG)));
  const auto build = [&](const QPointF &origin) {
    const QPainterPath path = shape.Path(origin);
    return style.Warp ? Warped(path, r) : path;
  };

  // A shadow moved past the clipped canvas cannot show.
  if (hasShadow && style.ShadowW / 2 < std::max(canvasSize.width(), canvasSize.height())) {
    const TGPColor shadow = WithAlpha(style.Shadow, style.ShadowA);
    const QPainterPath shadowPath = build(QPointF(style.ShadowW / 2, style.ShadowW / 2 + kTextTop));
    StrokePathByColumns(painter, shadowPath, MakePen(shadow, penWidth));
    FillPathByColumns(painter, shadowPath, QBrush(ToQColor(shadow)));
  }
  const QPainterPath path = build(QPointF(0, kTextTop));
  if (style.FG != kColorNone)
    FillPathByColumns(painter, path, fill);
  if (style.OutlineW > 0 && style.Outline != kColorNone) {
    const TGPColor outline = WithAlpha(style.Outline, style.OutlineA);
    if (!style.Glow)
      StrokePathByColumns(painter, path, MakePen(outline, penWidth));
    else
      StrokeGlow(painter, path, outline, style.OutlineW, covering);
  }
  painter.end();
  return canvas;
}

} // namespace tessella
