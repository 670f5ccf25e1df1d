// The request: defaults, symbology names, dispatch and the error text convention.
#include "barcode/barcode_test_support.h"

#include <QFontInfo>

namespace tessella {
namespace {

using testsupport::Request;

// RawData and FrameWidth are set first, to show that InitBarcodeParams overwrites existing values
// rather than only filling empty fields.
TEST(InitBarcodeParams, SetsTheDefaults) {
  TBarCodeParams1D p;
  p.RawData = "old";
  p.FrameWidth = 99;
  InitBarcodeParams(p, btCODE93);
  EXPECT_EQ(p.EncodedType, btCODE93);
  EXPECT_TRUE(p.RawData.isEmpty());
  EXPECT_TRUE(p.EncodedValue.isEmpty());
  EXPECT_EQ(p.ForeColor, 0xFF000000u);
  EXPECT_EQ(p.BackColor, 0xFFFFFFFFu);
  EXPECT_EQ(p.CountryAssigningManufacturingCode, "N/A");
  EXPECT_EQ(p.LocRect.X, 0);
  EXPECT_EQ(p.LocRect.Width, 300);
  EXPECT_EQ(p.LocRect.Height, 150);
  EXPECT_EQ(p.FrameWidth, 5);
  EXPECT_FALSE(p.IncludeLabel);
  EXPECT_EQ(p.LabelPosition, TLabelPositions::BOTTOMCENTER);
  EXPECT_EQ(p.Alignment, TAlignmentPositions::CENTER);
  // The label font's family is not installed here; its stand-in is, bold at 10 points.
  ASSERT_TRUE(p.LabelFont.has_value());
  EXPECT_EQ(QFontInfo(*p.LabelFont).family(), kLabelFallbackFamily);
  EXPECT_TRUE(p.LabelFont->bold());
  EXPECT_EQ(p.LabelFont->pointSizeF(), 10);
}

// BarcodeTypeName gives the enumerator's name, including "bt", and "" for kBarcodeTypeUnknown.
// BarcodeTypeFromName takes the name without "bt" in any case, and returns an empty optional for a
// name that keeps the prefix or is unknown.
TEST(BarcodeTypeNames, AreTheEnumerationNamesMatchedWithoutCase) {
  EXPECT_EQ(BarcodeTypeName(btEAN13), "btEAN13");
  EXPECT_EQ(BarcodeTypeName(btUPC_SUPPLEMENTAL_2DIGIT), "btUPC_SUPPLEMENTAL_2DIGIT");
  EXPECT_EQ(BarcodeTypeName(kBarcodeTypeUnknown), "");
  for (int i = 0; i < kBarcodeTypeCount; ++i) {
    const auto type = TBarcodeType1D(i);
    SCOPED_TRACE(BarcodeTypeName(type).toStdString());
    EXPECT_EQ(BarcodeTypeFromName(BarcodeTypeName(type).mid(2).toLower()), type);
    EXPECT_EQ(BarcodeTypeFromName(BarcodeTypeName(type).mid(2).toUpper()), type);
  }
  EXPECT_EQ(BarcodeTypeFromName("code128b"), btCODE128B);
  EXPECT_EQ(BarcodeTypeFromName("DataMatrix"), btDataMatrix);
  EXPECT_FALSE(BarcodeTypeFromName("btEAN13").has_value());
  EXPECT_FALSE(BarcodeTypeFromName("nonsense").has_value());
}

// Names that draw nothing give nullptr without throwing. The name also sets EncodedType:
// kBarcodeTypeUnknown for an unknown name, or the named type otherwise.
TEST(GenerateBarcodeByName, GivesNoImageAndNoErrorForSymbologiesThatDrawNothing) {
  for (const char *name : {"unspecified", "UNSPECIFIED", "nonsense", ""}) {
    SCOPED_TRACE(name);
    TBarCodeParams1D p = Request(btEAN13, "400638133393");
    EXPECT_EQ(GenerateBarcodeByName(p, name), nullptr);
  }
  TBarCodeParams1D p = Request(btEAN13, "400638133393");
  GenerateBarcodeByName(p, "nonsense");
  EXPECT_EQ(p.EncodedType, kBarcodeTypeUnknown);
  GenerateBarcodeByName(p, "ean13");
  EXPECT_EQ(p.EncodedType, btEAN13);
}

// The request is const and stays unencoded afterwards. A type value of 200, outside the
// enumeration, gives nullptr rather than an error.
TEST(GenerateBarcode, WorksOnItsOwnCopyOfTheRequest) {
  const TBarCodeParams1D p = Request(btEAN13, "400638133393");
  IGPImage image = GenerateBarcode(p);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 300);
  EXPECT_EQ(image->Height(), 150);
  EXPECT_EQ(p.RawData, "400638133393");
  EXPECT_TRUE(p.EncodedValue.isEmpty());
  EXPECT_EQ(GenerateBarcode(Request(TBarcodeType1D(200), "1")), nullptr);
}

// Empty EAN-13 data fails in the encoder, and that EBarcodeError reaches the caller with its code
// and full text.
TEST(GenerateBarcode, LetsEncoderErrorsThrough) {
  try {
    GenerateBarcode(Request(btEAN13, ""));
    FAIL() << "no error";
  } catch (const EBarcodeError &e) {
    EXPECT_EQ(e.Code, "EEAN13-1");
    EXPECT_STREQ(e.what(), "EEAN13-1: Data length invalid. (Length must be 12 or 13)");
  }
}

} // namespace
} // namespace tessella
