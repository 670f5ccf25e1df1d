#pragma once
// The barcode request: the symbologies, the label and alignment choices, and the parameter
// record every encoder fills in and the renderer reads.
#include "core/raster/drawing.h"
#include "core/raster/gp_image.h"

#include <QFont>
#include <QString>
#include <cstdint>
#include <optional>

namespace tessella {

// The symbologies, in their stored order; a name is the value's name without "bt".
enum TBarcodeType1D : uint8_t {
  btUNSPECIFIED,
  btUPCA,
  btUPCE,
  btUPC_SUPPLEMENTAL_2DIGIT,
  btUPC_SUPPLEMENTAL_5DIGIT,
  btEAN13,
  btEAN8,
  btInterleaved2of5,
  btStandard2of5,
  btIndustrial2of5,
  btCODE39,
  btCODE39Extended,
  btCodabar,
  btPostNet,
  btBOOKLAND,
  btISBN,
  btJAN13,
  btMSI_Mod10,
  btMSI_2Mod10,
  btMSI_Mod11,
  btMSI_Mod11_Mod10,
  btModified_Plessey,
  btCODE11,
  btUSD8,
  btUCC12,
  btUCC13,
  btLOGMARS,
  btCODE128,
  btCODE128A,
  btCODE128B,
  btCODE128C,
  btITF14,
  btCODE93,
  btTELEPEN,
  btFIM,
  btDataMatrix,
  btQRCode,
};
constexpr int kBarcodeTypeCount = btQRCode + 1;
// What a name that matches no symbology leaves in EncodedType.
constexpr TBarcodeType1D kBarcodeTypeUnknown = TBarcodeType1D(0xFF);

enum class TLabelPositions : uint8_t {
  TOPLEFT,
  TOPCENTER,
  TOPRIGHT,
  BOTTOMLEFT,
  BOTTOMCENTER,
  BOTTOMRIGHT,
  LEFTCENTER,
  RIGHTCENTER,
};

enum class TAlignmentPositions : uint8_t { CENTER, LEFT, RIGHT };

// How much of a QR code may be lost and still read: about 7, 15, 25 or 30 %.
enum class TQRErrorCorrection : uint8_t { L, M, Q, H };

// A rectangle of whole pixels.
struct TGPRect {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
};

// The image format a request carries (not applied to the bitmap).
enum class TBarcodeImageFormat { Jpeg, Png, Bmp };

struct TBarCodeParams1D {
  QString RawData;      // the data; encoders may complete it, and the label shows it
  QString EncodedValue; // bar pattern, one "1" (bar) or "0" (space) per module
  double EncodedTime = 0;
  TBarcodeType1D EncodedType = btUNSPECIFIED;
  bool IncludeLabel = false;
  TGPColor ForeColor = 0xFF000000;
  TGPColor BackColor = 0xFFFFFFFF;
  QString CountryAssigningManufacturingCode;
  TGPRect LocRect;
  TLabelPositions LabelPosition = TLabelPositions::BOTTOMCENTER;
  std::optional<QFont> LabelFont; // empty when no font could be made
  TBarcodeImageFormat ImageFormat = TBarcodeImageFormat::Jpeg;
  TAlignmentPositions Alignment = TAlignmentPositions::CENTER;
  int32_t FrameWidth = 0;
  TQRErrorCorrection ErrorCorrection = TQRErrorCorrection::M; // QR codes only
};

// Sets every field to its default for the symbology: 300 x 150 at (0, 0), frame 5, black on
// white, label off at the bottom centre, centred bars, country "N/A".
void InitBarcodeParams(TBarCodeParams1D &params, TBarcodeType1D type);

// The label font's family, and the installed family used in its place when it is missing.
inline constexpr const char *kLabelFontFamily = "Microsoft Sans Serif";
inline constexpr const char *kLabelFallbackFamily = "DejaVu Sans";
constexpr double kLabelFontPoints = 10;

} // namespace tessella
