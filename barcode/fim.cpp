// FIM (facing identification mark): one of four fixed nine-bar patterns, A to D.
#include "barcode/bar_patterns.h"
#include "barcode/barcode_error.h"
#include "barcode/linear_encoders.h"

#include <array>

namespace tessella {

namespace {

// Indexed by the letter minus 'A', so A is entry 0 and D is entry 3; each character becomes one
// module of EncodedValue.
constexpr std::array<const char *, 4> kFimBars{"110010011", "101101101", "110101011",
                                               "111010111"};

} // namespace

// Accepts exactly one letter from A to D, in either case, after blanks are trimmed; anything else
// raises EFIM-1. The size test runs first, so letter[0] is only read when it exists. For example,
// " b " becomes "B", and RawData is rewritten as "B" followed by the second pattern in
// parentheses.
void EncodeFIM(TBarCodeParams1D &params) {
  const QString letter = TrimBlanks(params.RawData).toUpper();
  if (letter.size() != 1 || letter[0] < QLatin1Char('A') || letter[0] > QLatin1Char('D'))
    RaiseBarcodeError(QStringLiteral("EFIM-1"), Tr("Could not determine encoding type"),
                      Tr("Only pass in A, B, C, or D"));
  const QString bars = QLatin1String(kFimBars[letter[0].unicode() - 'A']);
  params.RawData = QStringLiteral("%1(%2)").arg(letter, bars);
  QStringList modules;
  for (QChar bar : bars)
    modules << QString(bar);
  params.EncodedValue = JoinWithGaps(modules);
}

} // namespace tessella
