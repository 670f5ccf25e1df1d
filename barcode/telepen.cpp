// Telepen: full ASCII, with digit pairs packed into one character in numeric mode. Three
// start/stop pairs say which part of the data is numeric.
#include "barcode/barcode_error.h"
#include "barcode/linear_encoders.h"
#include "core/base/text_routines.h"

#include <array>

namespace tessella {

// The symbology's tables and steps, named so that they stay apart from the other symbologies'.
namespace telepen {

// Sixteen modules for each ASCII code 0 to 127.
constexpr std::array<const char *, 128> kAscii{
    "1110111011101110", "1011101110111010", "1110001110111010", "1010111011101110",  // 0-3
    "1110101110111010", "1011100011101110", "1000100011101110", "1010101110111010",  // 4-7
    "1110111000111010", "1011101011101110", "1110001011101110", "1010111000111010",  // 8-11
    "1110101011101110", "1010001000111010", "1000101000111010", "1010101011101110",  // 12-15
    "1110111010111010", "1011101110001110", "1110001110001110", "1010111010111010",  // 16-19
    "1110101110001110", "1011100010111010", "1000100010111010", "1010101110001110",  // 20-23
    "1110100010001110", "1011101010111010", "1110001010111010", "1010100010001110",  // 24-27
    "1110101010111010", "1010001010001110", "1000101010001110", "1010101010111010",  // 28-31
    "1110111011100010", "1011101110101110", "1110001110101110", "1010111011100010",  // 32-35
    "1110101110101110", "1011100011100010", "1000100011100010", "1010101110101110",  // 36-39
    "1110111000101110", "1011101011100010", "1110001011100010", "1010111000101110",  // 40-43
    "1110101011100010", "1010001000101110", "1000101000101110", "1010101011100010",  // 44-47
    "1110111010101110", "1011101000100010", "1110001000100010", "1010111010101110",  // 48-51
    "1110101000100010", "1011100010101110", "1000100010101110", "1010101000100010",  // 52-55
    "1110100010100010", "1011101010101110", "1110001010101110", "1010100010100010",  // 56-59
    "1110101010101110", "1010001010100010", "1000101010100010", "1010101010101110",  // 60-63
    "1110111011101010", "1011101110111000", "1110001110111000", "1010111011101010",  // 64-67
    "1110101110111000", "1011100011101010", "1000100011101010", "1010101110111000",  // 68-71
    "1110111000111000", "1011101011101010", "1110001011101010", "1010111000111000",  // 72-75
    "1110101011101010", "1010001000111000", "1000101000111000", "1010101011101010",  // 76-79
    "1110111010111000", "1011101110001010", "1110001110001010", "1010111010111000",  // 80-83
    "1110101110001010", "1011100010111000", "1000100010111000", "1010101110001010",  // 84-87
    "1110100010001010", "1011101010111000", "1110001010111000", "1010100010001010",  // 88-91
    "1110101010111000", "1010001010001010", "1000101010001010", "1010101010111000",  // 92-95
    "1110111010001000", "1011101110101010", "1110001110101010", "1010111010001000",  // 96-99
    "1110101110101010", "1011100010001000", "1000100010001000", "1010101110101010",  // 100-103
    "1110111000101010", "1011101010001000", "1110001010001000", "1010111000101010",  // 104-107
    "1110101010001000", "1010001000101010", "1000101000101010", "1010101010001000",  // 108-111
    "1110111010101010", "1011101000101000", "1110001000101000", "1010111010101010",  // 112-115
    "1110101000101000", "1011100010101010", "1000100010101010", "1010101000101000",  // 116-119
    "1110100010101000", "1011101010101010", "1110001010101010", "1010100010101000",  // 120-123
    "1110101010101010", "1010001010101000", "1000101010101000", "1010101010101010",  // 124-127
};

// Start and stop characters, codes 256 to 261.
enum TStartStop { START1, STOP1, START2, STOP2, START3, STOP3 };
// Indexed by TStartStop, so the enum's order and this array's order must match.
constexpr std::array<const char *, 6> kStartStop{"1010101010111000", "1110001010101010",
                                                 "1010101011101000", "1110100010101010",
                                                 "1010101110101000", "1110101000101010"};

constexpr int kDLE = 16;            // switches from numeric to ASCII (or back)
constexpr int kNumericOffset = 27;  // a digit pair's value + 27 is its code
constexpr int kCheckModulus = 127;
constexpr int kLongRun = 4;         // digits at an end worth a numeric part

// FChecksum is never reset, so each encoding needs a new object.
class TTelepenEncoder {
public:
  // Counts the digits at the start (lead) and at the end (trail) and picks one of four layouts.
  // All-digit data uses START2. When both runs are shorter than kLongRun, START1 puts everything
  // in ASCII. A longer leading run uses START2 with the numeric part first. Otherwise START3 puts
  // ASCII first and the trailing digits in numeric mode.
  QString Encode(const QString &d) {
    const qsizetype n = d.size();
    qsizetype lead = 0, trail = 0;
    while (lead < n && IsDigit(d[lead]))
      ++lead;
    while (trail < n && IsDigit(d[n - 1 - trail]))
      ++trail;
    if (lead == n) {
      // An odd count leaves the last digit to ASCII: 12345 packs 12 and 34, then DLE and 5.
      const qsizetype numeric = n % 2 == 0 ? n : n - 1;
      NumericThenAscii(START2, d, numeric);
    } else if (lead < kLongRun && trail < kLongRun) {
      FOut = QLatin1String(kStartStop[START1]);
      Ascii(d);
      Finish(STOP1);
    } else if (trail < lead) {
      NumericThenAscii(START2, d, lead % 2 == 0 ? lead : lead - 1);
    } else {
      // ascii is the length of the ASCII part; an odd trail moves one digit into it. For example,
      // "AB12345" (n 7, trail 5) gives ascii 3, so "AB1" goes in ASCII and "2345" in numeric mode.
      const qsizetype ascii = trail % 2 == 0 ? n - trail : n - trail + 1;
      FOut = QLatin1String(kStartStop[START3]);
      Ascii(d.left(ascii));
      Code(kDLE);
      Numeric(d.mid(ascii));
      Finish(STOP3);
    }
    return FOut;
  }

private:
  // Encodes the numeric prefix, then adds DLE and the ASCII rest only when characters remain, and
  // closes with STOP2.
  void NumericThenAscii(TStartStop start, const QString &d, qsizetype numeric) {
    FOut = QLatin1String(kStartStop[start]);
    Numeric(d.left(numeric));
    if (numeric < d.size()) {
      Code(kDLE);
      Ascii(d.mid(numeric));
    }
    Finish(STOP2);
  }

  // Every character sent through here adds its code to the checksum, including numeric pairs and
  // DLE; start, stop and check patterns bypass it.
  void Code(int code) {
    FOut += QLatin1String(kAscii[code]);
    FChecksum += code;
  }

  void Ascii(const QString &text) {
    for (QChar c : text) {
      // Only codes 0 to 127 have patterns; anything else raises ETELEPEN-1 before the table is
      // indexed.
      if (c.unicode() >= kAscii.size())
        RaiseBarcodeError(QStringLiteral("ETELEPEN-1"),
                          Tr("Invalid data when encoding ASCII"));
      Code(c.unicode());
    }
  }

  void Numeric(const QString &digits) {
    // The odd-length test runs first, so digits[i + 1] is always in range in the loop below.
    if (digits.size() % 2 != 0)
      RaiseBarcodeError(QStringLiteral("ETELEPEN-2"), Tr("Numeric encoding failed"));
    for (qsizetype i = 0; i < digits.size(); i += 2) {
      if (!IsDigit(digits[i]) || !IsDigit(digits[i + 1]))
        RaiseBarcodeError(QStringLiteral("ETELEPEN-2"), Tr("Numeric encoding failed"));
      // A pair's value from 00 to 99 becomes code 27 to 126; for example, 42 gives 69.
      Code(DigitToInt(digits[i]) * 10 + DigitToInt(digits[i + 1]) + kNumericOffset);
    }
  }

  void Finish(TStartStop stop) {
    // For example, a sum of 300 gives 300 % 127 = 46 and check code 81. A multiple of 127 gives
    // 127, so the index stays between 1 and 127.
    FOut += QLatin1String(kAscii[kCheckModulus - FChecksum % kCheckModulus]);
    FOut += QLatin1String(kStartStop[stop]);
  }

  QString FOut;
  int64_t FChecksum = 0;
};

} // namespace telepen

void EncodeTelepen(TBarCodeParams1D &params) {
  using namespace telepen;
  // A fresh encoder per call starts with FChecksum at zero.
  params.EncodedValue = TTelepenEncoder().Encode(params.RawData);
}

} // namespace tessella
