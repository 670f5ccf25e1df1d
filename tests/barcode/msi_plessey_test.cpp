// MSI check digits and Modified Plessey.
#include "barcode/barcode_test_support.h"

namespace tessella {
namespace {

using testsupport::PatternOf;

// Modified Plessey draws the digits as given, so it shows which check digits MSI appended.
void ExpectChecks(TBarcodeType1D type, const QString &data, const QString &withChecks) {
  SCOPED_TRACE(data.toStdString());
  EXPECT_EQ(PatternOf(type, data).toStdString(),
            PatternOf(btModified_Plessey, withChecks).toStdString());
}

TEST(MsiPlessey, AppendsItsCheckDigits) {
  ExpectChecks(btMSI_Mod10, "1234567", "12345674"); // 26 -> 4
  ExpectChecks(btMSI_Mod10, "0", "00");             // total 0 gives 0, never 10
  ExpectChecks(btMSI_Mod10, "55", "554");           // 5 doubled is 10: 1 + 0 + 5 = 6 -> 4
  ExpectChecks(btMSI_Mod11, "12345", "123455");     // 50 mod 11 = 6 -> 5
  ExpectChecks(btMSI_Mod11, "6", "610");            // a check value of 10 appends "10"
  ExpectChecks(btMSI_2Mod10, "1234567", "123456741");
  ExpectChecks(btMSI_Mod11_Mod10, "12345", "1234558"); // 245 * 2 = 490: 13 + 9 -> 8
}

// A reference Mod 10 on integers for data short enough to fit.
int ReferenceMod10(const std::string &d) {
  long long odd = 0;
  int sum = 0;
  for (size_t i = 0; i < d.size(); ++i) {
    if ((d.size() - i) % 2 == 1)
      odd = odd * 10 + (d[i] - '0');
    else
      sum += d[i] - '0';
  }
  for (long long twice = 2 * odd; twice > 0; twice /= 10)
    sum += int(twice % 10);
  return (10 - sum % 10) % 10;
}

TEST(MsiPlessey, Mod10WorksForAnyLength) {
  for (const std::string d : {"7", "98", "1234567", "99999999999999999", "314159265358979323"}) {
    ExpectChecks(btMSI_Mod10, QString::fromStdString(d),
                 QString::fromStdString(d + std::to_string(ReferenceMod10(d))));
  }
  // 40 digits: the odd-position number has 20 digits and its double needs 21.
  const QString nines = QString(40, '9');
  // odd digits: twenty 9s doubled = 1999...98 (digit sum 1 + 19*9 + 8 = 180); even: 20*9 = 180.
  ExpectChecks(btMSI_Mod10, nines, nines + "0");
}

TEST(MsiPlessey, PatternAndErrors) {
  EXPECT_EQ(PatternOf(btModified_Plessey, "09"), "110" "100100100100" "110100100110" "1001");
  testsupport::TEncodeCase errors[] = {
      {1, btMSI_Mod10, "12a", nullptr, nullptr, "EMSI-1: Numeric Data Only.", "letter"},
      {2, btModified_Plessey, "", nullptr, nullptr, "EMSI-1: Numeric Data Only.", "empty"},
      {3, btMSI_Mod10, "1.5", nullptr, nullptr, "'.' is not a valid integer value", "passes the number test"},
  };
  testsupport::CheckEncodeCases(errors);
}

} // namespace
} // namespace tessella
