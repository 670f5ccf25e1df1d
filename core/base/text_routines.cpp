/*
 * Standalone text helpers with no shared state: a case-insensitive suffix test, delimited-text
 * splitting, a number check and backslash-to-slash conversion.
 */
#include "core/base/text_routines.h"

#include <QLocale>

namespace tessella {

bool EndsText(const QString &text, const QString &suffix) {
  if (text.isEmpty() || suffix.isEmpty() || suffix.size() > text.size())
    return false;
  return text.endsWith(suffix, Qt::CaseInsensitive);
}

QStringList SplitText(const QString &text, QChar delimiter) {
  QStringList fields;
  // Control characters and space (codes 1 to 32) count as blanks; a blank chosen as the delimiter
  // still acts as the delimiter.
  const auto isBlank = [](QChar c) { return c.unicode() > 0 && c.unicode() <= 32; };
  int i = 0;
  const int n = text.size();
  // Leading blanks are skipped, as are blanks after each field.
  while (i < n && isBlank(text[i]) && text[i] != delimiter)
    ++i;
  if (i >= n)
    return fields;
  while (true) {
    QString field;
    if (i < n && text[i] == QLatin1Char('"')) {
      ++i;
      while (i < n) {
        if (text[i] == QLatin1Char('"')) {
          if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
            field += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text[i++];
      }
    } else {
      // An unquoted field also ends at a blank, so with ',' the text "a b,c" splits into a, b and
      // c.
      while (i < n && text[i] != delimiter && !isBlank(text[i]))
        field += text[i++];
    }
    fields << field;
    while (i < n && isBlank(text[i]) && text[i] != delimiter)
      ++i;
    if (i >= n)
      break;
    if (text[i] == delimiter) {
      ++i;
      while (i < n && isBlank(text[i]) && text[i] != delimiter)
        ++i;
      // A delimiter with nothing after it yields a trailing empty field, so "a," gives a and an
      // empty text.
      if (i >= n) {
        fields << QString();
        break;
      }
    }
  }
  return fields;
}

bool IsNumber(const QString &text) {
  bool ok = false;
  QLocale::c().toDouble(text, &ok);
  // The C locale goes first, so "1.5" passes under any locale; "1,5" passes only where the current
  // locale uses a comma.
  if (!ok)
    QLocale().toDouble(text, &ok);
  return ok;
}

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString NormalizeSeparators(const QString &name) {
  QString out = name;
  out.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return out;
}

} // namespace tessella
