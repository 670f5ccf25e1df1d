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

TGPColor WithAlpha(TColor color, float alpha) {
  return ColorToGP(color, static_cast<uint8_t>(std::clamp(RoundToInt(alpha * 255.0f), 0L, 255L)));
}

QStringList TextLines(const QString &text) {
  return text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
}

// The text and the font that draws it; no font means the fallback outline.
class TTextShape {
public:
  TTextShape(const QString &text, const TTextStyle &style) : FText(text), FStyle(style) {
    if (FontFamilyExists(style.Family))
      FFont = MakeFont(style.Family, style.Size, TFontUnit::Pixel, style.Style);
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
  const double penWidth = style.OutlineW * kPenFactor;

  IGPImage canvas = CreateBitmap(static_cast<int>(r.width()) + 1, static_cast<int>(r.height()) + 1);
  QPainter painter(&canvas->Pixels);
  SetHighQuality(painter);
  if (style.BG != kColorNone)
    canvas->Pixels.fill(ToQColor(ColorToGP(style.BG)));
  const auto build = [&](const QPointF &origin) {
    const QPainterPath path = shape.Path(origin);
    return style.Warp ? Warped(path, r) : path;
  };

  if (hasShadow) {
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
    if (!style.Glow) {
      StrokePathByColumns(painter, path, MakePen(outline, penWidth));
    } else {
      const long strokes = RoundToInt(style.OutlineW);
      for (long i = 0; i < strokes; ++i)
        StrokePathByColumns(painter, path, MakePen(outline, i * kPenFactor));
    }
  }
  painter.end();
  return canvas;
}

} // namespace tessella
