// POSTNET.
#include "barcode/barcode_test_support.h"

namespace tessella {
namespace {

// The digits 1 to 9 sum to 45, so check digit 5 brings the total to 50. Each digit is five bars
// between single frame bars, and the dash is dropped from RawData. Five zeros need check 0.
const testsupport::TEncodeCase kPostnetCases[] = {
    {1, btPostNet, "12345-6789", "123456789",
     "1" "00011" "00101" "00110" "01001" "01010" "01100" "10001" "10010" "10100" "01010" "1", nullptr,
     "dash removed, check digit 5 (sum 45)"},
    {2, btPostNet, "00000", nullptr, "1" "11000" "11000" "11000" "11000" "11000" "11000" "1", nullptr, "check 0"},
    {3, btPostNet, "1234", nullptr, nullptr, "EPOSTNET-1: Invalid data length. (5, 6, 9, or 11 digits only)", "length"},
    {4, btPostNet, "1234a", nullptr, nullptr, "EPOSTNET-2: Invalid data. (Numeric only)", "letter"},
};

TEST(PostNet, EncodesTheTableOfCases) { testsupport::CheckEncodeCases(kPostnetCases); }

} // namespace
} // namespace tessella
