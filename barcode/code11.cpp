// Code 11 (also USD-8): digits with a C and a K check character; "-" stands for the value 10.
#include "barcode/bar_patterns.h"
#include "barcode/barcode_error.h"
#include "barcode/linear_encoders.h"
#include "core/base/text_routines.h"

#include <array>

namespace tessella {

// The symbology's tables and steps, named so that they stay apart from the other symbologies'.
namespace code11 {

// Bar, space, bar, space, bar of 0-9 and "-" (value 10).
constexpr std::array<const char *, 11> kElements{"nnnnw", "wnnnw", "nwnnw", "wwnnn",
                                                 "nnwnw", "wnwnn", "nwwnn", "nnnww",
                                                 "wnnwn", "wnnnn", "nnwnn"};
constexpr const char *kStartStop = "1011001";
constexpr int kDash = 10;
constexpr int kCWeightCycle = 10, kKWeightCycle = 9, kModulus = 11;

int ValueOf(QChar c) { return c == QLatin1Char('-') ? kDash : DigitToInt(c); }
QChar CharOf(int value) { return value == kDash ? QLatin1Char('-') : QChar('0' + value); }

// Weights 1, 2, ..., cycle, 1, 2, ... from the rightmost character.
int CheckValue(const QString &text, int cycle) {
  int sum = 0;
  for (qsizetype i = text.size() - 1, k = 0; i >= 0; --i, ++k)
    sum = (sum + ValueOf(text[i]) * int(1 + k % cycle)) % kModulus;
  return sum;
}

} // namespace code11

void EncodeCode11(TBarCodeParams1D &params) {
  using namespace code11;
  QString &d = params.RawData;
  d.remove(QLatin1Char('-'));
  if (!IsNumber(d))
    RaiseBarcodeError(QStringLiteral("EC11-1"), Tr("Numeric data and '-' Only"));
  QString text = d + CharOf(CheckValue(d, kCWeightCycle));
  if (!d.isEmpty())
    text += CharOf(CheckValue(text, kKWeightCycle));
  QString out = QLatin1String(kStartStop) + QLatin1Char('0');
  for (QChar c : text)
    out += ExpandWideNarrow(kElements[ValueOf(c)]) + QLatin1Char('0');
  params.EncodedValue = out + QLatin1String(kStartStop);
}

} // namespace tessella
