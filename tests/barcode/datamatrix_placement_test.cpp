// Module placement and the finder and clock patterns.
#include "barcode/datamatrix.h"

#include <gtest/gtest.h>

namespace tessella {
namespace {

int DarkCount(const std::vector<uint8_t> &modules) { return int(std::count(modules.begin(), modules.end(), 1)); }

// Every bit of every codeword lands on exactly one module: with one codeword all dark, eight
// modules are dark (plus the fixed corner pair when the mapping leaves it unfilled).
TEST(DataMatrixPlacement, PlacesEveryBitOnce) {
  for (int index = 1; index <= kDataMatrixSizeCount; ++index) {
    const TDataMatrixSize &size = DataMatrixSize(index);
    SCOPED_TRACE(testing::Message() << size.SymbolRows << "x" << size.SymbolCols);
    const int rows = size.MappingRows(), cols = size.MappingCols();
    const int total = size.DataCodewords + size.EccCodewords;
    const int fixed = DarkCount(DataMatrixPlacement(std::vector<uint8_t>(total, 0), rows, cols));
    EXPECT_TRUE(fixed == 0 || fixed == 2);
    EXPECT_EQ(DarkCount(DataMatrixPlacement(std::vector<uint8_t>(total, 0xFF), rows, cols)),
              rows * cols - (rows * cols - total * 8 - fixed));
    for (int k : {0, total / 2, total - 1}) {
      std::vector<uint8_t> cw(total, 0);
      cw[k] = 0xFF;
      EXPECT_EQ(DarkCount(DataMatrixPlacement(cw, rows, cols)), 8 + fixed);
    }
  }
}

TEST(DataMatrixPlacement, FramesEachRegion) {
  const TDataMatrixSize &size = DataMatrixSize(10); // 32 x 32, four regions of 14 x 14
  const TDataMatrixSymbol s = DataMatrixFramedSymbol(
      std::vector<uint8_t>(size.MappingRows() * size.MappingCols(), 0), size);
  for (int block = 0; block < 2; ++block) {
    const int top = block * 16, left = block * 16;
    for (int i = 0; i < 16; ++i) {
      EXPECT_TRUE(s.Dark(top + i, left)) << "left column";
      EXPECT_TRUE(s.Dark(top + 15, left + i)) << "bottom row";
      EXPECT_EQ(s.Dark(top, left + i), i % 2 == 0) << "top row";
      if (i < 15) {
        EXPECT_EQ(s.Dark(top + i, left + 15), i % 2 == 1) << "right column";
      }
    }
    EXPECT_FALSE(s.Dark(top + 5, left + 5)) << "data area";
  }
}

} // namespace
} // namespace tessella
