// Code 39, its full-ASCII extension and LOGMARS (plain Code 39).
#include "barcode/bar_patterns.h"
#include "barcode/barcode_error.h"
#include "barcode/linear_encoders.h"

#include <array>

namespace tessella {

// The symbology's tables and steps, named so that they stay apart from the other symbologies'.
namespace code39 {

struct TCode39Char {
  char Character;
  const char *Elements; // bar, space, ...: narrow n or wide w
};

constexpr std::array<TCode39Char, 44> kCode39{{
    {'0', "nnnwwnwnn"}, {'1', "wnnwnnnnw"}, {'2', "nnwwnnnnw"}, {'3', "wnwwnnnnn"},
    {'4', "nnnwwnnnw"}, {'5', "wnnwwnnnn"}, {'6', "nnwwwnnnn"}, {'7', "nnnwnnwnw"},
    {'8', "wnnwnnwnn"}, {'9', "nnwwnnwnn"}, {'A', "wnnnnwnnw"}, {'B', "nnwnnwnnw"},
    {'C', "wnwnnwnnn"}, {'D', "nnnnwwnnw"}, {'E', "wnnnwwnnn"}, {'F', "nnwnwwnnn"},
    {'G', "nnnnnwwnw"}, {'H', "wnnnnwwnn"}, {'I', "nnwnnwwnn"}, {'J', "nnnnwwwnn"},
    {'K', "wnnnnnnww"}, {'L', "nnwnnnnww"}, {'M', "wnwnnnnwn"}, {'N', "nnnnwnnww"},
    {'O', "wnnnwnnwn"}, {'P', "nnwnwnnwn"}, {'Q', "nnnnnnwww"}, {'R', "wnnnnnwwn"},
    {'S', "nnwnnnwwn"}, {'T', "nnnnwnwwn"}, {'U', "wwnnnnnnw"}, {'V', "nwwnnnnnw"},
    {'W', "wwwnnnnnn"}, {'X', "nwnnwnnnw"}, {'Y', "wwnnwnnnn"}, {'Z', "nwwnwnnnn"},
    {'-', "nwnnnnwnw"}, {'.', "wwnnnnwnn"}, {' ', "nwwnnnwnn"}, {'$', "nwnwnwnnn"},
    {'/', "nwnwnnnwn"}, {'+', "nwnnnwnwn"}, {'%', "nnnwnwnwn"}, {'*', "nwnnwnwnn"},
}};

// Full ASCII: the pair standing for each code 0 to 127 (empty where the character itself is
// in the table).
constexpr std::array<const char *, 128> kFullAscii{
    "%U", "$A", "$B", "$C", "$D", "$E", "$F", "$G", "$H", "$I", "$J", "$K", "$L", "$M", "$N", "$O",
    "$P", "$Q", "$R", "$S", "$T", "$U", "$V", "$W", "$X", "$Y", "$Z", "%A", "%B", "%C", "%D", "%E",
    "",   "/A", "/B", "/C", "",   "",   "/F", "/G", "/H", "/I", "/J", "",   "/L", "",   "",   "",
    "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "/Z", "%F", "%G", "%H", "%I", "%J",
    "%V", "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",
    "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "",   "%K", "%L", "%M", "%N", "%O",
    "%W", "+A", "+B", "+C", "+D", "+E", "+F", "+G", "+H", "+I", "+J", "+K", "+L", "+M", "+N", "+O",
    "+P", "+Q", "+R", "+S", "+T", "+U", "+V", "+W", "+X", "+Y", "+Z", "%P", "%Q", "%R", "%S", "%T",
};

const TCode39Char *Find(QChar c) {
  for (const TCode39Char &row : kCode39)
    if (c == QLatin1Char(row.Character))
      return &row;
  return nullptr;
}

// Characters outside the table become their full-ASCII pairs; others are dropped.
QString ToFullAscii(const QString &text) {
  QString out;
  for (QChar c : text) {
    if (Find(c))
      out += c;
    else if (c.unicode() < kFullAscii.size())
      out += QLatin1String(kFullAscii[c.unicode()]);
  }
  return out;
}

} // namespace code39

void EncodeCode39(TBarCodeParams1D &params) {
  using namespace code39;
  const bool extended = params.EncodedType == btCODE39Extended;
  QString text = params.RawData;
  text.remove(QLatin1Char('*'));
  text = QLatin1Char('*') + text + QLatin1Char('*');
  if (extended)
    text = ToFullAscii(text);
  QStringList patterns;
  for (QChar c : text) {
    const TCode39Char *row = Find(c);
    if (!row)
      RaiseBarcodeError(QStringLiteral("EC39-1"), Tr("Invalid data"),
                        extended ? QString() : Tr("Try using Extended Code39"));
    patterns << ExpandWideNarrow(row->Elements);
  }
  params.EncodedValue = JoinWithGaps(patterns);
}

} // namespace tessella
