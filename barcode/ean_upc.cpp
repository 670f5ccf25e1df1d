// The EAN/UPC family (ISO/IEC 15420): UPC-A, UPC-E, the 2- and 5-digit add-ons, EAN-13 (with
// JAN-13 and Bookland/ISBN in front of it) and EAN-8.
#include "barcode/barcode_error.h"
#include "barcode/country_codes.h"
#include "barcode/ean_upc_tables.h"
#include "barcode/linear_encoders.h"
#include "core/base/text_routines.h"

namespace tessella {

using namespace ean;

namespace {

// Letter 'a' selects set A, 'b' set B, and any other letter set C.
const char *DigitPattern(QChar digit, QChar set) {
  const int value = DigitToInt(digit);
  if (set == QLatin1Char('a'))
    return kSetA[value];
  return set == QLatin1Char('b') ? kSetB[value] : kSetC[value];
}

// The digits, each in the set its letter names ("a", "b" or "c"), with the separator between
// consecutive digits.
QString DigitPatterns(QStringView digits, const QString &sets, const char *separator = "") {
  QString out;
  for (qsizetype i = 0; i < digits.size(); ++i) {
    if (i > 0)
      out += QLatin1String(separator);
    out += QLatin1String(DigitPattern(digits[i], sets[i]));
  }
  return out;
}

QString SameSet(qsizetype count, char set) { return QString(count, QLatin1Char(set)); }

// (10 - weighted sum mod 10) mod 10 over the first count characters; odd positions (from 1 at
// the left) weigh oddWeight, even ones evenWeight.
int CheckDigit(QStringView digits, int count, int oddWeight, int evenWeight) {
  // For UPC-A "03600029145" with weights 3 and 1: 3 × 14 + 16 = 58, so the check digit is (10 - 8)
  // % 10 = 2.
  int sum = 0;
  for (int i = 0; i < count; ++i)
    sum += DigitToInt(digits[i]) * (i % 2 == 0 ? oddWeight : evenWeight);
  return (10 - sum % 10) % 10;
}

// UPC-A and EAN-13 report a non-digit in their check digit as an error of their own.
QString WithCheckDigit(const QString &digits, int count, int oddWeight, int evenWeight) {
  try {
    // Only the first count digits are kept, so a supplied check digit is replaced by the computed
    // one, never compared.
    return digits.left(count) + QString::number(CheckDigit(digits, count, oddWeight, evenWeight));
  } catch (const EConvertError &) {
    RaiseBarcodeError(QStringLiteral("Error"), Tr("calculating check digit"));
  }
}

// Keys are tried in order, so longer prefixes go first; when none is found the field keeps its
// earlier value.
void SetCountry(TBarCodeParams1D &params, std::initializer_list<QString> keys) {
  if (std::optional<QString> name = LookupCountry(keys))
    params.CountryAssigningManufacturingCode = *name;
}

// UPC-E from a 12-digit UPC-A number: the zero-suppressed six digits, or EUPCE-4.
QString ZeroSuppressed(const QString &upca) {
  // m holds digits 1 to 5 and pd digits 6 to 10; the number system and check digit are dropped.
  const QString m = upca.mid(1, 5);
  const int p = StrToInt(upca.mid(6, 5));
  const QString pd = upca.mid(6, 5);
  // The tests run from the most zeros to the fewest, so "12000" with product 345 gives "12" +
  // "345" + "0" = "123450".
  if ((m.endsWith(QLatin1String("000")) || m.endsWith(QLatin1String("100")) ||
       m.endsWith(QLatin1String("200"))) &&
      p < 1000)
    return m.left(2) + pd.mid(2, 3) + m[2];
  // "12300" with product 45 gives "123" + "45" + "3" = "123453".
  if (m.endsWith(QLatin1String("00")) && p < 100)
    return m.left(3) + pd.mid(3, 2) + QLatin1Char('3');
  // "12340" with product 5 gives "1234" + "5" + "4" = "123454".
  if (m.endsWith(QLatin1Char('0')) && p <= 9)
    return m.left(4) + pd[4] + QLatin1Char('4');
  // When m ends in a non-zero digit the product must be 5 to 9 and follows all five digits of m.
  if (!m.endsWith(QLatin1Char('0')) && p >= 5 && p <= 9)
    return m + pd[4];
  RaiseBarcodeError(QStringLiteral("EUPCE-4"), Tr("Illegal UPC-A entered for conversion"),
                    Tr("Unable to convert"));
}

} // namespace

void EncodeUPCA(TBarCodeParams1D &params) {
  QString &d = params.RawData;
  if (d.size() != 11 && d.size() != 12)
    RaiseBarcodeError(QStringLiteral("EUPCA-1"), Tr("Data length invalid"),
                      Tr("Length must be 11 or 12"));
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EUPCA-2"), Tr("Numeric Data Only"));
  // Weights 3 and 1 over the first eleven digits; a twelfth digit is replaced by the result.
  d = WithCheckDigit(d, 11, 3, 1);
  const QStringView v(d);
  // Left six digits in set A and right six in set C, between normal guards around a centre guard.
  params.EncodedValue = QLatin1String(kNormalGuard) + DigitPatterns(v.first(6), SameSet(6, 'a')) +
                        QLatin1String(kCentreGuard) + DigitPatterns(v.sliced(6), SameSet(6, 'c')) +
                        QLatin1String(kNormalGuard);
  // The EAN-13 form of the number starts with "0".
  SetCountry(params, {QLatin1Char('0') + d.left(2), QLatin1Char('0') + d.left(1)});
}

void EncodeEAN13(TBarCodeParams1D &params) {
  QString &d = params.RawData;
  if (d.size() != 12 && d.size() != 13)
    RaiseBarcodeError(QStringLiteral("EEAN13-1"), Tr("Data length invalid"),
                      Tr("Length must be 12 or 13"));
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EEAN13-2"), Tr("Numeric Data Only"));
  d = WithCheckDigit(d, 12, 1, 3);
  const QStringView v(d);
  // The leading digit is not drawn; through kEan13Parity it only chooses the set letters of the
  // left six.
  const QString parity = QLatin1String(kEan13Parity[DigitToInt(d[0])]);
  params.EncodedValue = QLatin1String(kNormalGuard) + DigitPatterns(v.sliced(1, 6), parity) +
                        QLatin1String(kCentreGuard) + DigitPatterns(v.sliced(7), SameSet(6, 'c')) +
                        QLatin1String(kNormalGuard);
  // Three-digit prefixes are tried before two-digit ones.
  SetCountry(params, {d.left(3), d.left(2)});
}

void EncodeEAN8(TBarCodeParams1D &params) {
  QString &d = params.RawData;
  // Seven digits get a check digit with weights 3 and 1 before the length and numeric tests; eight
  // keep their own.
  if (d.size() == 7)
    d += QString::number(CheckDigit(d, 7, 3, 1));
  if (d.size() != 7 && d.size() != 8)
    RaiseBarcodeError(QStringLiteral("EEAN8-1"), Tr("Invalid data length"),
                      Tr("7 or 8 numbers only"));
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EEAN8-2"), Tr("Numeric only"));
  const QStringView v(d);
  // half is four for eight digits: four in set A, four in set C.
  const qsizetype half = d.size() / 2;
  params.EncodedValue = QLatin1String(kNormalGuard) + DigitPatterns(v.first(half), SameSet(half, 'a')) +
                        QLatin1String(kCentreGuard) +
                        DigitPatterns(v.sliced(half), SameSet(d.size() - half, 'c')) +
                        QLatin1String(kNormalGuard);
}

void EncodeJAN13(TBarCodeParams1D &params) {
  // These tests come before the EAN-13 checks, which then add or replace the check digit.
  if (!params.RawData.startsWith(QLatin1String("49")))
    RaiseBarcodeError(QStringLiteral("EJAN13-1"), Tr("Invalid Country Code for JAN13"),
                      Tr("49 required"));
  if (!IsNumber(params.RawData))
    RaiseBarcodeError(QStringLiteral("EJAN13-2"), Tr("Numeric Data Only"));
  EncodeEAN13(params);
}

// "030640615" and its ISBN-10 "0306406152" both become "978030640615", whose EAN-13 check digit is
// then computed.
void EncodeBookland(TBarCodeParams1D &params) {
  QString &d = params.RawData;
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EBOOKLANDISBN-1"), Tr("Numeric Data Only"));
  const QLatin1String prefix("978");
  if (d.size() == 10) // an ISBN-10: its own check digit goes
    d.chop(1);
  // After chopping, nine digits get the prefix, thirteen starting with 978 lose their check digit,
  // and twelve starting with 978 pass unchanged.
  if (d.size() == 9)
    d = prefix + d;
  else if (d.size() == 13 && d.startsWith(prefix))
    d.chop(1);
  else if (!(d.size() == 12 && d.startsWith(prefix)))
    RaiseBarcodeError(QStringLiteral("EBOOKLANDISBN-2"), Tr("Invalid input"),
                      Tr("Must start with 978 and be length must be 9, 10, 12, 13 characters"));
  EncodeEAN13(params);
}

void EncodeUPCE(TBarCodeParams1D &params) {
  QString &d = params.RawData;
  if (d.size() != 6 && d.size() != 8 && d.size() != 12)
    RaiseBarcodeError(QStringLiteral("EUPCE-1"), Tr("Invalid data length"),
                      Tr("8 or 12 numbers only"));
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EUPCE-2"), Tr("Numeric only"));
  // Both are read before d is rewritten, so they come from the input as given, whatever its
  // length.
  const QChar numberSystem = d.front();
  const QChar checkDigit = d.back();
  if (d.size() == 12) {
    if (numberSystem != QLatin1Char('0') && numberSystem != QLatin1Char('1'))
      RaiseBarcodeError(QStringLiteral("EUPCE-3"), Tr("Invalid Number System"),
                        Tr("only 0 & 1 are valid"));
    d = ZeroSuppressed(d);
  } else if (d.size() == 8) {
    // The eight-digit form keeps only its middle six, dropping the number system and check digit.
    d = d.mid(1, 6);
  }
  // The check digit is not drawn; with the number system it picks the set letters of the six
  // digits.
  const auto &parities = numberSystem == QLatin1Char('0') ? kUpceParity0 : kUpceParity1;
  const QString parity = QLatin1String(parities[DigitToInt(checkDigit)]);
  // UPC-E has no right half: the centre guard and a final "1" close the pattern.
  params.EncodedValue = QLatin1String(kNormalGuard) + DigitPatterns(d, parity) +
                        QLatin1String(kCentreGuard) + QLatin1Char('1');
}

void EncodeSupplement2(TBarCodeParams1D &params) {
  const QString &d = params.RawData;
  if (d.size() != 2)
    RaiseBarcodeError(QStringLiteral("EUPC-SUP2-1"), Tr("Invalid data length"),
                      Tr("Length = 2 required"));
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EUPC-SUP2-2"), Tr("Numeric Data Only"));
  int value = 0;
  try {
    value = StrToInt(d);
  } catch (const EConvertError &) {
    value = -1;
  }
  // A sign would leave one digit and index the parities with a negative remainder.
  if (value < 0 || d[0] == QLatin1Char('+'))
    RaiseBarcodeError(QStringLiteral("EUPC-SUP2-3"), Tr("Invalid Data"),
                      Tr("Numeric only"));
  // "34" uses parity row 34 % 4 = 2.
  params.EncodedValue = QLatin1String(kSupplementStart) +
                        DigitPatterns(d, QString::fromLatin1(kSupplement2Parity[value % 4]),
                                      kSupplementSeparator);
}

void EncodeSupplement5(TBarCodeParams1D &params) {
  const QString &d = params.RawData;
  if (d.size() != 5)
    RaiseBarcodeError(QStringLiteral("EUPC-SUP5-1"), Tr("Invalid data length"),
                      Tr("Length = 5 required"));
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EUPC-SUP5-2"), Tr("Numeric Data Only"));
  // Digits 1, 3 and 5 weigh 3, digits 2 and 4 weigh 9: "52495" gives 3 × 14 + 9 × 11 = 141,
  // checksum 1.
  int odd = 0, even = 0;
  for (int i = 0; i < 5; ++i)
    (i % 2 == 0 ? odd : even) += DigitToInt(d[i]);
  const int checksum = (3 * odd + 9 * even) % 10;
  params.EncodedValue = QLatin1String(kSupplementStart) +
                        DigitPatterns(d, QString::fromLatin1(kSupplement5Parity[checksum]),
                                      kSupplementSeparator);
}

} // namespace tessella
