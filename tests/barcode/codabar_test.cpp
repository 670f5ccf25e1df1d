// Codabar.
#include "barcode/barcode_test_support.h"

namespace tessella {
namespace {

// Case 1 shows start A, digit 0 and stop A joined by single narrow gaps. Case 2 shows surrounding
// whitespace trimmed and lower-case start and stop letters accepted. The body must be a number:
// "12-3" fails with code 4, while "1e5" fails with code 5 as invalid characters.
const testsupport::TEncodeCase kCodabarCases[] = {
    {1, btCodabar, "A0A", nullptr, "1011001001" "0" "101010011" "0" "1011001001", nullptr, "0 is 101010011"},
    {2, btCodabar, " a123d\t", "a123d", nullptr, nullptr, "trimmed; start and stop without case"},
    {3, btCodabar, "A", nullptr, nullptr, "ECODABAR-1: Data format invalid. (Invalid length)", "length"},
    {4, btCodabar, "E12B", nullptr, nullptr, "ECODABAR-2: Data format invalid. (Invalid START character)", "start"},
    {5, btCodabar, "A12E", nullptr, nullptr, "ECODABAR-3: Data format invalid. (Invalid STOP character)", "stop"},
    {6, btCodabar, "A12-3B", nullptr, nullptr, "ECODABAR-4: Data contains non-numeric characters.", "12-3 is not a number"},
    {7, btCodabar, "A1e5B", nullptr, nullptr, "ECODABAR-5: Invalid data. (Only digits and - $ : / . + can be encoded)", "exponent"},
};

TEST(Codabar, EncodesTheTableOfCases) { testsupport::CheckEncodeCases(kCodabarCases); }

// The pattern of start and stop letters does not depend on their case.
TEST(Codabar, StartAndStopLettersIgnoreCase) {
  EXPECT_EQ(testsupport::PatternOf(btCodabar, "a123d"), testsupport::PatternOf(btCodabar, "A123D"));
}

} // namespace
} // namespace tessella
