// POSTNET: one character per bar, "1" a full bar and "0" a half bar.
#include "barcode/barcode_error.h"
#include "barcode/linear_encoders.h"
#include "core/base/text_routines.h"

#include <array>

namespace tessella {

namespace {

// Five bars per digit, indexed by the digit's value; the same table also supplies the check
// character.
constexpr std::array<const char *, 10> kDigitBars{"11000", "00011", "00101", "00110", "01001",
                                                  "01010", "01100", "10001", "10010", "10100"};
constexpr const char *kFrameBar = "1";

bool IsValidLength(qsizetype n) { return n == 5 || n == 6 || n == 9 || n == 11; }

} // namespace

void EncodePostNet(TBarCodeParams1D &params) {
  QString &d = params.RawData;
  // Hyphens are removed from RawData in place, before the length test, so "12345-6789" counts as 9
  // digits; the caller's data stays stripped even if validation then fails.
  d.remove(QLatin1Char('-'));
  if (!IsValidLength(d.size()))
    RaiseBarcodeError(QStringLiteral("EPOSTNET-1"), Tr("Invalid data length"),
                      Tr("5, 6, 9, or 11 digits only"));
  QString out = QLatin1String(kFrameBar);
  int sum = 0;
  for (QChar c : d) {
    if (!IsDigit(c))
      RaiseBarcodeError(QStringLiteral("EPOSTNET-2"), Tr("Invalid data"),
                        Tr("Numeric only"));
    sum += DigitToInt(c);
    out += QLatin1String(kDigitBars[DigitToInt(c)]);
  }
  // The check digit brings the digit sum up to a multiple of ten. For example, for 12345 the sum
  // is 15, so the check is (10 - 5) % 10 = 5; a sum of 20 gives 0.
  out += QLatin1String(kDigitBars[(10 - sum % 10) % 10]);
  params.EncodedValue = out + QLatin1String(kFrameBar);
}

} // namespace tessella
