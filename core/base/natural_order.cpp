#include "core/base/natural_order.h"

namespace tessella {

namespace {

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The run of digits starting at pos, without its leading zeros; pos moves past the run.
QStringView DigitRun(const QString &text, qsizetype &pos) {
  while (pos < text.size() && text[pos] == QLatin1Char('0'))
    ++pos;
  const qsizetype start = pos;
  while (pos < text.size() && IsAsciiDigit(text[pos]))
    ++pos;
  return QStringView(text).mid(start, pos - start);
}

// Two runs of digits by value: the longer number is larger, else the first differing digit.
int CompareNumbers(QStringView a, QStringView b) {
  if (a.size() != b.size())
    return a.size() < b.size() ? -1 : 1;
  return a.compare(b);
}

} // namespace

int NaturalCompare(const QString &a, const QString &b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsAsciiDigit(a[i]) && IsAsciiDigit(b[j])) {
      if (const int order = CompareNumbers(DigitRun(a, i), DigitRun(b, j)))
        return order;
      continue;
    }
    const char32_t x = a[i++].toCaseFolded().unicode(), y = b[j++].toCaseFolded().unicode();
    if (x != y)
      return x < y ? -1 : 1;
  }
  if (i < a.size() || j < b.size())
    return i < a.size() ? 1 : -1;
  return a.compare(b);
}

} // namespace tessella
