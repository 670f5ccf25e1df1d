// Reed-Solomon check codewords of DataMatrix.
#include "barcode/datamatrix.h"

#include <gtest/gtest.h>

namespace tessella {
namespace {

// Three data codewords get five check codewords, the count the 10 x 10 symbol uses.
TEST(DataMatrixReedSolomon, MatchesThePublishedExample) {
  // "123456" in a 10 x 10 symbol: data 142 164 186, check 114 25 5 88 102.
  EXPECT_EQ(DataMatrixReedSolomon({142, 164, 186}, 5), (std::vector<uint8_t>{114, 25, 5, 88, 102}));
}

// The data codewords come back unchanged ahead of the checks. Block b takes every fourth data
// codeword from index b, and its j-th check lands at DataCodewords + b + 4j. The test rebuilds
// block 2 and compares its 36 checks.
TEST(DataMatrixReedSolomon, InterleavesBlocks) {
  const TDataMatrixSize &size = DataMatrixSize(17); // 72 x 72: 4 blocks of 92 + 36
  std::vector<uint8_t> cw(size.DataCodewords);
  for (size_t i = 0; i < cw.size(); ++i)
    cw[i] = uint8_t(i * 7 + 3);
  const std::vector<uint8_t> data = cw;
  DataMatrixAddErrorCorrection(cw, size);
  ASSERT_EQ(cw.size(), size_t(size.DataCodewords + size.EccCodewords));
  EXPECT_TRUE(std::equal(data.begin(), data.end(), cw.begin()));
  std::vector<uint8_t> block2;
  for (int i = 2; i < size.DataCodewords; i += 4)
    block2.push_back(data[i]);
  const std::vector<uint8_t> check = DataMatrixReedSolomon(block2, 36);
  for (int j = 0; j < 36; ++j)
    EXPECT_EQ(cw[size_t(size.DataCodewords + 2 + 4 * j)], check[j]);
}

} // namespace
} // namespace tessella
