// Code 93.
#include "barcode/barcode_test_support.h"

namespace tessella {
namespace {

// Case 1's pattern is start, A, B, C, the two checks, stop and one final bar. Cases 2 and 3 fail
// in integer conversion of an empty lookup result, not with a barcode error code.
const testsupport::TEncodeCase kCode93Cases[] = {
    // C: 12 + 22 + 30 = 64 mod 47 = 17 (H); K: 17 + 24 + 33 + 40 = 114 mod 47 = 20 (K).
    {1, btCODE93, "ABC", nullptr,
     "101011110" "110101000" "110100100" "110100010" "101100100" "100011010" "101011110" "1",
     nullptr, "checks H and K"},
    {2, btCODE93, "\xc3\xa9", nullptr, nullptr, "'' is not a valid integer value", "not in the table"},
    {3, btCODE93, "A*", nullptr, nullptr, "'' is not a valid integer value", "the frame character has no value"},
};

TEST(Code93, EncodesTheTableOfCases) { testsupport::CheckEncodeCases(kCode93Cases); }

// Lower-case input must give exactly the same pattern as upper-case input.
TEST(Code93, MatchesLettersWithoutCase) {
  EXPECT_EQ(testsupport::PatternOf(btCODE93, "abc"), testsupport::PatternOf(btCODE93, "ABC"));
}

} // namespace
} // namespace tessella
