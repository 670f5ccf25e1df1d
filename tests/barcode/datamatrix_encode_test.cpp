// DataMatrix encodation: bytes, codewords, look-ahead, padding, size selection, limits.
#include "barcode/barcode_test_support.h"
#include "barcode/datamatrix.h"

namespace tessella {
namespace {

// Converts text to bytes, encodes a whole symbol and returns its data codewords, padding included,
// as ints.
std::vector<int> Codewords(const QString &text) {
  const TDataMatrixSymbol s = EncodeDataMatrixSymbol(DataMatrixByteText(text));
  return {s.DataCodewords.begin(), s.DataCodewords.end()};
}

int Rand255(int v, int k) { return (v + (149 * k) % 255 + 1) % 256; }

TEST(DataMatrixEncode, CodewordsOfTheEdgeCases) {
  // Empty data gives pad 129, then randomized pads: (149*2) mod 253 + 1 = 46, so 175; (149*3) mod
  // 253 + 1 = 195, and 324 - 254 = 70. "A" gives 65 + 1 = 66, and "123456" gives pairs of 130 +
  // 12, 130 + 34 and 130 + 56. A character above 0xFF becomes its two bytes, the same bytes as
  // "N-".
  EXPECT_EQ(Codewords(""), (std::vector<int>{129, 129 + (149 * 2) % 253 + 1, 129 + (149 * 3) % 253 + 1 - 254}));
  EXPECT_EQ(Codewords("123456"), (std::vector<int>{142, 164, 186}));
  EXPECT_EQ(Codewords("A"), (std::vector<int>{66, 129, 70}));
  EXPECT_EQ(Codewords(QString(QChar(0x4E2D))), Codewords("N-"));
  std::vector<int> umlauts{231, 50};
  for (int k = 3; k <= 8; ++k)
    umlauts.push_back(Rand255(228, k));
  EXPECT_EQ(Codewords(QString(6, QChar(0xE4))), umlauts);
  EXPECT_EQ(EncodeDataMatrixSymbol(DataMatrixByteText(QString(6, QChar(0xE4)))).Rows, 14);
  // Two bytes of 128 or more stay in ASCII with upper shifts.
  EXPECT_EQ(Codewords(QString(2, QChar(0xE4))), (std::vector<int>{235, 101, 235, 101, 129}));
}

// Beyond 249 bytes the length takes two randomized bytes, 249 + 300/250 = 250 and 300 % 250 = 50,
// after the 231 latch: 1 + 2 + 300 = 303 codewords.
TEST(DataMatrixEncode, LongBase256FieldsTakeTwoLengthBytes) {
  const std::vector<uint8_t> cw = DataMatrixEncodation(DataMatrixByteText(QString(300, QChar(0xE4))));
  ASSERT_EQ(cw.size(), 303u);
  EXPECT_EQ(cw[0], 231);
  EXPECT_EQ(cw[1], Rand255(249 + 300 / 250, 2));
  EXPECT_EQ(cw[2], Rand255(300 % 250, 3));
}

// A character below 256 becomes one byte; any other character becomes its high byte, then its low
// byte.
TEST(DataMatrixEncode, ByteTextPutsTheHighByteFirst) {
  EXPECT_EQ(DataMatrixByteText(QString(QChar(0x4E2D)) + "a" + QChar(0xFF)), QByteArray("\x4E\x2D" "a\xFF"));
}

TEST(DataMatrixEncode, LookAheadAnswers) {
  using enum TDataMatrixMode;
  EXPECT_EQ(DataMatrixLookAhead("A", 0, Ascii), Ascii);
  EXPECT_EQ(DataMatrixLookAhead(QByteArray(6, char(228)), 0, Ascii), Base256);
  EXPECT_EQ(DataMatrixLookAhead(QByteArray(2, char(228)), 0, Ascii), Ascii);
  EXPECT_EQ(DataMatrixLookAhead("!!!!!!!!!!", 0, Ascii), Edifact);
  EXPECT_EQ(DataMatrixLookAhead("ABCDEFGHIJKLMNOP", 0, Ascii), C40);
  EXPECT_EQ(DataMatrixLookAhead("abcdefghijklmnop", 0, Ascii), Text);
  EXPECT_EQ(DataMatrixLookAhead("12345", 0, Ascii), Ascii);
  EXPECT_EQ(DataMatrixLookAhead("abc", 0, Base256), Base256);
}

// Size indexes start at 1. Index 24 (144 rows) holds at most 1558 codewords, and 1600 digits,
// which make 800 codewords, need 104 rows.
TEST(DataMatrixEncode, ChoosesTheSmallestSquareSize) {
  EXPECT_EQ(DataMatrixSizeFor(0, TDataMatrixShape::Square), 1);
  EXPECT_EQ(DataMatrixSizeFor(3, TDataMatrixShape::Square), 1);
  EXPECT_EQ(DataMatrixSizeFor(4, TDataMatrixShape::Square), 2);
  EXPECT_EQ(DataMatrixSizeFor(1558, TDataMatrixShape::Square), 24);
  EXPECT_EQ(DataMatrixSizeFor(4, TDataMatrixShape::Rectangle), 25);
  EXPECT_EQ(EncodeDataMatrixSymbol(QByteArray(1600, '7')).Rows, 104);
  EXPECT_EQ(DataMatrixSize(24).SymbolRows, 144);
}

// Returns the text of an EBarcodeError, whose Code must be empty, or "no error" when encoding
// succeeds.
std::string EncodeError(const QByteArray &bytes) {
  try {
    EncodeDataMatrixSymbol(bytes);
  } catch (const EBarcodeError &e) {
    EXPECT_TRUE(e.Code.isEmpty());
    return e.what();
  }
  return "no error";
}

// 3116 digits make exactly 1558 codewords; one more digit needs an extra codeword. A 1555-byte
// Base256 field fills 1 + 2 + 1555 = 1558, and one more byte raises the Base256 text instead of
// the capacity text.
TEST(DataMatrixEncode, RaisesTheCapacityAndBase256Errors) {
  const std::string capacity = "数据超出二维码容量！";
  EXPECT_EQ(EncodeError(QByteArray(3200, '7')), capacity);
  EXPECT_EQ(EncodeError(QByteArray(3117, '7')), capacity); // 1559 codewords
  EXPECT_EQ(EncodeError(QByteArray(3116, '7')), "no error"); // 1558 codewords
  EXPECT_EQ(EncodeError(QByteArray(1600, 'a')), capacity);
  EXPECT_EQ(EncodeError(QByteArray(1556, char(228))), "Base256数据块大于1555字节！");
  EXPECT_EQ(EncodeError(QByteArray(1555, char(228))), "no error"); // 1 + 2 + 1555 codewords
}

} // namespace
} // namespace tessella
