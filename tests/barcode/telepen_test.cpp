// Telepen.
#include "barcode/barcode_test_support.h"

namespace tessella {
namespace {

// Each row gives id, type and input. Rows 1 to 3 expect a module pattern in the fifth field, and
// row 3's pattern is split over two literals. Row 4 expects an error message in the sixth field
// instead.
const testsupport::TEncodeCase kTelepenCases[] = {
    {1, btTELEPEN, "123456", nullptr,
     "101010101110100010101011101011101010001010100010101011101011100010101011101110001110100010101010",
     nullptr, "START2, pairs 12 34 56 (codes 39 61 83), check 71, STOP2"},
    {2, btTELEPEN, "ABC", nullptr,
     "101010101011100010111011101110001110001110111000101011101110101011101000101000101110001010101010",
     nullptr, "START1, ASCII"},
    {3, btTELEPEN, "AB12345", nullptr,
     "101010111010100010111011101110001110001110111000101110100010001011101110101110101110001000100010"
     "111011100011100010101010101011101110101000101010",
     nullptr, "START3, ASCII AB1, DLE, pairs 23 45"},
    {4, btTELEPEN, "\xc3\xa9", nullptr, nullptr, "ETELEPEN-1: Invalid data when encoding ASCII.", "above 127"},
};

TEST(Telepen, EncodesTheTableOfCases) { testsupport::CheckEncodeCases(kTelepenCases); }

TEST(Telepen, ChoosesStartAndStopByTheDigitRuns) {
  // Only the first 16 modules are compared, the part the comments below call the start.
  const auto startOf = [](const char *data) { return testsupport::PatternOf(btTELEPEN, data).left(16); };
  EXPECT_EQ(startOf("12345"), "1010101011101000");    // all digits, odd: START2
  EXPECT_EQ(startOf("12345AB"), "1010101011101000");  // leading run longer: START2
  EXPECT_EQ(startOf("123AB456"), "1010101010111000"); // runs under four: START1
  // Empty data gets the same start as the all-digit data above.
  EXPECT_EQ(startOf(""), "1010101011101000");
  // The all-digit input also ends with the same 16 modules that end the pattern of the table's
  // first case.
  EXPECT_TRUE(testsupport::PatternOf(btTELEPEN, "12345").endsWith("1110100010101010"));
}

} // namespace
} // namespace tessella
