// BarCode: a barcode of the chosen symbology stamped into a rectangle of a copy of the picture.
#include "processing/widgets/widget_items.h"

#include "barcode/barcode_renderer.h"
#include "barcode/barcode_request.h"

namespace tessella {

namespace {

constexpr TParamKey bpData{TrNoop("Data")}, bpType{TrNoop("Type")}, bpX{TrNoop("X")},
    bpY{TrNoop("Y")}, bpWidth{TrNoop("Width")}, bpHeight{TrNoop("Height")},
    bpColor{TrNoop("Color")}, bpCanvasColor{TrNoop("CanvasColor")}, bpHasLabel{TrNoop("HasLable")},
    bpFrameWidth{TrNoop("FrameWidth")};

// No colour draws as transparent white; any other colour is opaque.
TGPColor BarcodeColor(TColor color) { return color == kColorNone ? 0x00FFFFFFu : ColorToGP(color); }

} // namespace

// mid(2) drops the first two characters of each symbology name, so "btEAN13" is listed as "EAN13".
// The order follows the type values from 0 to kBarcodeTypeCount - 1.
QStringList BarcodeTypePickList() {
  QStringList names;
  for (int type = 0; type < kBarcodeTypeCount; ++type)
    names << BarcodeTypeName(TBarcodeType1D(type)).mid(2);
  return names;
}

TImageProcessWidgetBarCode1D::TImageProcessWidgetBarCode1D(QObject *AOwner)
    : TImageProcessWidgetBase(AOwner) {
  const QString ean13 = QStringLiteral("EAN13");
  // Integers declare a default followed by their bounds: position 0..2048, size 50..2048, frame
  // 0..500. Typed values are clamped to these bounds when they are validated and applied.
  DeclareItem(kName, {WithTypeName(TextParam(bpData, QString()), "string"),
                      {bpType, pkText, QStringLiteral("String"), ean13, ean13, ean13,
                       BarcodeTypePickList()},
                      WithTypeName(IntParam(bpX, 0, 0, 2048), "Integer"),
                      WithTypeName(IntParam(bpY, 0, 0, 2048), "Integer"),
                      WithTypeName(IntParam(bpWidth, 300, 50, 2048), "Integer"),
                      WithTypeName(IntParam(bpHeight, 150, 50, 2048), "Integer"),
                      ColorParam(bpColor, RGBToColor(0, 0, 0)),
                      ColorParam(bpCanvasColor, RGBToColor(255, 255, 255)),
                      WithTypeName(BoolParam(bpHasLabel, false), "Boolean"),
                      WithTypeName(IntParam(bpFrameWidth, 5, 0, 500), "Integer")});
}

// The base Execute runs first, then every parameter is copied into the renderer's request. Both
// colours go through BarcodeColor, so kColorNone draws as transparent white.
void TImageProcessWidgetBarCode1D::Execute() {
  TImageProcessWidgetBase::Execute();
  TBarCodeParams1D params;
  // A type name that matches no symbology falls back to kBarcodeTypeUnknown instead of failing.
  InitBarcodeParams(params, BarcodeTypeFromName(ParamText(bpType)).value_or(kBarcodeTypeUnknown));
  params.RawData = ExpandedMacros(ParamText(bpData)); // "<name/>", "<000/>" as in a widget's data
  params.LocRect = {ParamInt(bpX), ParamInt(bpY), ParamInt(bpWidth), ParamInt(bpHeight)};
  params.ForeColor = BarcodeColor(ParamColor(bpColor));
  params.BackColor = BarcodeColor(ParamColor(bpCanvasColor));
  params.IncludeLabel = ParamBool(bpHasLabel);
  params.FrameWidth = ParamInt(bpFrameWidth);
  FDest = DrawBarcodeOn(FSource, params);
  // Property items are copied only onto a new image. When DrawBarcodeOn hands back the source
  // itself, its items are already there.
  if (FDest && FDest != FSource)
    CopyPropertyItems(*FDest);
}

} // namespace tessella
