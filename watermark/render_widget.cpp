/*
 * Draws a barcode widget by filling barcode parameters from the widget and the text style, then
 * generating the symbology the widget names. Other widget types, barcode errors and conversion
 * errors all give null.
 */
#include "watermark/render_widget.h"

#include "barcode/barcode_error.h"
#include "barcode/barcode_request.h"
#include "barcode/qr_code.h"
#include "core/raster/drawing.h"

namespace tessella {

namespace {
// No colour draws as transparent white.
TGPColor WidgetColor(TColor color) { return color == kColorNone ? 0x00FFFFFFu : ColorToGP(color); }
} // namespace

IGPImage RenderWidget(const TWidget &widget, const TTextStyle &style) {
  if (widget.Widget.compare(QLatin1String("BarCode"), Qt::CaseInsensitive) != 0)
    return nullptr;
  TBarCodeParams1D params;
  // The EAN-13 defaults fill every parameter first; the widget's own fields then override the
  // data, colours, area, label and frame.
  InitBarcodeParams(params, btEAN13);
  params.RawData = widget.Data;
  params.ForeColor = WidgetColor(style.FG);
  params.BackColor = WidgetColor(style.BG);
  params.LocRect = {0, 0, widget.Width, widget.Height};
  // When the family is missing, the label font stays at its default.
  if (FontFamilyExists(style.Family))
    params.LabelFont = MakeFont(style.Family, style.Size, TFontUnit::Pixel, style.Style);
  params.IncludeLabel = widget.Labeled;
  params.FrameWidth = widget.FrameSize;
  try {
    // An Ecc text that is rejected here ends the rendering with null, like a barcode error.
    if (!widget.Ecc.isEmpty())
      params.ErrorCorrection = RequireQRErrorCorrection(widget.Ecc);
    const IGPImage image = GenerateBarcodeByName(params, widget.Encode);
    return image ? image->Clone() : nullptr;
  } catch (const EBarcodeError &) {
    return nullptr;
  } catch (const EConvertError &) {
    return nullptr;
  }
}

} // namespace tessella
