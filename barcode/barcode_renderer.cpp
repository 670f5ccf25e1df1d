// Bar pattern to bitmap. Every module has the same whole or fractional width; a dark module
// fills its columns over the whole symbol height (POSTNET: bars of half the module width,
// half bars over the lower half). Everything is drawn inside a margin of FrameWidth.
#include "barcode/barcode_renderer.h"

#include "barcode/barcode_error.h"
#include "barcode/barcode_request.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace tessella {

namespace {

// ITF-14 bearers and quiet zones in parts of the symbol width.
constexpr double kItf14BearerDivisor = 12.05;
constexpr double kItf14QuietZone = 0.05;
constexpr double kBearerThicknessDivisor = 16; // bearer pen: symbol height / 16
constexpr int kPostNetWidthModifier = 2;

// Where module i of the pattern lies: i * Module + Shift + Offset.
struct TBarGeometry {
  double Module = 0;
  double Shift = 0;
  double Offset = 0; // ITF-14: bearer and quiet zone
};

TBarGeometry Itf14Geometry(int symbolWidth, int n) {
  const double bearer = symbolWidth / kItf14BearerDivisor;
  const double quiet = symbolWidth * kItf14QuietZone;
  const double barsWidth = symbolWidth - 2 * bearer - 2 * quiet;
  const double module = barsWidth / n;
  if (module <= 0 || quiet <= 0)
    RaiseBarcodeError(QStringLiteral("EGENERATE_IMAGE-3"),
                      Tr("Image size specified not large enough to draw image"),
                      Tr("Bar size determined to be less than 1 pixel or quiet zone "
                         "determined to be less than 1 pixel"));
  const auto rounded = static_cast<int64_t>(std::nearbyint(barsWidth));
  return {module, double(rounded % n) / 2, bearer + quiet};
}

TBarGeometry PlainGeometry(int symbolWidth, int n, TAlignmentPositions alignment) {
  const int module = symbolWidth / n;
  if (module <= 0)
    RaiseBarcodeError(QStringLiteral("EGENERATE_IMAGE-2"),
                      Tr("Image size specified not large enough to draw image"),
                      Tr("Bar size determined to be less than 1 pixel"));
  const int spare = symbolWidth % n;
  const double shift = alignment == TAlignmentPositions::LEFT    ? 0
                       : alignment == TAlignmentPositions::RIGHT ? spare
                                                                 : spare / 2.0;
  return {double(module), shift, 0};
}

void DrawBars(QPainter &painter, const TBarCodeParams1D &params, const TBarGeometry &g,
              int symbolHeight) {
  const bool postNet = params.EncodedType == btPostNet;
  // POSTNET bars take part of the module so that neighbours stay apart.
  const double barWidth =
      postNet ? std::max(1.0, std::trunc(g.Module / kPostNetWidthModifier)) : g.Module;
  const double inset = (g.Module - barWidth) / 2;
  const QColor fore = ToQColor(params.ForeColor);
  const QString &pattern = params.EncodedValue;
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const bool full = pattern[i] == QLatin1Char('1');
    if (!full && !postNet)
      continue;
    const double left = double(i) * g.Module + g.Shift + g.Offset + inset;
    const TColumnSpan span = PixelColumns(left, barWidth);
    const int top = full ? 0 : symbolHeight / 2;
    painter.fillRect(QRect(span.First, top, span.Last - span.First, symbolHeight - top), fore);
  }
}

// The ITF-14 bearer box around the symbol area, drawn inside it with square corners.
void DrawBearers(QPainter &painter, const TBarCodeParams1D &params, int symbolWidth,
                 int symbolHeight) {
  const double t = symbolHeight / kBearerThicknessDivisor;
  const QColor fore = ToQColor(params.ForeColor);
  painter.fillRect(QRectF(0, 0, symbolWidth, t), fore);
  painter.fillRect(QRectF(0, symbolHeight - t, symbolWidth, t), fore);
  painter.fillRect(QRectF(0, 0, t, symbolHeight), fore);
  painter.fillRect(QRectF(symbolWidth - t, 0, t, symbolHeight), fore);
}

// A painter on the label copy, translated into the frame, with the label font set.
struct TLabelSurface {
  IGPImage Bitmap;
  QPainter Painter;
  double SymbolWidth, SymbolHeight, LineHeight;
  QColor Fore, Back;

  TLabelSurface(const IGPImage &source, const TBarCodeParams1D &params) : Bitmap(source->Clone()) {
    const int f = params.FrameWidth;
    SymbolWidth = Bitmap->Width() - 2 * f;
    SymbolHeight = Bitmap->Height() - 2 * f;
    Fore = ToQColor(params.ForeColor);
    Back = ToQColor(params.BackColor);
    Painter.begin(Bitmap->PaintDevice());
    SetHighQuality(Painter);
    Painter.translate(f, f);
    QFont font = params.LabelFont.value_or(QFont());
    // Smooth text over an opaque background, crisp pixels over a transparent one.
    const bool smooth = qAlpha(params.BackColor) > 127;
    Painter.setRenderHint(QPainter::TextAntialiasing, smooth);
    font.setStyleStrategy(smooth ? QFont::PreferAntialias : QFont::NoAntialias);
    Painter.setFont(font);
    LineHeight = QFontMetricsF(font, Bitmap->PaintDevice()).height();
  }

  // Replaces what lies under the band (bars included) by the background.
  void ClearBand(double y, double height) {
    Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.fillRect(QRectF(0, y, SymbolWidth, height), Back);
    Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  }

  void Text(const QRectF &rect, Qt::Alignment alignment, const QString &text) {
    Painter.setPen(Fore);
    Painter.drawText(rect, int(alignment | Qt::AlignTop) | Qt::TextSingleLine, text);
  }

  IGPImage Finish() {
    Painter.end();
    return Bitmap;
  }
};

bool IsTopPosition(TLabelPositions p) {
  return p != TLabelPositions::BOTTOMLEFT && p != TLabelPositions::BOTTOMCENTER &&
         p != TLabelPositions::BOTTOMRIGHT;
}

Qt::Alignment HorizontalAlignment(TLabelPositions p) {
  switch (p) {
  case TLabelPositions::TOPCENTER:
  case TLabelPositions::BOTTOMCENTER:
    return Qt::AlignHCenter;
  case TLabelPositions::TOPRIGHT:
  case TLabelPositions::BOTTOMRIGHT:
    return Qt::AlignRight;
  default: // the ...LEFT positions, and LEFTCENTER and RIGHTCENTER drawn as TOPLEFT
    return Qt::AlignLeft;
  }
}

} // namespace

TColumnSpan PixelColumns(double left, double width) {
  return {int(std::floor(left + 0.5)), int(std::floor(left + width + 0.5))};
}

IGPImage RenderBars(const TBarCodeParams1D &params) {
  if (params.EncodedValue.isEmpty())
    RaiseBarcodeError(QStringLiteral("EGENERATE_IMAGE-1"), Tr("Must be encoded first"));
  const int f = params.FrameWidth;
  const int symbolWidth = params.LocRect.Width - 2 * f;
  const int symbolHeight = params.LocRect.Height - 2 * f;
  const int n = int(std::min<qsizetype>(params.EncodedValue.size(), INT32_MAX));
  const bool itf14 = params.EncodedType == btITF14;
  const TBarGeometry geometry = itf14 ? Itf14Geometry(symbolWidth, n)
                                      : PlainGeometry(symbolWidth, n, params.Alignment);
  IGPImage bitmap = CreateBitmap(params.LocRect.Width, params.LocRect.Height);
  if (qAlpha(params.BackColor) != 0)
    bitmap->Fill(ToQColor(params.BackColor));
  QPainter painter(bitmap->PaintDevice());
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.translate(f, f);
  DrawBars(painter, params, geometry, symbolHeight);
  if (itf14)
    DrawBearers(painter, params, symbolWidth, symbolHeight);
  painter.end();
  if (!params.IncludeLabel)
    return bitmap->Clone();
  return itf14 ? DrawItf14Label(bitmap, params) : DrawBarcodeLabel(bitmap, params);
}

IGPImage DrawBarcodeLabel(const IGPImage &bitmap, const TBarCodeParams1D &params) {
  TLabelSurface s(bitmap, params);
  const double y = IsTopPosition(params.LabelPosition)
                       ? 0
                       : std::nearbyint(s.SymbolHeight - s.LineHeight);
  s.ClearBand(y, params.FrameWidth + s.LineHeight);
  s.Text(QRectF(0, y, s.SymbolWidth, s.LineHeight), HorizontalAlignment(params.LabelPosition),
         params.RawData);
  return s.Finish();
}

IGPImage DrawItf14Label(const IGPImage &bitmap, const TBarCodeParams1D &params) {
  TLabelSurface s(bitmap, params);
  const double top = s.SymbolHeight - s.LineHeight;
  s.ClearBand(top, params.FrameWidth + s.LineHeight);
  s.Text(QRectF(0, top + 1, s.SymbolWidth, s.LineHeight), Qt::AlignHCenter, params.RawData);
  // The lower bearer moves up above the label.
  QPen pen(s.Fore, s.SymbolHeight / kBearerThicknessDivisor);
  pen.setCapStyle(Qt::FlatCap);
  s.Painter.setPen(pen);
  s.Painter.drawLine(QPointF(0, top - 3), QPointF(s.SymbolWidth, top - 3));
  return s.Finish();
}

IGPImage DrawBarcodeOn(const IGPImage &target, const TBarCodeParams1D &params) {
  IGPImage barcode = GenerateBarcode(params);
  if (!target)
    return barcode ? barcode->Clone() : nullptr;
  if (!barcode)
    return target;
  IGPImage result = target->Clone();
  const TGPRect &r = params.LocRect;
  QPainter painter(result->PaintDevice());
  // Source rectangle (0, 0, Width, Height) of the barcode at one pixel per pixel.
  painter.setClipRect(QRect(r.X, r.Y, r.Width, r.Height));
  painter.drawImage(QPoint(r.X, r.Y), barcode->Pixels());
  return result;
}

} // namespace tessella
