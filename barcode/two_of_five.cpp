// The 2 of 5 family: Interleaved 2 of 5, ITF-14 (interleaved, with bearer bars drawn by the
// renderer) and Standard (Industrial) 2 of 5.
#include "barcode/barcode_error.h"
#include "barcode/linear_encoders.h"
#include "core/base/text_routines.h"

#include <array>

namespace tessella {

namespace {

// The five elements of each digit, narrow (N) or wide (W).
constexpr std::array<const char *, 10> kWeights{"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                                "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};
constexpr int kElementsPerDigit = 5;

constexpr const char *kInterleavedStart = "1010";
constexpr const char *kInterleavedStop = "1101";
constexpr const char *kStandardStart = "11011010";
constexpr const char *kStandardStop = "1101011";

bool IsWide(QChar digit, int element) { return kWeights[DigitToInt(digit)][element] == 'W'; }

// Pairs of digits, the first in the bars and the second in the spaces.
QString InterleavedPattern(const QString &digits) {
  QString out = QLatin1String(kInterleavedStart);
  for (qsizetype i = 0; i + 1 < digits.size(); i += 2) {
    for (int e = 0; e < kElementsPerDigit; ++e) {
      out += QLatin1String(IsWide(digits[i], e) ? "11" : "1");
      out += QLatin1String(IsWide(digits[i + 1], e) ? "00" : "0");
    }
  }
  return out + QLatin1String(kInterleavedStop);
}

// ITF-14 check digit over the 13 digits: odd positions weigh 3, even ones 1.
int Itf14CheckDigit(const QString &digits) {
  int sum = 0;
  for (int i = 0; i < 13; ++i)
    sum += DigitToInt(digits[i]) * (i % 2 == 0 ? 3 : 1);
  return (10 - sum % 10) % 10;
}

} // namespace

void EncodeInterleaved2of5(TBarCodeParams1D &params) {
  const QString &d = params.RawData;
  if (d.size() % 2 != 0)
    RaiseBarcodeError(QStringLiteral("EI25-1"), Tr("Data length invalid"));
  // No data gives the start and stop patterns alone.
  if (!d.isEmpty() && !IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EI25-2"), Tr("Numeric Data Only"));
  params.EncodedValue = InterleavedPattern(d);
}

void EncodeITF14(TBarCodeParams1D &params) {
  QString &d = params.RawData;
  if (d.size() == 13)
    d += QString::number(Itf14CheckDigit(d));
  if (d.size() != 13 && d.size() != 14)
    RaiseBarcodeError(QStringLiteral("EITF14-1"), Tr("Data length invalid"),
                      Tr("Length must be 13 or 14"));
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EITF14-2"), Tr("Numeric data only"));
  params.EncodedValue = InterleavedPattern(d);
}

void EncodeStandard2of5(TBarCodeParams1D &params) {
  const QString &d = params.RawData;
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("ES25-1"), Tr("Numeric Data Only"));
  QString out = QLatin1String(kStandardStart);
  for (QChar digit : d)
    for (int e = 0; e < kElementsPerDigit; ++e)
      out += QLatin1String(IsWide(digit, e) ? "1110" : "10");
  params.EncodedValue = out + QLatin1String(kStandardStop);
}

} // namespace tessella
