// FIM.
#include "barcode/barcode_test_support.h"

namespace tessella {
namespace {

// Input is trimmed and upper-cased, and RawData records the letter with its code in brackets.
// Anything other than one letter from A to D, empty input included, raises EFIM-1.
const testsupport::TEncodeCase kFimCases[] = {
    {1, btFIM, " c ", "C(110101011)", "10100010001000101", nullptr, "trimmed and upper-cased"},
    {2, btFIM, "A", "A(110010011)", "10100000100000101", nullptr, "A"},
    {3, btFIM, "AB", nullptr, nullptr, "EFIM-1: Could not determine encoding type. (Only pass in A, B, C, or D)", "two letters"},
    {4, btFIM, "", nullptr, nullptr, "EFIM-1: Could not determine encoding type. (Only pass in A, B, C, or D)", "empty"},
    {5, btFIM, "E", nullptr, nullptr, "EFIM-1: Could not determine encoding type. (Only pass in A, B, C, or D)", "E"},
};

// Runs every row through the shared encode-and-compare helper.
TEST(Fim, EncodesTheTableOfCases) { testsupport::CheckEncodeCases(kFimCases); }

} // namespace
} // namespace tessella
