#pragma once
// The encoders behind the bar-pattern symbologies. Each validates RawData (raising through
// RaiseBarcodeError), may complete it, and writes the bar pattern into EncodedValue; the
// symbology's variant is read from EncodedType.
#include "barcode/barcode_types.h"

namespace tessella {

// EAN/UPC family.
void EncodeUPCA(TBarCodeParams1D &params);
void EncodeUPCE(TBarCodeParams1D &params);
void EncodeSupplement2(TBarCodeParams1D &params);
void EncodeSupplement5(TBarCodeParams1D &params);
void EncodeEAN13(TBarCodeParams1D &params);
void EncodeEAN8(TBarCodeParams1D &params);
void EncodeJAN13(TBarCodeParams1D &params);
void EncodeBookland(TBarCodeParams1D &params);

void EncodeCode128(TBarCodeParams1D &params); // A, B, C or automatic by EncodedType

void EncodeInterleaved2of5(TBarCodeParams1D &params);
void EncodeITF14(TBarCodeParams1D &params);
void EncodeStandard2of5(TBarCodeParams1D &params);
void EncodeCode39(TBarCodeParams1D &params); // full ASCII for btCODE39Extended
void EncodeCodabar(TBarCodeParams1D &params);
void EncodePostNet(TBarCodeParams1D &params);
void EncodeMSIPlessey(TBarCodeParams1D &params); // check digits by EncodedType
void EncodeCode11(TBarCodeParams1D &params);
void EncodeCode93(TBarCodeParams1D &params);
void EncodeTelepen(TBarCodeParams1D &params);
void EncodeFIM(TBarCodeParams1D &params);

} // namespace tessella
