// Code 11 (USD-8).
#include "barcode/barcode_test_support.h"

namespace tessella {
namespace {

const testsupport::TEncodeCase kCode11Cases[] = {
    // C = 35 mod 11 = 2, K over 123452 = 52 mod 11 = 8.
    {1, btCODE11, "123-45", "12345",
     "1011001" "0" "1101011" "0" "1001011" "0" "1100101" "0" "1011011" "0" "1101101" "0"
     "1001011" "0" "1101001" "0" "1011001", nullptr, "dash removed, C 2, K 8"},
    // C = 3 + 18 = 21 mod 11 = 10 and K = 10 + 6 + 27 = 43 mod 11 = 10: both written as "-".
    {2, btUSD8, "93", nullptr,
     "1011001" "0" "110101" "0" "1100101" "0" "101101" "0" "101101" "0" "1011001", nullptr, "checks of 10"},
    {3, btCODE11, "12a", nullptr, nullptr, "EC11-1: Numeric data and '-' Only.", "letter"},
    {4, btCODE11, "-", nullptr, nullptr, "EC11-1: Numeric data and '-' Only.", "nothing left"},
};

TEST(Code11, EncodesTheTableOfCases) { testsupport::CheckEncodeCases(kCode11Cases); }

} // namespace
} // namespace tessella
