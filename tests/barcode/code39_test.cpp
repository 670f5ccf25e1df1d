// Code 39, full ASCII and LOGMARS.
#include "barcode/barcode_test_support.h"

namespace tessella {
namespace {

using testsupport::PatternOf;

// The expected pattern in case 1 is the star frame, a one-module "0" gap, the digit, another gap
// and the star again. Case 4 only has to succeed; its pattern is checked in the test below.
const testsupport::TEncodeCase kCode39Cases[] = {
    {1, btCODE39, "0", nullptr, "100101101101" "0" "101001101101" "0" "100101101101", nullptr, "*0*"},
    {2, btCODE39, "abc", nullptr, nullptr, "EC39-1: Invalid data. (Try using Extended Code39)", "lower case"},
    {3, btLOGMARS, "a", nullptr, nullptr, "EC39-1: Invalid data. (Try using Extended Code39)", "LOGMARS is plain"},
    {4, btCODE39, "A*B", nullptr, nullptr, nullptr, "stars are removed, RawData kept"},
};

TEST(Code39, EncodesTheTableOfCases) { testsupport::CheckEncodeCases(kCode39Cases); }

// Extended mode writes lower case as "+" pairs and some other characters as "%" pairs, and drops
// characters it cannot map. In the size check, "ABC" plus start and stop makes 5 characters, which
// gives 65 - 1 = 64 modules.
TEST(Code39, ExtendedModeWritesPairsAndDropsTheRest) {
  EXPECT_EQ(PatternOf(btCODE39Extended, "abc"), PatternOf(btCODE39, "+A+B+C"));
  EXPECT_EQ(PatternOf(btCODE39Extended, "$%+/-. 09AZ"), PatternOf(btCODE39, "$%+/-. 09AZ"));
  EXPECT_EQ(PatternOf(btCODE39Extended, QString("@`\x7f") + QChar(0)), PatternOf(btCODE39, "%V%W%T%U"));
  EXPECT_EQ(PatternOf(btCODE39Extended, "a\xc3\xa9" "b"), PatternOf(btCODE39, "+A+B"));
  EXPECT_EQ(PatternOf(btCODE39, "A*B"), PatternOf(btCODE39, "AB"));
  EXPECT_EQ(PatternOf(btLOGMARS, "AB-1"), PatternOf(btCODE39, "AB-1"));
  // Each character: 12 modules and a one-module gap, the last gap dropped.
  EXPECT_EQ(PatternOf(btCODE39, "ABC").size(), 5 * 13 - 1);
}

} // namespace
} // namespace tessella
