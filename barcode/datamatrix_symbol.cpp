// A whole ECC 200 symbol: encodation, size, padding, check codewords, placement, patterns.
#include "barcode/barcode_error.h"
#include "barcode/datamatrix.h"

namespace tessella {

TDataMatrixSymbol EncodeDataMatrixSymbol(const QByteArray &bytes, int sizeIndex,
                                         TDataMatrixShape shape) {
  std::vector<uint8_t> codewords = DataMatrixEncodation(bytes);
  // A nonzero sizeIndex is taken as given and only checked against its capacity next; zero lets
  // the shape choose the smallest size.
  const int index = sizeIndex > 0 ? sizeIndex : DataMatrixSizeFor(int(codewords.size()), shape);
  const TDataMatrixSize &size = DataMatrixSize(index);
  if (codewords.size() > size_t(size.DataCodewords))
    throw EBarcodeError(QString(), Tr("数据超出二维码容量！"));
  DataMatrixPad(codewords, size.DataCodewords);
  // The padded data is copied before the check codewords are appended, since
  // DataMatrixAddErrorCorrection grows the same vector.
  const std::vector<uint8_t> data = codewords;
  DataMatrixAddErrorCorrection(codewords, size);
  TDataMatrixSymbol symbol = DataMatrixFramedSymbol(
      DataMatrixPlacement(codewords, size.MappingRows(), size.MappingCols()), size);
  symbol.DataCodewords = data;
  return symbol;
}

} // namespace tessella
