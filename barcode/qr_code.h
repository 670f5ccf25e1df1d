#pragma once
// QR codes: the text as UTF-8 in the smallest version that holds it at the request's
// error-correction level (the encoding is libqrencode's), drawn with square modules inside the
// frame like a DataMatrix symbol.
#include "barcode/barcode_types.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessella {

// The module matrix of a symbol: Size x Size, row after row, 1 dark and 0 light.
struct TQRCodeSymbol {
  int Version = 0; // 1 to 40
  int Size = 0;
  std::vector<uint8_t> Modules;
  bool Dark(int r, int c) const { return Modules[size_t(r) * Size + c] != 0; }
};

// Text that is not plain ASCII carries the UTF-8 designator, so that readers need not guess.
// Raises EBarcodeError (EQRCODE-1) when the data exceed the largest version at the level, and
// (EQRCODE-2) for empty data.
TQRCodeSymbol EncodeQRCodeSymbol(const QString &text, TQRErrorCorrection level);

// "L", "M", "Q" or "H", in any case.
std::optional<TQRErrorCorrection> QRErrorCorrectionFromName(const QString &name);
QString QRErrorCorrectionName(TQRErrorCorrection level);
// The same; any other name raises EBarcodeError (EQRCODE-3).
TQRErrorCorrection RequireQRErrorCorrection(const QString &name);

// The drawn symbol of the request's RawData at its ErrorCorrection level; a rectangle with less
// than a pixel a module raises EBarcodeError (EQRCODE-4).
IGPImage GenerateQRCode(const TBarCodeParams1D &params);

} // namespace tessella
