// Reed-Solomon check codewords of ECC 200 (ISO/IEC 16022, 5.7): GF(256) with the primitive
// polynomial x^8 + x^5 + x^3 + x^2 + 1 (301), generator roots 2^1 to 2^e, interleaved blocks.
// Block b takes every B-th data codeword from b on, so where B does not divide the data (only
// 144 x 144: 1558 over 10) the first blocks hold one more; check codeword j of block b follows
// the data at b + j * B, for every size alike.
#include "barcode/datamatrix.h"

#include <array>

namespace tessella {

namespace {

constexpr int kPrimitivePolynomial = 301;

struct TGaloisField {
  std::array<uint8_t, 256> Exp{};
  std::array<int, 256> Log{};
  TGaloisField() {
    int v = 1;
    for (int i = 0; i < 255; ++i) {
      Exp[i] = uint8_t(v);
      Log[v] = i;
      v <<= 1;
      if (v >= 256)
        v ^= kPrimitivePolynomial;
    }
    Exp[255] = Exp[0];
  }
  uint8_t Mul(uint8_t a, uint8_t b) const {
    return a && b ? Exp[(Log[a] + Log[b]) % 255] : 0;
  }
};

const TGaloisField &GaloisField256() {
  static const TGaloisField field;
  return field;
}

// Coefficients of the product of (x + 2^i), i = 1..e, highest power first.
std::vector<uint8_t> Generator(int e) {
  const TGaloisField &gf = GaloisField256();
  std::vector<uint8_t> g{1};
  for (int i = 1; i <= e; ++i) {
    const uint8_t root = gf.Exp[i];
    g.push_back(0);
    for (size_t k = g.size() - 1; k > 0; --k)
      g[k] ^= gf.Mul(root, g[k - 1]);
  }
  return g;
}

} // namespace

std::vector<uint8_t> DataMatrixReedSolomon(const std::vector<uint8_t> &data, int e) {
  const TGaloisField &gf = GaloisField256();
  const std::vector<uint8_t> g = Generator(e);
  std::vector<uint8_t> remainder(size_t(e), 0);
  for (uint8_t d : data) {
    const uint8_t m = d ^ remainder[0];
    remainder.erase(remainder.begin());
    remainder.push_back(0);
    for (int k = 0; k < e; ++k)
      remainder[k] ^= gf.Mul(m, g[k + 1]);
  }
  return remainder;
}

void DataMatrixAddErrorCorrection(std::vector<uint8_t> &codewords, const TDataMatrixSize &size) {
  const int blocks = size.Blocks;
  const int dataTotal = size.DataCodewords;
  const int e = size.EccPerBlock();
  codewords.resize(size_t(dataTotal + size.EccCodewords));
  for (int b = 0; b < blocks; ++b) {
    std::vector<uint8_t> block;
    for (int i = b; i < dataTotal; i += blocks)
      block.push_back(codewords[i]);
    const std::vector<uint8_t> check = DataMatrixReedSolomon(block, e);
    for (int j = 0; j < e; ++j)
      codewords[size_t(dataTotal + b + j * blocks)] = check[j];
  }
}

} // namespace tessella
