// Codabar: a start letter, digits (and - $ : / . +), a stop letter.
#include "barcode/bar_patterns.h"
#include "barcode/barcode_error.h"
#include "barcode/linear_encoders.h"
#include "core/base/text_routines.h"

#include <array>

namespace tessella {

namespace {

struct TCodabarChar {
  char Character;
  const char *Elements; // four bars and three spaces, narrow n or wide w
};

constexpr std::array<TCodabarChar, 20> kCodabar{{
    {'0', "nnnnnww"}, {'1', "nnnnwwn"}, {'2', "nnnwnnw"}, {'3', "wwnnnnn"}, {'4', "nnwnnwn"},
    {'5', "wnnnnwn"}, {'6', "nwnnnnw"}, {'7', "nwnnwnn"}, {'8', "nwwnnnn"}, {'9', "wnnwnnn"},
    {'-', "nnnwwnn"}, {'$', "nnwwnnn"}, {':', "wnnnwnw"}, {'/', "wnwnnnw"}, {'.', "wnwnwnn"},
    {'+', "nnwnwnw"}, {'A', "nnwwnwn"}, {'B', "nwnwnnw"}, {'C', "nnnwnww"}, {'D', "nnnwwwn"},
}};

// Start and stop letters are compared without regard to case.
bool IsStartStop(QChar c) {
  const QChar upper = c.toUpper();
  return upper >= QLatin1Char('A') && upper <= QLatin1Char('D');
}

const char *Elements(QChar c) {
  const QChar upper = IsStartStop(c) ? c.toUpper() : c;
  for (const TCodabarChar &row : kCodabar)
    if (upper == QLatin1Char(row.Character))
      return row.Elements;
  return nullptr;
}

} // namespace

void EncodeCodabar(TBarCodeParams1D &params) {
  QString &d = params.RawData;
  d = TrimBlanks(d);
  if (d.size() < 2)
    RaiseBarcodeError(QStringLiteral("ECODABAR-1"), Tr("Data format invalid"),
                      Tr("Invalid length"));
  if (!IsStartStop(d.front()))
    RaiseBarcodeError(QStringLiteral("ECODABAR-2"), Tr("Data format invalid"),
                      Tr("Invalid START character"));
  if (!IsStartStop(d.back()))
    RaiseBarcodeError(QStringLiteral("ECODABAR-3"), Tr("Data format invalid"),
                      Tr("Invalid STOP character"));
  if (!IsNumber(d.mid(1, d.size() - 2)))
    RaiseBarcodeError(QStringLiteral("ECODABAR-4"),
                      Tr("Data contains non-numeric characters"));
  QStringList patterns;
  for (QChar c : d) {
    const char *elements = Elements(c);
    // A number may pass with an exponent or blanks, which have no bars.
    if (!elements)
      RaiseBarcodeError(QStringLiteral("ECODABAR-5"), Tr("Invalid data"),
                        Tr("Only digits and - $ : / . + can be encoded"));
    patterns << ExpandWideNarrow(elements);
  }
  params.EncodedValue = JoinWithGaps(patterns);
}

} // namespace tessella
