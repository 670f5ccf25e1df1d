#include "barcode/barcode_types.h"

#include "core/base/errors.h"

namespace tessella {

// The label font, or the installed stand-in when its family is missing; empty when neither
// exists.
static std::optional<QFont> MakeLabelFont() {
  for (const char *family : {kLabelFontFamily, kLabelFallbackFamily}) {
    try {
      return MakeFont(QString::fromLatin1(family), kLabelFontPoints, TFontUnit::Point,
                      1u << fsBold);
    } catch (const EGPError &) {
    }
  }
  return std::nullopt;
}

void InitBarcodeParams(TBarCodeParams1D &params, TBarcodeType1D type) {
  params = TBarCodeParams1D{};
  params.EncodedType = type;
  params.CountryAssigningManufacturingCode = QStringLiteral("N/A");
  params.LocRect = TGPRect{0, 0, 300, 150};
  params.LabelFont = MakeLabelFont();
  params.FrameWidth = 5;
}

} // namespace tessella
