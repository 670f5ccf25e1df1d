// ECC 200 module placement (ISO/IEC 16022, annex F): codeword bits walked diagonally in the
// "utah" shape with four corner shapes, then each data region framed by its finder (solid left
// and bottom edges) and clock (alternating top and right edges) patterns.
#include "barcode/datamatrix.h"

#include <array>

namespace tessella {

namespace {

// Cell contents during placement: 0 unfilled, 1 fixed dark, else 10 * codeword + bit.
constexpr int kUnfilled = 0, kFixedDark = 1;

class TPlacement {
public:
  TPlacement(int rows, int cols) : FRows(rows), FCols(cols), FCells(size_t(rows) * cols, kUnfilled) {}

  std::vector<int> Run() {
    int pos = 1, row = 4, col = 0;
    do {
      if (row == FRows && col == 0)
        Corner1(pos++);
      if (row == FRows - 2 && col == 0 && FCols % 4 != 0)
        Corner2(pos++);
      if (row == FRows - 2 && col == 0 && FCols % 8 == 4)
        Corner3(pos++);
      if (row == FRows + 4 && col == 2 && FCols % 8 == 0)
        Corner4(pos++);
      // Up and to the right.
      do {
        if (row < FRows && col >= 0 && Cell(row, col) == kUnfilled)
          Utah(row, col, pos++);
        row -= 2;
        col += 2;
      } while (row >= 0 && col < FCols);
      row += 1;
      col += 3;
      // Down and to the left.
      do {
        if (row >= 0 && col < FCols && Cell(row, col) == kUnfilled)
          Utah(row, col, pos++);
        row += 2;
        col -= 2;
      } while (row < FRows && col >= 0);
      row += 3;
      col += 1;
    } while (row < FRows || col < FCols);
    // An unfilled bottom-right corner gets its fixed pattern.
    if (Cell(FRows - 1, FCols - 1) == kUnfilled) {
      Cell(FRows - 1, FCols - 1) = kFixedDark;
      Cell(FRows - 2, FCols - 2) = kFixedDark;
    }
    return FCells;
  }

private:
  int &Cell(int r, int c) { return FCells[size_t(r) * FCols + c]; }

  void Module(int row, int col, int pos, int bit) {
    if (row < 0) {
      row += FRows;
      col += 4 - ((FRows + 4) % 8);
    }
    if (col < 0) {
      col += FCols;
      row += 4 - ((FCols + 4) % 8);
    }
    Cell(row, col) = 10 * pos + bit;
  }

  void Utah(int row, int col, int pos) {
    Module(row - 2, col - 2, pos, 1);
    Module(row - 2, col - 1, pos, 2);
    Module(row - 1, col - 2, pos, 3);
    Module(row - 1, col - 1, pos, 4);
    Module(row - 1, col, pos, 5);
    Module(row, col - 2, pos, 6);
    Module(row, col - 1, pos, 7);
    Module(row, col, pos, 8);
  }

  // A corner shape: eight modules, each a row and column counted from the start (false) or
  // from the end (true) of the matrix.
  struct TCornerModule {
    bool RowFromEnd;
    int Row;
    bool ColFromEnd;
    int Col;
  };
  using TCorner = std::array<TCornerModule, 8>;

  void Corner(const TCorner &shape, int pos) {
    for (int bit = 1; bit <= 8; ++bit) {
      const TCornerModule &m = shape[bit - 1];
      Module(m.RowFromEnd ? FRows - m.Row : m.Row, m.ColFromEnd ? FCols - m.Col : m.Col, pos, bit);
    }
  }

  void Corner1(int pos) {
    static constexpr TCorner kShape{{{true, 1, false, 0}, {true, 1, false, 1}, {true, 1, false, 2},
                                     {false, 0, true, 2}, {false, 0, true, 1}, {false, 1, true, 1},
                                     {false, 2, true, 1}, {false, 3, true, 1}}};
    Corner(kShape, pos);
  }

  void Corner2(int pos) {
    static constexpr TCorner kShape{{{true, 3, false, 0}, {true, 2, false, 0}, {true, 1, false, 0},
                                     {false, 0, true, 4}, {false, 0, true, 3}, {false, 0, true, 2},
                                     {false, 0, true, 1}, {false, 1, true, 1}}};
    Corner(kShape, pos);
  }

  void Corner3(int pos) {
    static constexpr TCorner kShape{{{true, 3, false, 0}, {true, 2, false, 0}, {true, 1, false, 0},
                                     {false, 0, true, 2}, {false, 0, true, 1}, {false, 1, true, 1},
                                     {false, 2, true, 1}, {false, 3, true, 1}}};
    Corner(kShape, pos);
  }

  void Corner4(int pos) {
    static constexpr TCorner kShape{{{true, 1, false, 0}, {true, 1, true, 1}, {false, 0, true, 3},
                                     {false, 0, true, 2}, {false, 0, true, 1}, {false, 1, true, 3},
                                     {false, 1, true, 2}, {false, 1, true, 1}}};
    Corner(kShape, pos);
  }

  int FRows, FCols;
  std::vector<int> FCells;
};

} // namespace

std::vector<uint8_t> DataMatrixPlacement(const std::vector<uint8_t> &codewords, int rows,
                                         int cols) {
  const std::vector<int> cells = TPlacement(rows, cols).Run();
  std::vector<uint8_t> modules(cells.size());
  for (size_t i = 0; i < cells.size(); ++i) {
    const int cell = cells[i];
    if (cell == kFixedDark) {
      modules[i] = 1;
    } else if (cell != kUnfilled) {
      const int codeword = cell / 10 - 1, bit = cell % 10; // bit 1 is the most significant
      modules[i] = size_t(codeword) < codewords.size() ? (codewords[codeword] >> (8 - bit)) & 1 : 0;
    }
  }
  return modules;
}

TDataMatrixSymbol DataMatrixFramedSymbol(const std::vector<uint8_t> &mapping,
                                         const TDataMatrixSize &size) {
  TDataMatrixSymbol symbol;
  symbol.Rows = size.SymbolRows;
  symbol.Cols = size.SymbolCols;
  symbol.Modules.assign(size_t(symbol.Rows) * symbol.Cols, 0);
  const int mapCols = size.MappingCols();
  const int blockRows = size.RegionRows + 2, blockCols = size.RegionCols + 2;
  for (int r = 0; r < symbol.Rows; ++r) {
    for (int c = 0; c < symbol.Cols; ++c) {
      const int rr = r % blockRows, cc = c % blockCols; // place within the framed region
      uint8_t dark;
      if (cc == 0 || rr == blockRows - 1)
        dark = 1; // finder: left column and bottom row
      else if (rr == 0)
        dark = cc % 2 == 0; // clock: top row, dark at the left
      else if (cc == blockCols - 1)
        dark = rr % 2 == 1; // clock: right column, light at the top
      else
        dark = mapping[size_t((r / blockRows) * size.RegionRows + rr - 1) * mapCols +
                       (c / blockCols) * size.RegionCols + cc - 1];
      symbol.Modules[size_t(r) * symbol.Cols + c] = dark;
    }
  }
  return symbol;
}

} // namespace tessella
