// The EAN/UPC family: completed data, patterns, country names and error texts.
#include "barcode/barcode_test_support.h"
#include "barcode/country_codes.h"

#include <thread>

namespace tessella {
namespace {

using testsupport::PatternOf;
using testsupport::Request;

// Case 2: odd positions 0+6+0+2+1+5 = 14, times 3 is 42; even positions add 16, making 58, so the
// check is 2. Case 6 shows that '+' passes the number test and fails only at the check digit. Case
// 13 shows that EAN-8 computes its check before the numeric test. Case 34: 3*(2+6+9) + 9*(4+9) =
// 168, so the checksum is 8. Case 37: 34 mod 4 = 2 selects "ba".
const testsupport::TEncodeCase kEanUpcCases[] = {
    // Id, type, data, RawData, pattern, error, source
    {1, btUPCA, "036000291452", nullptr, nullptr, nullptr, "UPC-A with its own check digit"},
    {2, btUPCA, "03600029145", "036000291452", nullptr, nullptr, "11 digits get the check digit"},
    {3, btUPCA, "036000291459", "036000291452", nullptr, nullptr, "a wrong 12th digit is replaced"},
    {4, btUPCA, "0360002914", nullptr, nullptr, "EUPCA-1: Data length invalid. (Length must be 11 or 12)", "length"},
    {5, btUPCA, "03600029145a", nullptr, nullptr, "EUPCA-2: Numeric Data Only.", "letter"},
    {6, btUPCA, "+3600029145", nullptr, nullptr, "Error: calculating check digit.", "sign passes the number test"},
    {7, btEAN13, "400638133393", "4006381333931", nullptr, nullptr, "EAN-13"},
    {8, btEAN13, "40063813339", nullptr, nullptr, "EEAN13-1: Data length invalid. (Length must be 12 or 13)", "length"},
    {9, btEAN13, "4006381333x3", nullptr, nullptr, "EEAN13-2: Numeric Data Only.", "letter"},
    {10, btEAN8, "5512345", "55123457", nullptr, nullptr, "EAN-8 check digit"},
    {11, btEAN8, "55123450", nullptr, nullptr, nullptr, "an 8th digit stays unverified"},
    {12, btEAN8, "551234", nullptr, nullptr, "EEAN8-1: Invalid data length. (7 or 8 numbers only)", "length"},
    {13, btEAN8, "551234x", nullptr, nullptr, "'x' is not a valid integer value", "check digit first"},
    {14, btEAN8, "5512345x", nullptr, nullptr, "EEAN8-2: Numeric only.", "letter"},
    {15, btJAN13, "490123456789", "4901234567894", nullptr, nullptr, "JAN-13"},
    {16, btJAN13, "450123456789", nullptr, nullptr, "EJAN13-1: Invalid Country Code for JAN13. (49 required)", "prefix"},
    {17, btJAN13, "49012345678x", nullptr, nullptr, "EJAN13-2: Numeric Data Only.", "letter"},
    {18, btISBN, "123456789", "9781234567897", nullptr, nullptr, "ISBN, 9 digits"},
    {19, btISBN, "0306406152", "9780306406157", nullptr, nullptr, "ISBN-10 drops its check digit"},
    {20, btBOOKLAND, "978030640615", "9780306406157", nullptr, nullptr, "12 digits"},
    {21, btBOOKLAND, "9780306406150", "9780306406157", nullptr, nullptr, "13 digits, check recomputed"},
    {22, btBOOKLAND, "12345", nullptr, nullptr, "EBOOKLANDISBN-2: Invalid input. (Must start with 978 and be length must be 9, 10, 12, 13 characters)", "length"},
    {23, btBOOKLAND, "9790306406152", nullptr, nullptr, "EBOOKLANDISBN-2: Invalid input. (Must start with 978 and be length must be 9, 10, 12, 13 characters)", "not 978"},
    {24, btISBN, "03064O6152", nullptr, nullptr, "EBOOKLANDISBN-1: Numeric Data Only.", "letter O"},
    {25, btUPCE, "042100005264", "425261", nullptr, nullptr, "conversion rule 1"},
    {26, btUPCE, "012345000065", "123456", nullptr, nullptr, "conversion rule 4"},
    {27, btUPCE, "012340000056", "123454", nullptr, nullptr, "conversion rule 3"},
    {28, btUPCE, "012300000064", "123063", nullptr, nullptr, "conversion rule 2"},
    {29, btUPCE, "042100015260", nullptr, nullptr, "EUPCE-4: Illegal UPC-A entered for conversion. (Unable to convert)", "no rule"},
    {30, btUPCE, "242100005264", nullptr, nullptr, "EUPCE-3: Invalid Number System. (only 0 & 1 are valid)", "number system 2"},
    {31, btUPCE, "04252614", "425261", "101" "0011101" "0010011" "0111001" "0011011" "0101111" "0011001" "01010" "1", nullptr, "8 digits: NS 0, check 4 gives babbaa"},
    {32, btUPCE, "0425261", nullptr, nullptr, "EUPCE-1: Invalid data length. (8 or 12 numbers only)", "length 7"},
    {33, btUPCE, "04252x14", nullptr, nullptr, "EUPCE-2: Numeric only.", "letter"},
    {34, btUPC_SUPPLEMENTAL_5DIGIT, "24699", nullptr, "1011" "0010011" "01" "0011101" "01" "0101111" "01" "0001011" "01" "0010111", nullptr, "checksum 8, abaab"},
    {35, btUPC_SUPPLEMENTAL_5DIGIT, "2469", nullptr, nullptr, "EUPC-SUP5-1: Invalid data length. (Length = 5 required)", "length"},
    {36, btUPC_SUPPLEMENTAL_5DIGIT, "2469x", nullptr, nullptr, "EUPC-SUP5-2: Numeric Data Only.", "letter"},
    {37, btUPC_SUPPLEMENTAL_2DIGIT, "34", nullptr, "1011" "0100001" "01" "0100011", nullptr, "34 mod 4 = 2, ba"},
    {38, btUPC_SUPPLEMENTAL_2DIGIT, "1.5", nullptr, nullptr, "EUPC-SUP2-1: Invalid data length. (Length = 2 required)", "length 3"},
    {39, btUPC_SUPPLEMENTAL_2DIGIT, "x1", nullptr, nullptr, "EUPC-SUP2-2: Numeric Data Only.", "letter"},
    {40, btUPC_SUPPLEMENTAL_2DIGIT, "1.", nullptr, nullptr, "EUPC-SUP2-3: Invalid Data. (Numeric only)", "not an integer"},
    {41, btUPC_SUPPLEMENTAL_2DIGIT, "-1", nullptr, nullptr, "EUPC-SUP2-3: Invalid Data. (Numeric only)", "signed add-on refused"},
    {42, btUPC_SUPPLEMENTAL_2DIGIT, "+1", nullptr, nullptr, "EUPC-SUP2-3: Invalid Data. (Numeric only)", "signed add-on refused"},
};

// Each row is encoded and compared against whichever of RawData, pattern and error it gives.
TEST(EanUpc, EncodesTheTableOfCases) { testsupport::CheckEncodeCases(kEanUpcCases); }

// Set A digit patterns have an odd number of dark modules, set B an even number.
QString Parities(const QString &pattern, int first, int count) {
  // Reads count digits of 7 modules each, starting at first, and names each digit by the parity of
  // its dark modules.
  QString out;
  for (int i = 0; i < count; ++i)
    out += pattern.mid(first + 7 * i, 7).count(QLatin1Char('1')) % 2 ? 'a' : 'b';
  return out;
}

// UPC-A and EAN-13 both take 3 + 42 + 5 + 42 + 3 = 95 modules, so the center guard starts at 45.
// EAN-8 takes 3 + 28 + 5 + 28 + 3 = 67. The EAN-13 parities "abaabb" carry the leading digit 4. In
// the 5-digit add-on, digits start after the 4-module start and repeat every 9 modules (7 plus the
// "01" separator). 52495 gives 3*(5+4+5) + 9*(2+9) = 141, so checksum 1. UCC-12 and UCC-13 must
// draw the same symbols as UPC-A and EAN-13; UCC-12's wrong last digit is replaced.
TEST(EanUpc, PatternsHaveTheirGuardsAndParities) {
  const QString upca = PatternOf(btUPCA, "036000291452");
  EXPECT_EQ(upca.size(), 95);
  EXPECT_TRUE(upca.startsWith("1010001101"));
  EXPECT_TRUE(upca.endsWith("1101100101"));
  EXPECT_EQ(PatternOf(btUPCA, "03600029145"), upca);
  EXPECT_EQ(PatternOf(btUCC12, "036000291459"), upca);

  const QString ean13 = PatternOf(btEAN13, "400638133393");
  EXPECT_EQ(ean13.size(), 95);
  EXPECT_EQ(Parities(ean13, 3, 6), "abaabb");
  EXPECT_EQ(ean13.mid(45, 5), "01010");
  EXPECT_EQ(PatternOf(btUCC13, "4006381333931"), ean13);

  EXPECT_EQ(PatternOf(btEAN8, "5512345").size(), 67);
  const QString sup5 = PatternOf(btUPC_SUPPLEMENTAL_5DIGIT, "52495");
  QString parity;
  for (int i = 0; i < 5; ++i)
    parity += Parities(sup5, 4 + 9 * i, 1);
  EXPECT_EQ(parity, "babaa"); // checksum 1
  // UPC-E: the number system 1 patterns mirror those of number system 0.
  EXPECT_EQ(Parities(PatternOf(btUPCE, "14252614"), 3, 6), "abaabb");
}

// The name comes from the leading digits of the completed data; "N/A" is expected when the table
// gives none, as for the EAN-8 case.
TEST(EanUpc, LooksUpTheCountry) {
  struct TCase {
    TBarcodeType1D Type;
    const char *Data;
    const char *Country;
  } cases[] = {
      {btUPCA, "036000291452", "US / CANADA"},
      {btUPCA, "936000291452", "US / CANADA"}, // every "0" + digit key is US / CANADA
      {btEAN13, "400638133393", "GERMANY"},
      {btEAN13, "190000000000", "N/A"},
      {btEAN13, "471000000000", "TAIWAN"},
      {btEAN13, "860000000000", "YUGLOSLAVIA"},
      {btISBN, "123456789", "INTERNATIONAL STANDARD BOOK NUMBERING (ISBN)"},
      {btJAN13, "490123456789", "JAPAN (JAN-13)"},
      {btEAN8, "5512345", "N/A"},
  };
  // Every case runs the full encoder and compares the name it fills in.
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Data);
    TBarCodeParams1D p = Request(c.Type, c.Data);
    EncodeBarcode(p);
    EXPECT_EQ(p.CountryAssigningManufacturingCode.toStdString(), c.Country);
  }
}

// Keys are two- or three-digit prefixes, and single keys cover ranges such as "00" to "13". A
// missing key such as "14" has no entry at all.
TEST(CountryCodes, HoldsTheWholeTable) {
  const auto &table = CountryCodes();
  EXPECT_EQ(table.size(), 130u);
  EXPECT_EQ(table.at("00"), "US / CANADA");
  EXPECT_EQ(table.at("13"), "US / CANADA");
  EXPECT_EQ(table.at("29"), "IN STORE");
  EXPECT_EQ(table.at("775"), "PERU");
  EXPECT_EQ(table.at("785"), "PERU");
  EXPECT_EQ(table.at("977"), "INTERNATIONAL STANDARD SERIAL NUMBER FOR PERIODICALS (ISSN)");
  EXPECT_EQ(table.at("982"), "COMMON CURRENCY COUPONS");
  EXPECT_EQ(table.count("14"), 0u);
}

// Two threads encode different prefixes 2000 times each, and every result must carry its own
// country. Each thread writes only its own flag.
TEST(CountryCodes, TwoThreadsEncodeAtOnce) {
  const auto encodeMany = [](const char *data, const char *country, bool *ok) {
    for (int i = 0; i < 2000; ++i) {
      TBarCodeParams1D p = Request(btEAN13, data);
      EncodeBarcode(p);
      *ok = *ok && p.CountryAssigningManufacturingCode == country;
    }
  };
  bool ok1 = true, ok2 = true;
  std::thread a(encodeMany, "400638133393", "GERMANY", &ok1);
  std::thread b(encodeMany, "471000000000", "TAIWAN", &ok2);
  a.join();
  b.join();
  EXPECT_TRUE(ok1);
  EXPECT_TRUE(ok2);
}

} // namespace
} // namespace tessella
