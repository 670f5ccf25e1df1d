// MSI (with Mod 10, two Mod 10, Mod 11 or Mod 11 + Mod 10 check digits) and Modified Plessey
// (no check digit). The check digits appear in the bars only.
#include "barcode/barcode_error.h"
#include "barcode/linear_encoders.h"
#include "core/base/text_routines.h"

namespace tessella {

namespace {

constexpr const char *kStart = "110";
constexpr const char *kStop = "1001";
constexpr int kBitsPerDigit = 4;

// A digit's four bits, most significant first: 1 as "110", 0 as "100".
QString DigitBars(QChar digit) {
  const int value = DigitToInt(digit);
  QString out;
  for (int bit = kBitsPerDigit - 1; bit >= 0; --bit)
    out += QLatin1String((value >> bit) & 1 ? "110" : "100");
  return out;
}

// Twice a decimal number, digit by digit so that any length works.
QString DoubleDecimal(const QString &digits) {
  QString out;
  int carry = 0;
  for (qsizetype i = digits.size() - 1; i >= 0; --i) {
    const int v = 2 * DigitToInt(digits[i]) + carry;
    out.prepend(QChar('0' + v % 10));
    carry = v / 10;
  }
  if (carry)
    out.prepend(QChar('0' + carry));
  return out;
}

// The odd-position digits (from the rightmost) read as one number and doubled; the digits of
// the double plus the even-position digits give the sum.
int Mod10(const QString &d) {
  QString odd;
  int sum = 0;
  for (qsizetype i = 0; i < d.size(); ++i) {
    const bool oddFromRight = (d.size() - i) % 2 == 1;
    if (oddFromRight)
      odd += d[i];
    else
      sum += DigitToInt(d[i]);
  }
  for (QChar c : DoubleDecimal(odd))
    sum += DigitToInt(c);
  return (10 - sum % 10) % 10;
}

// Weights 2 to 7, repeating, from the rightmost digit.
int Mod11(const QString &d) {
  int sum = 0;
  for (qsizetype i = d.size() - 1, k = 0; i >= 0; --i, ++k)
    sum = (sum + DigitToInt(d[i]) * int(2 + k % 6)) % 11;
  return (11 - sum) % 11;
}

} // namespace

void EncodeMSIPlessey(TBarCodeParams1D &params) {
  if (!IsNumber(params.RawData))
    RaiseBarcodeError(QStringLiteral("EMSI-1"), Tr("Numeric Data Only"));
  const TBarcodeType1D type = params.EncodedType;
  QString d = params.RawData;
  if (type == btMSI_Mod10 || type == btMSI_2Mod10)
    d += QString::number(Mod10(d));
  if (type == btMSI_Mod11 || type == btMSI_Mod11_Mod10)
    d += QString::number(Mod11(d));
  if (type == btMSI_2Mod10 || type == btMSI_Mod11_Mod10)
    d += QString::number(Mod10(d));
  QString out = QLatin1String(kStart);
  for (QChar c : d)
    out += DigitBars(c);
  params.EncodedValue = out + QLatin1String(kStop);
}

} // namespace tessella
