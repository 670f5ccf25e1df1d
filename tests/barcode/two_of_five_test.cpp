// Interleaved 2 of 5, ITF-14 and Standard/Industrial 2 of 5.
#include "barcode/barcode_test_support.h"

namespace tessella {
namespace {

// Rows give id, type, input, the data expected in the symbol when it differs from the input (row 5
// adds the ITF-14 check digit), the module pattern, the error message and a note.
const testsupport::TEncodeCase kTwoOfFiveCases[] = {
    {1, btInterleaved2of5, "12", nullptr, "1010" "110" "100" "10" "10" "1100" "1101", nullptr, "bars W N N N W, spaces N W N N W"},
    {2, btInterleaved2of5, "", nullptr, "10101101", nullptr, "no data: start and stop only"},
    {3, btInterleaved2of5, "123", nullptr, nullptr, "EI25-1: Data length invalid.", "odd length"},
    {4, btInterleaved2of5, "1a", nullptr, nullptr, "EI25-2: Numeric Data Only.", "letter"},
    {5, btITF14, "1234567890123", "12345678901231", nullptr, nullptr, "check digit 1"},
    {6, btITF14, "12345678901239", nullptr, nullptr, nullptr, "14th digit unverified"},
    {7, btITF14, "123456789012", nullptr, nullptr, "EITF14-1: Data length invalid. (Length must be 13 or 14)", "length"},
    {8, btITF14, "1234567890x23", nullptr, nullptr, "'x' is not a valid integer value", "check digit first"},
    {9, btITF14, "1234567890x231", nullptr, nullptr, "EITF14-2: Numeric data only.", "letter"},
    {10, btStandard2of5, "0", nullptr, "11011010" "10101110111010" "1101011", nullptr, "digit 0"},
    {11, btStandard2of5, "1", nullptr, "11011010" "11101010101110" "1101011", nullptr, "digit 1"},
    {12, btIndustrial2of5, "0", nullptr, "11011010" "10101110111010" "1101011", nullptr, "same as Standard"},
    {13, btStandard2of5, "1x", nullptr, nullptr, "ES25-1: Numeric Data Only.", "letter"},
};

TEST(TwoOfFive, EncodesTheTableOfCases) { testsupport::CheckEncodeCases(kTwoOfFiveCases); }

// The input holds each digit 0 to 9 exactly once, so the two types are compared on every digit's
// pattern, where table row 12 covers only the digit 0.
TEST(TwoOfFive, StandardAndIndustrialAgree) {
  EXPECT_EQ(testsupport::PatternOf(btStandard2of5, "9081726354"),
            testsupport::PatternOf(btIndustrial2of5, "9081726354"));
}

} // namespace
} // namespace tessella
