// Code 128: the symbol values chosen for each mode (start, data, code changes, check), the
// pattern's frame and the error texts.
#include "barcode/barcode_test_support.h"
#include "barcode/code128.h"

namespace tessella {
namespace {

using testsupport::Request;

// Each case ties a symbology and its input to the symbol values expected from the encoder; Id and
// Source only label a failing case through SCOPED_TRACE.
struct TValuesCase {
  int Id;
  TBarcodeType1D Type;
  const char *Data;
  std::vector<int> Values; // start, data and code changes; the check value is computed below
  const char *Source;
};

// Set B values are the character code minus 32, so 'H' (72) gives 40 in case 1. Case 3 pads
// "12345" to the pairs 01 23 45. Case 16 shows that empty data in set B still yields its start
// value. Compare error case 7, where automatic btCODE128 refuses empty data.
const TValuesCase kValueCases[] = {
    {1, btCODE128B, "Hello", {104, 40, 69, 76, 76, 79}, "set B"},
    {2, btCODE128B, "abc", {104, 65, 66, 67}, "lower case in set B"},
    {3, btCODE128C, "12345", {105, 1, 23, 45}, "odd length gets a leading 0"},
    {4, btCODE128, "1234a", {105, 12, 34, 100, 65}, "digit pairs, then CODE_B"},
    {5, btCODE128, "AB12", {103, 33, 34, 99, 12}, "set A, then CODE_C"},
    {6, btCODE128, "a1b", {104, 65, 101, 17, 100, 66}, "a single digit is found in set A"},
    {7, btCODE128, "{x}", {104, 91, 88, 93}, "set B only"},
    {8, btCODE128B, "it's", {104, 73, 84, 7, 83}, "apostrophe is value 7"},
    {9, btCODE128B, "\xc3\x8b", {104, 100}, "FNC4 in set B"},
    {10, btCODE128A, "\xc3\x8b", {103, 101}, "FNC4 in set A"},
    {11, btCODE128, "\xc3\x8b" "a", {104, 100, 65}, "FNC4 starts set B"},
    {12, btCODE128, "A\xc3\x8b", {103, 33, 101}, "FNC4 stays in set A"},
    {13, btCODE128, "12\xc3\x8b", {105, 12, 100, 100}, "FNC4 switches from C to B"},
    {14, btCODE128, "\xc3\x88" "01", {103, 102, 99, 1}, "FNC1 then digits"},
    {15, btCODE128A, "A\tB", {103, 33, 73, 34}, "control character in set A"},
    {16, btCODE128B, "", {104}, "no data in set B"},
};

// Takes a weighted sum modulo 103: the start value has weight 1 and the value at index k has
// weight k. For "abc": 104 + 65 + 66*2 + 67*3 = 502, and 502 mod 103 = 90. values must not be
// empty; every case has at least a start value.
int CheckValue(const std::vector<int> &values) {
  int sum = values[0];
  for (size_t k = 1; k < values.size(); ++k)
    sum += int(k) * values[k];
  return sum % 103;
}

// The computed check is appended to each case's list, so the encoder must return start, data and
// code changes in order with the check last. The extra "Hello" line spells out the formula without
// CheckValue: 1209 mod 103 = 76.
TEST(Code128, ChoosesStartCodeChangesAndCheck) {
  for (const TValuesCase &c : kValueCases) {
    SCOPED_TRACE(testing::Message() << "case " << c.Id << " (" << c.Source << ")");
    std::vector<int> expected = c.Values;
    expected.push_back(CheckValue(c.Values));
    EXPECT_EQ(Code128SymbolValues(Request(c.Type, QString::fromUtf8(c.Data))), expected);
  }
  // Hello: (104 + 40*1 + 69*2 + 76*3 + 76*4 + 79*5) mod 103.
  EXPECT_EQ(Code128SymbolValues(Request(btCODE128B, "Hello")).back(),
            (104 + 40 + 69 * 2 + 76 * 3 + 76 * 4 + 79 * 5) % 103);
}

// Each symbol value, check included, takes 11 modules, and the stop plus final bar take 13.
// "Hello" has 7 values, so 77 + 13 = 90 modules. The first 11 modules must be the start symbol,
// and RawData must stay the input as given.
TEST(Code128, PatternIsTheSymbolsThenStopAndFinalBar) {
  for (const char *data : {"Hello", "1234a", "{x}", "A"}) {
    SCOPED_TRACE(data);
    TBarCodeParams1D p = Request(btCODE128, data);
    EncodeBarcode(p);
    const std::vector<int> values = Code128SymbolValues(p);
    EXPECT_EQ(p.EncodedValue.size(), qsizetype(11 * values.size() + 13));
    EXPECT_TRUE(p.EncodedValue.endsWith("1100011101011"));
    EXPECT_EQ(p.EncodedValue.left(11), Code128SymbolPattern(values.front()));
    EXPECT_EQ(p.RawData, data);
  }
  // One fixed pattern pins the table, so the loop's comparison of a pattern with itself is not
  // circular.
  EXPECT_EQ(Code128SymbolPattern(104), "11010010000"); // START_B
}

// The order of checks shows in the texts: "12.5" passes the set C number test and fails later at
// the lookup (EC128-5), while "12a4" fails the numeric test first (EC128-6).
const testsupport::TEncodeCase kErrorCases[] = {
    {1, btCODE128A, "abc", nullptr, nullptr, "EC128-5: Could not find encoding of a value( a ) in C128 type btCODE128A.", "lower case in set A"},
    {2, btCODE128A, "it's", nullptr, nullptr, "EC128-5: Could not find encoding of a value( i ) in C128 type btCODE128A.", "only the letters fail"},
    {3, btCODE128C, "12.5", nullptr, nullptr, "EC128-5: Could not find encoding of a value( . ) in C128 type btCODE128C.", "passes the number test"},
    {4, btCODE128C, "12a4", nullptr, nullptr, "EC128-6: Only numeric values can be encoded with C128-C.", "not a number"},
    {5, btCODE128, "\xc3\xa9", nullptr, nullptr, "EC128-2: Could not determine start character.", "in neither set"},
    {6, btCODE128B, "\xc3\xa9", nullptr, nullptr, "EC128-5: Could not find encoding of a value( \xc3\xa9 ) in C128 type btCODE128B.", "not in set B"},
    {7, btCODE128, "", nullptr, nullptr, "EC128-1: Data length invalid. (Nothing to encode)", "no item to start with"},
};

TEST(Code128, RaisesItsErrors) { testsupport::CheckEncodeCases(kErrorCases); }

} // namespace
} // namespace tessella
