// Code 93: 47 characters with two check characters (C and K).
#include "barcode/barcode_error.h"
#include "barcode/linear_encoders.h"

#include <array>

namespace tessella {

// The symbology's tables and steps, named so that they stay apart from the other symbologies'.
namespace code93 {

// One row of the table: the value, the character standing for it and its nine modules.
// "(", ")", "#" and "@" stand for the shift characters ($), (%), (/) and (+).
struct TCode93Data {
  const char *Value;
  char Character;
  const char *Encoding;
};

constexpr std::array<TCode93Data, 48> kCode93{{
    {"0", '0', "100010100"},  {"1", '1', "101001000"},  {"2", '2', "101000100"},
    {"3", '3', "101000010"},  {"4", '4', "100101000"},  {"5", '5', "100100100"},
    {"6", '6', "100100010"},  {"7", '7', "101010000"},  {"8", '8', "100010010"},
    {"9", '9', "100001010"},  {"10", 'A', "110101000"}, {"11", 'B', "110100100"},
    {"12", 'C', "110100010"}, {"13", 'D', "110010100"}, {"14", 'E', "110010010"},
    {"15", 'F', "110001010"}, {"16", 'G', "101101000"}, {"17", 'H', "101100100"},
    {"18", 'I', "101100010"}, {"19", 'J', "100110100"}, {"20", 'K', "100011010"},
    {"21", 'L', "101011000"}, {"22", 'M', "101001100"}, {"23", 'N', "101000110"},
    {"24", 'O', "100101100"}, {"25", 'P', "100010110"}, {"26", 'Q', "110110100"},
    {"27", 'R', "110110010"}, {"28", 'S', "110101100"}, {"29", 'T', "110100110"},
    {"30", 'U', "110010110"}, {"31", 'V', "110011010"}, {"32", 'W', "101101100"},
    {"33", 'X', "101100110"}, {"34", 'Y', "100110110"}, {"35", 'Z', "100111010"},
    {"36", '-', "100101110"}, {"37", '.', "111010100"}, {"38", ' ', "111010010"},
    {"39", '$', "111001010"}, {"40", '/', "101101110"}, {"41", '+', "101110110"},
    {"42", '%', "110101110"}, {"43", '(', "100100110"}, {"44", ')', "111011010"},
    {"45", '#', "111010110"}, {"46", '@', "100110010"}, {"", '*', "101011110"},
}};
constexpr int kModulus = 47;
constexpr int kCWeightCycle = 20, kKWeightCycle = 15;
constexpr const char *kTermination = "1";

// Compared without regard to letter case.
const TCode93Data *Find(QChar c) {
  const QChar upper = c.toUpper();
  for (const TCode93Data &row : kCode93)
    if (upper == QLatin1Char(row.Character))
      return &row;
  return nullptr;
}

// The value of a character; one outside the table has no value and fails to convert.
int ValueOf(QChar c) {
  const TCode93Data *row = Find(c);
  return StrToInt(QLatin1String(row ? row->Value : ""));
}

// Weights 1 to cycle, repeating, from the rightmost character.
QChar CheckCharacter(const QString &text, int cycle) {
  int sum = 0;
  for (qsizetype i = text.size() - 1, k = 0; i >= 0; --i, ++k)
    sum = (sum + ValueOf(text[i]) * int(1 + k % cycle)) % kModulus;
  return QLatin1Char(kCode93[sum].Character);
}

} // namespace code93

void EncodeCode93(TBarCodeParams1D &params) {
  using namespace code93;
  QString text = params.RawData;
  text += CheckCharacter(text, kCWeightCycle);
  text += CheckCharacter(text, kKWeightCycle);
  const QString frame = QLatin1String(Find(QLatin1Char('*'))->Encoding);
  QString out = frame;
  for (QChar c : text)
    out += QLatin1String(Find(c)->Encoding);
  params.EncodedValue = out + frame + QLatin1String(kTermination);
}

} // namespace tessella
