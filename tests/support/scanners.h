#pragma once
// Independent decoders for the barcode tests: ZXing-cpp, zbar and libdmtx reading a drawn
// bitmap.
#include <QImage>
#include <string>

namespace testsupport {

// The bitmap flattened onto white and surrounded by a white margin (the paper around a
// printed symbol), as 8-bit grey.
QImage OnPaper(const QImage &image, int margin = 40);

// The text ZXing-cpp reads for the format (a ZXing::BarcodeFormat value); empty when none.
std::string ScanZXing(const QImage &image, int format);

// The decoded bytes (DataMatrix) ZXing-cpp reads for the format.
std::string ScanZXingBytes(const QImage &image, int format);

// The decoded bytes libdmtx reads from a DataMatrix symbol; "error" when it finds none.
std::string ScanDmtx(const QImage &image);

// The text zbar reads for the symbol type (a zbar_symbol_type_t value); empty when none.
std::string ScanZbar(const QImage &image, int symbolType);

} // namespace testsupport
