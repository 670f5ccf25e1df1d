#pragma once
// The front of the barcode subsystem: from a request to a bitmap, through the encoder of the
// requested symbology.
#include "barcode/barcode_types.h"

#include <optional>

namespace tessella {

// The barcode bitmap of the request, or no image (nullptr) for btUNSPECIFIED and values
// outside the enumeration. Works on its own copy of the request; encoder and renderer
// errors (EBarcodeError, EConvertError) leave it unchanged.
IGPImage GenerateBarcode(TBarCodeParams1D params);

// Looks "bt" + name up case-insensitively, stores the symbology (kBarcodeTypeUnknown when no
// name matches) and generates it.
IGPImage GenerateBarcodeByName(TBarCodeParams1D &params, const QString &name);

// Runs the linear encoder of the request's symbology: completes RawData and fills EncodedValue
// and the country. False (and nothing changed) for symbologies without a bar pattern.
bool EncodeBarcode(TBarCodeParams1D &params);

// "btEAN13" for btEAN13; empty for a value outside the enumeration.
QString BarcodeTypeName(TBarcodeType1D type);

// The symbology whose name is "bt" + name, compared without regard to case.
std::optional<TBarcodeType1D> BarcodeTypeFromName(const QString &name);

} // namespace tessella
