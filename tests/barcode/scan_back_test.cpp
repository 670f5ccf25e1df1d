// Every symbology an independent scanner knows is drawn at the default size (label off and
// on) and read back to its data; DataMatrix symbols of every size are read back by libdmtx and
// ZXing-cpp.
#include "barcode/barcode_test_support.h"
#include "barcode/datamatrix.h"
#include "support/scanners.h"

#include <QPainter>
#include <zbar.h>
#include <ZXing/BarcodeFormat.h>

namespace tessella {
namespace {

using testsupport::Request;
using ZXing::BarcodeFormat;

struct TScanCase {
  int Id;
  TBarcodeType1D Type;
  const char *Data;
  const char *Expected; // what the scanner reports
};

// ZXing-cpp reads the EAN/UPC family, 2 of 5 interleaved, Code 39, Codabar, Code 93, Code 128.
struct TZXingCase : TScanCase {
  BarcodeFormat Format;
};

const TZXingCase kZXingCases[] = {
    {{1, btUPCA, "036000291452", "036000291452"}, BarcodeFormat::UPCA},
    {{2, btUCC12, "03600029145", "036000291452"}, BarcodeFormat::UPCA},
    {{3, btUPCE, "04252614", "04252614"}, BarcodeFormat::UPCE},
    {{4, btUPCE, "012345000065", "01234565"}, BarcodeFormat::UPCE},
    {{5, btEAN13, "400638133393", "4006381333931"}, BarcodeFormat::EAN13},
    {{6, btUCC13, "5901234123457", "5901234123457"}, BarcodeFormat::EAN13},
    {{7, btJAN13, "490123456789", "4901234567894"}, BarcodeFormat::EAN13},
    {{8, btISBN, "0306406152", "9780306406157"}, BarcodeFormat::EAN13},
    {{9, btBOOKLAND, "123456789", "9781234567897"}, BarcodeFormat::EAN13},
    {{10, btEAN8, "5512345", "55123457"}, BarcodeFormat::EAN8},
    {{11, btInterleaved2of5, "12345670", "12345670"}, BarcodeFormat::ITF},
    {{12, btITF14, "1234567890123", "12345678901231"}, BarcodeFormat::ITF},
    {{13, btCODE39, "CODE39", "CODE39"}, BarcodeFormat::Code39},
    {{14, btLOGMARS, "A*B-1", "AB-1"}, BarcodeFormat::Code39},
    {{15, btCODE39Extended, "ab!c", "ab!c"}, BarcodeFormat::Code39},
    {{16, btCodabar, "A123456B", "123456"}, BarcodeFormat::Codabar},
    {{17, btCodabar, "c40.5d", "40.5"}, BarcodeFormat::Codabar},
    {{18, btCODE93, "ABC-93", "ABC-93"}, BarcodeFormat::Code93},
    {{19, btCODE93, "abc", "ABC"}, BarcodeFormat::Code93},
    {{20, btCODE128, "AB12", "AB12"}, BarcodeFormat::Code128},
    {{21, btCODE128, "a1b", "a1b"}, BarcodeFormat::Code128},
    {{22, btCODE128, "1234a", "1234a"}, BarcodeFormat::Code128},
    {{23, btCODE128, "{x}", "{x}"}, BarcodeFormat::Code128},
    {{24, btCODE128A, "HELLO", "HELLO"}, BarcodeFormat::Code128},
    {{25, btCODE128B, "it's", "it's"}, BarcodeFormat::Code128},
    {{26, btCODE128C, "12345", "012345"}, BarcodeFormat::Code128},
    {{27, btCODE128, "x\xc3\x8b" "a", "x\xc3\xa1"}, BarcodeFormat::Code128}, // FNC4 in set B
    {{28, btCODE128, "A\xc3\x8b" "a", "A\xc3\xa1"}, BarcodeFormat::Code128}, // FNC4 in set A
    {{29, btCODE128, "12\xc3\x8b" "a", "12\xc3\xa1"}, BarcodeFormat::Code128}, // from set C
};

// zbar reads the same families and the stand-alone add-ons.
struct TZbarCase : TScanCase {
  zbar::zbar_symbol_type_t Symbol;
};

const TZbarCase kZbarCases[] = {
    {{1, btEAN13, "400638133393", "4006381333931"}, zbar::ZBAR_EAN13},
    {{2, btEAN8, "5512345", "55123457"}, zbar::ZBAR_EAN8},
    {{3, btUPCA, "036000291452", "036000291452"}, zbar::ZBAR_UPCA},
    {{4, btUPCE, "04252614", "04252614"}, zbar::ZBAR_UPCE},
    {{5, btISBN, "0306406152", "9780306406157"}, zbar::ZBAR_ISBN13},
    {{6, btInterleaved2of5, "12345670", "12345670"}, zbar::ZBAR_I25},
    {{8, btCODE39, "CODE39", "CODE39"}, zbar::ZBAR_CODE39},
    {{9, btCodabar, "A123456B", "A123456B"}, zbar::ZBAR_CODABAR},
    {{10, btCODE93, "ABC-93", "ABC-93"}, zbar::ZBAR_CODE93},
    {{11, btCODE128, "AB12", "AB12"}, zbar::ZBAR_CODE128},
    {{12, btCODE128B, "Hello", "Hello"}, zbar::ZBAR_CODE128},
    {{13, btCODE128C, "123456", "123456"}, zbar::ZBAR_CODE128},
};

IGPImage Draw(TBarcodeType1D type, const char *data, bool label) {
  TBarCodeParams1D p = Request(type, QString::fromUtf8(data));
  p.IncludeLabel = label;
  IGPImage image = GenerateBarcode(p);
  EXPECT_TRUE(image);
  return image;
}

TEST(ScanBack, ZXingReadsEveryLinearSymbologyItKnows) {
  for (const TZXingCase &c : kZXingCases) {
    for (bool label : {false, true}) {
      SCOPED_TRACE(testing::Message() << "case " << c.Id << " label " << label);
      IGPImage image = Draw(c.Type, c.Data, label);
      ASSERT_TRUE(image);
      EXPECT_EQ(image->Width(), 300);
      EXPECT_EQ(image->Height(), 150);
      EXPECT_EQ(testsupport::ScanZXing(image->Pixels(), int(c.Format)), c.Expected);
    }
  }
}

TEST(ScanBack, ZbarReadsEveryLinearSymbologyItKnows) {
  for (const TZbarCase &c : kZbarCases) {
    for (bool label : {false, true}) {
      SCOPED_TRACE(testing::Message() << "case " << c.Id << " label " << label);
      IGPImage image = Draw(c.Type, c.Data, label);
      ASSERT_TRUE(image);
      EXPECT_EQ(testsupport::ScanZbar(image->Pixels(), c.Symbol), c.Expected);
    }
  }
}

TEST(ScanBack, ZbarReadsTheAddOns) {
  const TZbarCase cases[] = {
      {{1, btUPC_SUPPLEMENTAL_2DIGIT, "34", "34"}, zbar::ZBAR_EAN2},
      {{2, btUPC_SUPPLEMENTAL_5DIGIT, "24699", "24699"}, zbar::ZBAR_EAN5},
      {{3, btUPC_SUPPLEMENTAL_5DIGIT, "52495", "52495"}, zbar::ZBAR_EAN5},
  };
  for (const TZbarCase &c : cases) {
    SCOPED_TRACE(c.Id);
    IGPImage image = Draw(c.Type, c.Data, false);
    ASSERT_TRUE(image);
    EXPECT_EQ(testsupport::ScanZbar(image->Pixels(), c.Symbol), c.Expected);
  }
}

QString Repeat(const QString &unit, int times) { return unit.repeated(times); }

// What ZXing-cpp reads must be the data. Its releases before 2.0 read the 144 x 144 symbol
// only with its check codewords rotated by two blocks, off the standard layout: from them a
// standard symbol of that size is refused, never read wrongly.
void ExpectZXingReadsDataMatrix(const QImage &image, const QByteArray &bytes, int rows) {
  const std::string read = testsupport::ScanZXingBytes(image, int(BarcodeFormat::DataMatrix));
  if (rows == 144 && read.starts_with("error ChecksumError"))
    return;
  EXPECT_EQ(read, bytes.toStdString());
}

void ExpectReadBack(const QImage &image, const QByteArray &bytes, int rows) {
  EXPECT_EQ(testsupport::ScanDmtx(image), bytes.toStdString());
  ExpectZXingReadsDataMatrix(image, bytes, rows);
}

// The drawn symbol of the request, four pixels a module.
IGPImage DrawDataMatrix(const QString &data, int rows) {
  TBarCodeParams1D p = Request(btDataMatrix, data);
  p.LocRect.Width = p.LocRect.Height = 2 * p.FrameWidth + 4 * rows;
  IGPImage image = GenerateBarcode(p);
  EXPECT_TRUE(image);
  EXPECT_EQ(image->Width(), 2 * p.FrameWidth + 4 * rows);
  return image;
}

TEST(ScanBack, DataMatrixOfManyKindsOfData) {
  struct TCase {
    int Id;
    QString Data;
    int Rows; // expected symbol size
  };
  const TCase cases[] = {
      {1, "A", 10},
      {2, "123456", 10},
      {3, "Hello, World!", 18},
      {4, Repeat("0123456789", 10), 32},
      {5, Repeat("Tessella ", 20), 52},
      {6, Repeat(QString(QChar(0xE4)), 6), 14},   // Base256 with a one-byte length
      {7, Repeat(QString(QChar(0xE4)), 300), 72}, // Base256 with a two-byte length
      {8, QString(QChar(0x4E2D)), 10},            // two bytes, read as "N-"
      {9, Repeat("7", 1600), 104},
      {10, Repeat("ab", 600), 132},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Id);
    const QByteArray bytes = DataMatrixByteText(c.Data);
    EXPECT_EQ(EncodeDataMatrixSymbol(bytes).Rows, c.Rows);
    const IGPImage image = DrawDataMatrix(c.Data, c.Rows);
    ASSERT_TRUE(image);
    ExpectReadBack(image->Pixels(), bytes, c.Rows);
  }
}

// The largest symbol filled by each encodation: digit pairs, one codeword a character, and a
// Base256 field of the longest length. Its blocks are uneven (156 data codewords in the first
// eight, 155 in the last two), which a wrong interleaving turns into wrong data.
TEST(ScanBack, LargestDataMatrixOfEachEncodation) {
  const QString text = Repeat("Tessella, watermarks! ", 80).left(kDataMatrixMaxCodewords);
  const struct {
    const char *Encodation;
    QString Data;
  } cases[] = {
      {"digits", Repeat("7", 2 * kDataMatrixMaxCodewords)},
      {"text", text},
      {"bytes", Repeat(QString(QChar(0xE4)), kDataMatrixMaxBase256Field)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Encodation);
    const QByteArray bytes = DataMatrixByteText(c.Data);
    const TDataMatrixSymbol symbol = EncodeDataMatrixSymbol(bytes);
    ASSERT_EQ(symbol.Rows, 144);
    EXPECT_EQ(symbol.DataCodewords.size(), size_t(kDataMatrixMaxCodewords));
    EXPECT_NE(symbol.DataCodewords.back(), 129) << "full, no padding";
    const IGPImage image = DrawDataMatrix(c.Data, 144);
    ASSERT_TRUE(image);
    ExpectReadBack(image->Pixels(), bytes, 144);
  }
}

// Every size of the symbol table, squares and rectangles, filled to its capacity with digit
// pairs; the module matrix is drawn here, as size selection never picks a rectangle.
TEST(ScanBack, EveryDataMatrixSizeAtFullCapacity) {
  constexpr int kModule = 4;
  for (int index = 1; index <= kDataMatrixSizeCount; ++index) {
    const TDataMatrixSize &size = DataMatrixSize(index);
    SCOPED_TRACE(testing::Message() << size.SymbolRows << " x " << size.SymbolCols);
    const QByteArray bytes = QByteArray(2 * size.DataCodewords, '5');
    const TDataMatrixShape shape =
        index <= kDataMatrixSquareSizes ? TDataMatrixShape::Square : TDataMatrixShape::Rectangle;
    const TDataMatrixSymbol symbol = EncodeDataMatrixSymbol(bytes, index, shape);
    ASSERT_EQ(symbol.Rows, size.SymbolRows);
    ASSERT_EQ(symbol.Cols, size.SymbolCols);
    QImage image(symbol.Cols * kModule, symbol.Rows * kModule, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int r = 0; r < symbol.Rows; ++r)
      for (int c = 0; c < symbol.Cols; ++c)
        if (symbol.Dark(r, c))
          painter.fillRect(c * kModule, r * kModule, kModule, kModule, Qt::black);
    painter.end();
    ExpectReadBack(image, bytes, symbol.Rows);
  }
}

} // namespace
} // namespace tessella
