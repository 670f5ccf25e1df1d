/*
 * Maps each barcode type to how it is produced, through one table indexed by the TBarcodeType1D
 * value. A type with a linear encoder first gets its bar pattern written into the params, and
 * RenderBars then draws that pattern. DataMatrix and QR rows have generators that make the image
 * themselves, and btUNSPECIFIED has neither. The same table gives each type's name, spelled as its
 * enumerator, for lookups in both directions.
 */
#include "barcode/barcode_request.h"

#include "barcode/barcode_renderer.h"
#include "barcode/datamatrix.h"
#include "barcode/linear_encoders.h"
#include "barcode/qr_code.h"

#include <array>

namespace tessella {

namespace {

using TLinearEncoder = void (*)(TBarCodeParams1D &);
using TBarcodeGenerator = IGPImage (*)(const TBarCodeParams1D &);

// One row per symbology, in enumeration order: a linear encoder (whose pattern RenderBars
// draws), or a generator of its own, or neither (no image).
struct TDispatchRow {
  // Must equal the row's index, which the compile-time checks below enforce.
  TBarcodeType1D Type;
  // This is the full enumerator name with its "bt" prefix, which BarcodeTypeFromName adds to the
  // name it is given.
  const char *Name;
  // Several types share one encoder, such as the four Code 128 rows and the five MSI/Plessey rows.
  TLinearEncoder Encode;
  // Consulted only when Encode is null, because GenerateBarcode tries Encode first.
  TBarcodeGenerator Generate;
};

// A new symbology needs a row at its enumeration position; otherwise the size or order check stops
// the build.
constexpr std::array kDispatch{
    TDispatchRow{btUNSPECIFIED, "btUNSPECIFIED", nullptr, nullptr},
    TDispatchRow{btUPCA, "btUPCA", EncodeUPCA, nullptr},
    TDispatchRow{btUPCE, "btUPCE", EncodeUPCE, nullptr},
    TDispatchRow{btUPC_SUPPLEMENTAL_2DIGIT, "btUPC_SUPPLEMENTAL_2DIGIT", EncodeSupplement2, nullptr},
    TDispatchRow{btUPC_SUPPLEMENTAL_5DIGIT, "btUPC_SUPPLEMENTAL_5DIGIT", EncodeSupplement5, nullptr},
    TDispatchRow{btEAN13, "btEAN13", EncodeEAN13, nullptr},
    TDispatchRow{btEAN8, "btEAN8", EncodeEAN8, nullptr},
    TDispatchRow{btInterleaved2of5, "btInterleaved2of5", EncodeInterleaved2of5, nullptr},
    TDispatchRow{btStandard2of5, "btStandard2of5", EncodeStandard2of5, nullptr},
    TDispatchRow{btIndustrial2of5, "btIndustrial2of5", EncodeStandard2of5, nullptr},
    TDispatchRow{btCODE39, "btCODE39", EncodeCode39, nullptr},
    TDispatchRow{btCODE39Extended, "btCODE39Extended", EncodeCode39, nullptr},
    TDispatchRow{btCodabar, "btCodabar", EncodeCodabar, nullptr},
    TDispatchRow{btPostNet, "btPostNet", EncodePostNet, nullptr},
    TDispatchRow{btBOOKLAND, "btBOOKLAND", EncodeBookland, nullptr},
    TDispatchRow{btISBN, "btISBN", EncodeBookland, nullptr},
    TDispatchRow{btJAN13, "btJAN13", EncodeJAN13, nullptr},
    TDispatchRow{btMSI_Mod10, "btMSI_Mod10", EncodeMSIPlessey, nullptr},
    TDispatchRow{btMSI_2Mod10, "btMSI_2Mod10", EncodeMSIPlessey, nullptr},
    TDispatchRow{btMSI_Mod11, "btMSI_Mod11", EncodeMSIPlessey, nullptr},
    TDispatchRow{btMSI_Mod11_Mod10, "btMSI_Mod11_Mod10", EncodeMSIPlessey, nullptr},
    TDispatchRow{btModified_Plessey, "btModified_Plessey", EncodeMSIPlessey, nullptr},
    TDispatchRow{btCODE11, "btCODE11", EncodeCode11, nullptr},
    TDispatchRow{btUSD8, "btUSD8", EncodeCode11, nullptr},
    TDispatchRow{btUCC12, "btUCC12", EncodeUPCA, nullptr},
    TDispatchRow{btUCC13, "btUCC13", EncodeEAN13, nullptr},
    TDispatchRow{btLOGMARS, "btLOGMARS", EncodeCode39, nullptr},
    TDispatchRow{btCODE128, "btCODE128", EncodeCode128, nullptr},
    TDispatchRow{btCODE128A, "btCODE128A", EncodeCode128, nullptr},
    TDispatchRow{btCODE128B, "btCODE128B", EncodeCode128, nullptr},
    TDispatchRow{btCODE128C, "btCODE128C", EncodeCode128, nullptr},
    TDispatchRow{btITF14, "btITF14", EncodeITF14, nullptr},
    TDispatchRow{btCODE93, "btCODE93", EncodeCode93, nullptr},
    TDispatchRow{btTELEPEN, "btTELEPEN", EncodeTelepen, nullptr},
    TDispatchRow{btFIM, "btFIM", EncodeFIM, nullptr},
    TDispatchRow{btDataMatrix, "btDataMatrix", nullptr, GenerateDataMatrix},
    TDispatchRow{btQRCode, "btQRCode", nullptr, GenerateQRCode},
};
static_assert(kDispatch.size() == kBarcodeTypeCount, "one dispatch row per symbology");

constexpr bool RowsInEnumerationOrder() {
  for (size_t i = 0; i < kDispatch.size(); ++i)
    if (kDispatch[i].Type != i)
      return false;
  return true;
}
static_assert(RowsInEnumerationOrder(), "dispatch rows are indexed by TBarcodeType1D");

const TDispatchRow *RowOf(TBarcodeType1D type) {
  // Any value at or past the table's size yields nullptr, which every caller below checks.
  return type < kDispatch.size() ? &kDispatch[type] : nullptr;
}

} // namespace

// Only fills in the pattern and reports whether a linear encoder exists; DataMatrix, QR and
// btUNSPECIFIED return false and leave params as they were.
bool EncodeBarcode(TBarCodeParams1D &params) {
  const TDispatchRow *row = RowOf(params.EncodedType);
  if (!row || !row->Encode)
    return false;
  row->Encode(params);
  return true;
}

// The params are taken by value, so the encoder writes its pattern into this copy and the caller's
// params stay as they were.
IGPImage GenerateBarcode(TBarCodeParams1D params) {
  const TDispatchRow *row = RowOf(params.EncodedType);
  if (row && row->Encode) {
    row->Encode(params);
    // Errors from RenderBars, such as an empty pattern or modules narrower than a pixel, propagate
    // to the caller.
    return RenderBars(params);
  }
  if (row && row->Generate)
    return row->Generate(params);
  // Types with neither function, and values outside the table, give no image.
  return nullptr;
}

IGPImage GenerateBarcodeByName(TBarCodeParams1D &params, const QString &name) {
  // The type is written into the caller's params and stays there after the call; a name matching
  // no row sets kBarcodeTypeUnknown.
  params.EncodedType = BarcodeTypeFromName(name).value_or(kBarcodeTypeUnknown);
  return GenerateBarcode(params);
}

QString BarcodeTypeName(TBarcodeType1D type) {
  const TDispatchRow *row = RowOf(type);
  // A type outside the table gives an empty string.
  return row ? QString::fromLatin1(row->Name) : QString();
}

std::optional<TBarcodeType1D> BarcodeTypeFromName(const QString &name) {
  // Names come without the prefix and compare case-insensitively, so "qrcode" becomes "btqrcode"
  // and matches btQRCode, while "btQRCode" becomes "btbtQRCode" and matches nothing.
  const QString wanted = QStringLiteral("bt") + name;
  for (const TDispatchRow &row : kDispatch)
    if (wanted.compare(QLatin1String(row.Name), Qt::CaseInsensitive) == 0)
      return row.Type;
  return std::nullopt;
}

} // namespace tessella
