/*
 * String helpers for the linear encoders' patterns, in which '1' is a dark module and '0' a light
 * one.
 */
#include "barcode/bar_patterns.h"

namespace tessella {

QString ExpandWideNarrow(const char *elements) {
  QString out;
  for (int i = 0; elements[i]; ++i) {
    // Even positions are bars and odd ones are spaces, so "wnn" gives "11"+"0"+"1" = "1101"; any
    // character but 'w' counts as narrow.
    const QChar module = i % 2 == 0 ? QLatin1Char('1') : QLatin1Char('0');
    out += QString(elements[i] == 'w' ? 2 : 1, module);
  }
  return out;
}

QString JoinWithGaps(const QStringList &patterns) { return patterns.join(QLatin1Char('0')); }

QString TrimBlanks(const QString &text) {
  qsizetype first = 0, last = text.size();
  while (first < last && text[first].unicode() <= ' ')
    ++first;
  while (last > first && text[last - 1].unicode() <= ' ')
    --last;
  return text.mid(first, last - first);
}

} // namespace tessella
