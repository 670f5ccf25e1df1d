#pragma once
// DataMatrix ECC 200 (ISO/IEC 16022): text to bytes, bytes to data codewords (ASCII and
// Base256 encodation), symbol size, Reed-Solomon check codewords, module placement, and the
// drawn symbol.
#include "barcode/barcode_types.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace tessella {

// One row of the ECC 200 symbol table.
struct TDataMatrixSize {
  int SymbolRows, SymbolCols;
  int RegionRows, RegionCols;     // data region size
  int RegionsVert, RegionsHoriz;  // data regions down and across
  int DataCodewords, EccCodewords;
  int Blocks;
  constexpr int MappingRows() const { return RegionRows * RegionsVert; }
  constexpr int MappingCols() const { return RegionCols * RegionsHoriz; }
  constexpr int EccPerBlock() const { return EccCodewords / Blocks; }
};

// Rows 1-24 are the square sizes, 25-30 the rectangular ones.
constexpr int kDataMatrixSquareSizes = 24;
constexpr int kDataMatrixSizeCount = 30;
const TDataMatrixSize &DataMatrixSize(int index); // index 1..30

// The largest symbol's data capacity and the longest Base256 field.
constexpr int kDataMatrixMaxCodewords = 1558;
constexpr int kDataMatrixMaxBase256Field = 1555;

enum class TDataMatrixShape { Square, Rectangle };

// Each UTF-16 unit below 256 is one byte; any other is two bytes, high byte first.
QByteArray DataMatrixByteText(const QString &text);

// The data codewords of the bytes, before padding. Raises EBarcodeError (no code) when they
// exceed the largest symbol or a Base256 field grows beyond its limit.
std::vector<uint8_t> DataMatrixEncodation(const QByteArray &bytes);

// Which encodation the look-ahead test recommends from position p in the current mode.
enum class TDataMatrixMode { Ascii, C40, Text, X12, Edifact, Base256 };
TDataMatrixMode DataMatrixLookAhead(const QByteArray &bytes, int p, TDataMatrixMode current);

// Pads codewords up to the symbol's data capacity.
void DataMatrixPad(std::vector<uint8_t> &codewords, int dataCodewords);

// The index (1-based) of the first size of the shape holding the count; raises the capacity
// error when none does.
int DataMatrixSizeFor(int codewordCount, TDataMatrixShape shape);

// Appends the interleaved Reed-Solomon check codewords of the size to its data codewords.
void DataMatrixAddErrorCorrection(std::vector<uint8_t> &codewords, const TDataMatrixSize &size);

// Reed-Solomon over GF(256) with the polynomial 301: the e check codewords of one block.
std::vector<uint8_t> DataMatrixReedSolomon(const std::vector<uint8_t> &data, int e);

// Module matrix: Rows x Cols, row after row, 1 dark and 0 light.
struct TDataMatrixSymbol {
  int Rows = 0, Cols = 0;
  std::vector<uint8_t> Modules;
  std::vector<uint8_t> DataCodewords; // after padding
  bool Dark(int r, int c) const { return Modules[size_t(r) * Cols + c] != 0; }
};

// The mapping matrix (MappingRows x MappingCols) of all codewords of the size.
std::vector<uint8_t> DataMatrixPlacement(const std::vector<uint8_t> &codewords, int rows,
                                         int cols);

// The symbol matrix: mapping matrix cut into regions framed by finder and clock patterns.
TDataMatrixSymbol DataMatrixFramedSymbol(const std::vector<uint8_t> &mapping,
                                         const TDataMatrixSize &size);

// The whole symbol of the bytes; sizeIndex 0 picks the smallest size of the shape.
TDataMatrixSymbol EncodeDataMatrixSymbol(const QByteArray &bytes, int sizeIndex = 0,
                                         TDataMatrixShape shape = TDataMatrixShape::Square);

// The drawn symbol of the request's RawData (automatic square size).
IGPImage GenerateDataMatrix(const TBarCodeParams1D &params);

} // namespace tessella
