// Code 128 (ISO/IEC 15417). The table first, then the encoder: split the data into items,
// put start and code-change items in front of them, look every item up in its code set, add
// the check character and the stop pattern.
#include "barcode/code128.h"

#include "barcode/barcode_error.h"
#include "barcode/barcode_request.h"
#include "barcode/linear_encoders.h"
#include "core/base/text_routines.h"
#include "core/base/translate.h"

#include <QStringList>
#include <algorithm>
#include <array>

namespace tessella {

// The symbology's tables and steps, named so that they stay apart from the other symbologies'.
namespace code128 {

// Symbol patterns by value 0 to 105.
constexpr std::array<const char *, 106> kPatterns{
    "11011001100", "11001101100", "11001100110", "10010011000", "10010001100",
    "10001001100", "10011001000", "10011000100", "10001100100", "11001001000",
    "11001000100", "11000100100", "10110011100", "10011011100", "10011001110",
    "10111001100", "10011101100", "10011100110", "11001110010", "11001011100",
    "11001001110", "11011100100", "11001110100", "11101101110", "11101001100",
    "11100101100", "11100100110", "11101100100", "11100110100", "11100110010",
    "11011011000", "11011000110", "11000110110", "10100011000", "10001011000",
    "10001000110", "10110001000", "10001101000", "10001100010", "11010001000",
    "11000101000", "11000100010", "10110111000", "10110001110", "10001101110",
    "10111011000", "10111000110", "10001110110", "11101110110", "11010001110",
    "11000101110", "11011101000", "11011100010", "11011101110", "11101011000",
    "11101000110", "11100010110", "11101101000", "11101100010", "11100011010",
    "11101111010", "11001000010", "11110001010", "10100110000", "10100001100",
    "10010110000", "10010000110", "10000101100", "10000100110", "10110010000",
    "10110000100", "10011010000", "10011000010", "10000110100", "10000110010",
    "11000010010", "11001010000", "11110111010", "11000010100", "10001111010",
    "10100111100", "10010111100", "10010011110", "10111100100", "10011110100",
    "10011110010", "11110100100", "11110010100", "11110010010", "11011011110",
    "11011110110", "11110110110", "10101111000", "10100011110", "10001011110",
    "10111101000", "10111100010", "11110101000", "11110100010", "10111011110",
    "10111101110", "11101011110", "11110101110", "11010000100", "11010010000",
    "11010011100",
};
constexpr const char *kStopPattern = "11000111010";
constexpr const char *kTermination = "11"; // the stop symbol's final bar

constexpr int kCodeC = 99, kCodeB = 100, kCodeA = 101, kStartA = 103, kStartB = 104,
              kStartC = 105;
constexpr int kCheckModulus = 103;

// Function characters as written in the data.
const QChar kFnc1(0x00C8), kFnc2(0x00C9), kFnc3(0x00CA), kFnc4(0x00CB);

// One symbol: its value and what it means in code sets A, B and C.
struct TCode128Data {
  QString Value, A, B, C, Encoding;
};

enum class TColumn { A, B, C };

const QString &Field(const TCode128Data &row, TColumn column) {
  return column == TColumn::A ? row.A : column == TColumn::B ? row.B : row.C;
}

// The meaning of values 96 to 105 (and the stop row) in sets A, B and C.
struct TSpecialRow {
  QString A, B, C;
};

std::vector<TCode128Data> BuildTable() {
  const std::array<TSpecialRow, 10> specials{{
      {QString(kFnc3), QString(kFnc3), "96"},
      {QString(kFnc2), QString(kFnc2), "97"},
      {"SHIFT", "SHIFT", "98"},
      {"CODE_C", "CODE_C", "99"},
      {"CODE_B", QString(kFnc4), "CODE_B"},
      {QString(kFnc4), "CODE_A", "CODE_A"},
      {QString(kFnc1), QString(kFnc1), QString(kFnc1)},
      {"START_A", "START_A", "START_A"},
      {"START_B", "START_B", "START_B"},
      {"START_C", "START_C", "START_C"},
  }};
  std::vector<TCode128Data> table;
  for (int value = 0; value < 106; ++value) {
    TCode128Data row{QString::number(value), {}, {}, {}, QLatin1String(kPatterns[value])};
    if (value < 96) {
      row.A = QChar(value < 64 ? 32 + value : value - 64);
      row.B = QChar(32 + value);
      row.C = QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    } else {
      const TSpecialRow &s = specials[value - 96];
      row.A = s.A, row.B = s.B, row.C = s.C;
    }
    table.push_back(row);
  }
  table.push_back({QString(), "STOP", "STOP", "STOP", QLatin1String(kStopPattern)});
  return table;
}

const std::vector<TCode128Data> &Table() {
  static const std::vector<TCode128Data> table = BuildTable();
  return table;
}

// The first row whose field in the column equals the text; -1 when none does.
int Lookup(TColumn column, const QString &text) {
  const std::vector<TCode128Data> &table = Table();
  for (size_t i = 0; i < table.size(); ++i)
    if (Field(table[i], column) == text)
      return int(i);
  return -1;
}

// Fills each "%s" of the format in turn with the next argument.
QString FormatS(const QString &format, const QStringList &args) {
  QString out;
  qsizetype from = 0;
  for (const QString &arg : args) {
    const qsizetype at = format.indexOf(QLatin1String("%s"), from);
    if (at < 0)
      break;
    out += format.mid(from, at - from) + arg;
    from = at + 2;
  }
  return out + format.mid(from);
}

bool IsStartOrCodeChange(const QString &item) {
  return item.startsWith(QLatin1String("START_")) || item.startsWith(QLatin1String("CODE_"));
}

TColumn ColumnOfSet(QChar set) {
  return set == QLatin1Char('A') ? TColumn::A : set == QLatin1Char('B') ? TColumn::B : TColumn::C;
}

// A start or code-change row that could precede an item, and the field naming it.
struct TCandidate {
  int Row;
  TColumn Naming;
};

class TCode128Encoder {
public:
  explicit TCode128Encoder(const TBarCodeParams1D &params)
      : FType(params.EncodedType), FData(params.RawData) {
    if (FType == btCODE128A)
      FSet = QLatin1Char('A');
    else if (FType == btCODE128B)
      FSet = QLatin1Char('B');
    else if (FType == btCODE128C)
      FSet = QLatin1Char('C');
  }

  std::vector<int> Values() {
    SplitItems();
    InsertStartAndCodeChanges();
    std::vector<int> values = ItemValues();
    values.push_back(CheckValue(values));
    return values;
  }

private:
  bool Automatic() const { return FSet.isNull(); }

  void SplitItems() {
    if (FSet == QLatin1Char('A') || FSet == QLatin1Char('B')) {
      for (QChar c : FData)
        FItems << QString(c);
      return;
    }
    QString data = FData;
    if (FSet == QLatin1Char('C')) {
      if (!IsNumber(data))
        RaiseBarcodeError(QStringLiteral("EC128-6"),
                          Tr("Only numeric values can be encoded with C128-C"));
      if (data.size() % 2 != 0)
        data.prepend(QLatin1Char('0'));
    }
    // Two digits in a row form one item; anything else stands alone.
    for (qsizetype i = 0; i < data.size(); ++i) {
      if (IsDigit(data[i]) && i + 1 < data.size() && IsDigit(data[i + 1])) {
        FItems << data.mid(i, 2);
        ++i;
      } else {
        FItems << QString(data[i]);
      }
    }
  }

  void InsertStartAndCodeChanges() {
    if (!Automatic()) {
      FItems.prepend(QStringLiteral("START_") + FSet);
      return;
    }
    if (FItems.isEmpty())
      RaiseBarcodeError(QStringLiteral("EC128-1"), Tr("Data length invalid"),
                        Tr("Nothing to encode"));
    QString current;
    for (qsizetype i = 0; i < FItems.size();) {
      const std::vector<TCandidate> candidates = Candidates(FItems[i]);
      if (!current.isEmpty() && std::any_of(candidates.begin(), candidates.end(),
                                            [&](const TCandidate &c) { return ServesSet(c, current); })) {
        ++i;
        continue;
      }
      const QString naming = Field(Table()[candidates.front().Row], candidates.front().Naming);
      FItems.insert(i, naming);
      current = naming.mid(naming.indexOf(QLatin1Char('_')) + 1);
      i += 2;
    }
  }

  static bool ServesSet(const TCandidate &candidate, const QString &set) {
    const TCode128Data &row = Table()[candidate.Row];
    return row.A.endsWith(set, Qt::CaseInsensitive) || row.B.endsWith(set, Qt::CaseInsensitive) ||
           row.C.endsWith(set, Qt::CaseInsensitive);
  }

  // The start (first item) or code-change rows that can precede the item.
  std::vector<TCandidate> Candidates(const QString &item) {
    if (item.size() >= 2 && IsDigit(item[0]) && IsDigit(item[1]))
      return {{Choose(kStartC, kCodeC), TColumn::A}};
    std::vector<TCandidate> candidates;
    bool inA = false, inB = false;
    for (const TCode128Data &row : Table()) {
      if (inA && inB)
        break;
      if (!inA && item == row.A) {
        inA = true;
        candidates.push_back({Choose(kStartA, kCodeA), TColumn::B});
      } else if (!inB && item == row.B) {
        inB = true;
        candidates.push_back({Choose(kStartB, kCodeB), TColumn::A});
      }
    }
    if (candidates.empty())
      RaiseBarcodeError(QStringLiteral("EC128-2"),
                        Tr("Could not determine start character"));
    return candidates;
  }

  int Choose(int start, int codeChange) {
    if (FStartRow >= 0)
      return codeChange;
    FStartRow = start;
    return start;
  }

  // Every item's value in the set it is encoded in. In automatic mode the set is the one the
  // last start or code change selected, so FNC4 counts 100 in set B and 101 in set A.
  std::vector<int> ItemValues() const {
    std::vector<int> values;
    QChar set = Automatic() ? QLatin1Char('A') : FSet;
    for (const QString &item : FItems) {
      const int row = Lookup(ColumnOfSet(set), item);
      if (row < 0)
        RaiseBarcodeError(QStringLiteral("EC128-5"),
                          FormatS(Tr("Could not find encoding of a value( %s ) in C128 type %s"),
                                  {item, BarcodeTypeName(FType)}));
      if (Automatic() && IsStartOrCodeChange(item))
        set = item.back();
      values.push_back(row);
    }
    return values;
  }

  static int CheckValue(const std::vector<int> &values) {
    int64_t sum = values.empty() ? 0 : values.front();
    for (size_t k = 1; k < values.size(); ++k)
      sum += int64_t(k) * values[k];
    return int(sum % kCheckModulus);
  }

  TBarcodeType1D FType;
  QString FData;
  QChar FSet; // A, B or C; null in automatic mode
  QStringList FItems;
  int FStartRow = -1;
};

} // namespace code128

std::vector<int> Code128SymbolValues(const TBarCodeParams1D &params) {
  using namespace code128;
  return TCode128Encoder(params).Values();
}

QString Code128SymbolPattern(int value) { return code128::Table().at(size_t(value)).Encoding; }

void EncodeCode128(TBarCodeParams1D &params) {
  using namespace code128;
  QString pattern;
  for (int value : Code128SymbolValues(params))
    pattern += Code128SymbolPattern(value);
  params.EncodedValue = pattern + QLatin1String(kStopPattern) + QLatin1String(kTermination);
}

} // namespace tessella
