// ECC 200 data encodation (ISO/IEC 16022, 5.2): ASCII and Base256 with the look-ahead test
// choosing between them, then padding and size selection.
#include "barcode/barcode_error.h"
#include "barcode/datamatrix.h"

#include <array>
#include <cmath>

namespace tessella {

namespace {

// Pairs run 130 to 229; "42" becomes 130 + 40 + 2 = 172.
constexpr int kAsciiDigitPairBase = 130; // two digits d1 d2: 130 + 10 d1 + d2
constexpr int kLatchBase256 = 231;
constexpr int kUpperShift = 235;         // next byte is 128 + (codeword - 1)
// Bytes 128 to 255 follow the shift as b - 127, so byte 200 is written as 73.
constexpr int kUpperShiftOffset = 127;
constexpr int kPad = 129;
constexpr int kBase256ShortLength = 249; // longer fields take two length bytes
// A field of n bytes above 249 writes 249 + n / 250, then n % 250: n = 1000 gives 253 and 0, n =
// 300 gives 250 and 50.
constexpr int kBase256LengthUnit = 250;
// Decide is consulted only once this many bytes have been counted; shorter tails go to
// DecideAtEnd.
constexpr int kLookAheadMinBytes = 5;
constexpr double kRoundUp = 0.9999999;

[[noreturn]] void RaiseCapacityError() {
  throw EBarcodeError(QString(), Tr("数据超出二维码容量！"));
}

[[noreturn]] void RaiseBase256Error() {
  throw EBarcodeError(QString(), Tr("Base256数据块大于1555字节！"));
}

bool IsDigitByte(uint8_t b) { return b >= '0' && b <= '9'; }
bool IsUpper(uint8_t b) { return b >= 'A' && b <= 'Z'; }
bool IsLower(uint8_t b) { return b >= 'a' && b <= 'z'; }
bool IsX12Terminator(uint8_t b) { return b == '\r' || b == '*' || b == '>'; }
bool IsX12Native(uint8_t b) { return IsX12Terminator(b) || b == ' ' || IsDigitByte(b) || IsUpper(b); }

// The six running counts of the look-ahead test, each kept at 32-bit float precision.
struct TModeCounts {
  // Indexed in TDataMatrixMode order: Ascii, C40, Text, X12, Edifact, Base256.
  std::array<float, 6> V{};
  float &operator[](TDataMatrixMode m) { return V[size_t(m)]; }
  float operator[](TDataMatrixMode m) const { return V[size_t(m)]; }
  // The sum is formed in double and stored back as float, so rounding happens after each addition.
  void Add(TDataMatrixMode m, double amount) { (*this)[m] = float(double((*this)[m]) + amount); }

  // Adds each mode's codeword cost of one byte; for 'A': Ascii 1, C40 and X12 2/3, Text 4/3,
  // Edifact 3/4.
  void Count(uint8_t b) {
    using enum TDataMatrixMode;
    const bool high = b >= 128;
    Add(Ascii, IsDigitByte(b) ? 0.5 : high ? 2 : 1);
    Add(C40, b == ' ' || IsDigitByte(b) || IsUpper(b) ? 2.0 / 3 : high ? 8.0 / 3 : 4.0 / 3);
    Add(Text, b == ' ' || IsDigitByte(b) || IsLower(b) ? 2.0 / 3 : high ? 8.0 / 3 : 4.0 / 3);
    Add(X12, IsX12Native(b) ? 2.0 / 3 : high ? 13.0 / 3 : 10.0 / 3);
    Add(Edifact, b >= 32 && b <= 94 ? 3.0 / 4 : high ? 17.0 / 4 : 13.0 / 4);
    Add(Base256, 1);
  }

  // True when count(m) + margin compares (less, or less-or-equal) with every other mode.
  bool BeatsAll(TDataMatrixMode m, double margin, bool orEqual,
                std::initializer_list<TDataMatrixMode> others) const {
    const double mine = double((*this)[m]) + margin;
    for (TDataMatrixMode o : others) {
      const double theirs = (*this)[o];
      // With orEqual a tie still passes; without it the mode must be strictly lower.
      if (orEqual ? mine > theirs : mine >= theirs)
        return false;
    }
    return true;
  }
};

// The decision after five or more bytes; nullopt to count the next byte.
std::optional<TDataMatrixMode> Decide(const TModeCounts &c, bool lastByte, uint8_t byte) {
  using enum TDataMatrixMode;
  // ASCII wins when its count plus one codeword still ties or beats every other mode.
  if (c.BeatsAll(Ascii, 1, true, {C40, Text, X12, Edifact, Base256}))
    return Ascii;
  // Base256 wins when ASCII is at least one codeword dearer, or when it ties or beats the four
  // text-like modes with no margin.
  if (double(c[Base256]) + 1 <= c[Ascii] || c.BeatsAll(Base256, 0, true, {C40, Text, X12, Edifact}))
    return Base256;
  if (c.BeatsAll(Edifact, 1, false, {Ascii, C40, Text, X12, Base256}))
    return Edifact;
  if (c.BeatsAll(Text, 1, false, {Ascii, C40, X12, Edifact, Base256}))
    return Text;
  if (c.BeatsAll(X12, 1, false, {Ascii, C40, Text, Edifact, Base256}))
    return X12;
  // C40 is not compared with X12 here; an exact tie between them goes to X12 when the byte just
  // counted is an X12 terminator and not the last byte.
  if (c.BeatsAll(C40, 1, false, {Ascii, Base256, Edifact, Text})) {
    if (c[C40] == c[X12] && !lastByte && IsX12Terminator(byte))
      return X12;
    return C40;
  }
  return std::nullopt;
}

// The decision when the data end first: every count rounded up.
TDataMatrixMode DecideAtEnd(TModeCounts c) {
  using enum TDataMatrixMode;
  for (float &v : c.V)
    v = float(std::trunc(double(v) + kRoundUp));
  // Without margins ASCII alone wins ties; the later modes need a strict lead, and C40 takes
  // whatever remains.
  if (c.BeatsAll(Ascii, 0, true, {C40, Text, X12, Edifact, Base256}))
    return Ascii;
  if (c.BeatsAll(Base256, 0, false, {Ascii, C40, Text, X12, Edifact}))
    return Base256;
  if (c.BeatsAll(Edifact, 0, false, {Ascii, C40, Text, X12, Base256}))
    return Edifact;
  if (c.BeatsAll(Text, 0, false, {Ascii, C40, X12, Edifact, Base256}))
    return Text;
  if (c.BeatsAll(X12, 0, false, {Ascii, C40, Text, Edifact, Base256}))
    return X12;
  return C40;
}

// 255-state randomising of a Base256 byte at 1-based codeword position k.
uint8_t Randomise255(int value, int k) { return uint8_t((value + (149 * k) % 255 + 1) % 256); }

// Holds a reference to the caller's bytes, so it must not outlive them.
class TEncodation {
public:
  explicit TEncodation(const QByteArray &bytes) : FBytes(bytes) {}

  std::vector<uint8_t> Run() {
    while (FPos < FBytes.size())
      AsciiStep();
    return FCodewords;
  }

private:
  uint8_t Byte(qsizetype i) const { return uint8_t(FBytes[i]); }

  // Every codeword passes here, so the capacity error is raised as soon as a 1559th would be
  // written.
  void Add(int codeword) {
    if (FCodewords.size() >= size_t(kDataMatrixMaxCodewords))
      RaiseCapacityError();
    FCodewords.push_back(uint8_t(codeword));
  }
  void AddRandomised(int value) { Add(Randomise255(value, int(FCodewords.size()) + 1)); }

  void AsciiStep() {
    const uint8_t b = Byte(FPos);
    if (FPos + 1 < FBytes.size() && IsDigitByte(b) && IsDigitByte(Byte(FPos + 1))) {
      Add(kAsciiDigitPairBase + (b - '0') * 10 + (Byte(FPos + 1) - '0'));
      FPos += 2;
    } else if (DataMatrixLookAhead(FBytes, int(FPos), TDataMatrixMode::Ascii) ==
               TDataMatrixMode::Base256) {
      Add(kLatchBase256);
      Base256Field();
    } else if (b >= 128) {
      Add(kUpperShift);
      Add(b - kUpperShiftOffset);
      ++FPos;
    } else {
      Add(b + 1);
      ++FPos;
    }
  }

  // Collects bytes while the test keeps answering Base256, then writes the field: its length
  // and its bytes, all randomised. Encodation goes on in ASCII.
  void Base256Field() {
    // The field is gathered first because its length codewords precede its bytes.
    QByteArray field;
    while (FPos < FBytes.size() &&
           DataMatrixLookAhead(FBytes, int(FPos), TDataMatrixMode::Base256) ==
               TDataMatrixMode::Base256) {
      // Checked before appending, so a field holds at most 1555 bytes and the attempt at a 1556th
      // raises.
      if (field.size() >= kDataMatrixMaxBase256Field)
        RaiseBase256Error();
      field += FBytes[FPos++];
    }
    const int n = int(field.size());
    if (n <= kBase256ShortLength) {
      AddRandomised(n);
    } else {
      AddRandomised(kBase256ShortLength + n / kBase256LengthUnit);
      AddRandomised(n % kBase256LengthUnit);
    }
    for (char c : field)
      AddRandomised(uint8_t(c));
  }

  const QByteArray &FBytes;
  qsizetype FPos = 0;
  std::vector<uint8_t> FCodewords;
};

} // namespace

// U+00E9 gives the single byte 0xE9, U+0141 the bytes 0x01 and 0x41; an empty text gives no bytes.
QByteArray DataMatrixByteText(const QString &text) {
  QByteArray bytes;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u >= 256)
      bytes += char(u >> 8);
    bytes += char(u & 0xFF);
  }
  return bytes;
}

TDataMatrixMode DataMatrixLookAhead(const QByteArray &bytes, int p, TDataMatrixMode current) {
  using enum TDataMatrixMode;
  TModeCounts c;
  if (current == Ascii) {
    c.V = {0, 1, 1, 1, 1, 1.25f};
  } else {
    // From another mode the current one starts at zero, ASCII at one and the rest a codeword
    // further; from ASCII all others start one behind, Base256 1.25.
    c.V = {1, 2, 2, 2, 2, 2.25f};
    c[current] = 0;
  }
  for (qsizetype k = p; k < bytes.size(); ++k) {
    const uint8_t b = uint8_t(bytes[k]);
    c.Count(b);
    // k - p + 1 is the number of bytes counted, so a decision is first tried at the fifth.
    if (k - p + 1 >= kLookAheadMinBytes)
      if (std::optional<TDataMatrixMode> mode = Decide(c, k + 1 == bytes.size(), b))
        return *mode;
  }
  return DecideAtEnd(c);
}

std::vector<uint8_t> DataMatrixEncodation(const QByteArray &bytes) {
  return TEncodation(bytes).Run();
}

// Capacity five after three codewords: 129 is added, then k = 5 gives 129 + 239 + 1 = 369, less
// 254 is 115.
void DataMatrixPad(std::vector<uint8_t> &codewords, int dataCodewords) {
  if (codewords.size() < size_t(dataCodewords))
    codewords.push_back(kPad);
  // 253-state randomising of the further pads.
  while (codewords.size() < size_t(dataCodewords)) {
    const int k = int(codewords.size()) + 1;
    int pad = kPad + (149 * k) % 253 + 1;
    if (pad > 254)
      pad -= 254;
    codewords.push_back(uint8_t(pad));
  }
}

// Squares are searched through indexes 1 to 24, rectangles 25 to 30; the first size holding the
// count wins.
int DataMatrixSizeFor(int codewordCount, TDataMatrixShape shape) {
  const int first = shape == TDataMatrixShape::Square ? 1 : kDataMatrixSquareSizes + 1;
  const int last = shape == TDataMatrixShape::Square ? kDataMatrixSquareSizes : kDataMatrixSizeCount;
  for (int index = first; index <= last; ++index)
    if (DataMatrixSize(index).DataCodewords >= codewordCount)
      return index;
  RaiseCapacityError();
}

} // namespace tessella
