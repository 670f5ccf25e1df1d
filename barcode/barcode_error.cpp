/*
 * Builds and throws the barcode error texts, and converts digits and decimal texts to int. A
 * failed conversion throws EConvertError with a translated message that names the rejected text.
 */
#include "barcode/barcode_error.h"

#include "core/base/translate.h"

namespace tessella {

void RaiseBarcodeError(const QString &code, const QString &message, const QString &detail) {
  // Code "E1" with message "Bad" and no detail gives "E1: Bad."; the exception also keeps the code
  // in Code.
  const QString text = detail.isEmpty()
                           ? QStringLiteral("%1: %2.").arg(code, message)
                           : QStringLiteral("%1: %2. (%3)").arg(code, message, detail);
  throw EBarcodeError(code, text);
}

[[noreturn]] static void RaiseConvertError(const QString &text) {
  throw EConvertError(Tr("'%1' is not a valid integer value").arg(text).toStdString());
}

int DigitToInt(QChar c) {
  if (c < QLatin1Char('0') || c > QLatin1Char('9'))
    RaiseConvertError(QString(c));
  return c.unicode() - '0';
}

int StrToInt(const QString &text) {
  int i = 0;
  // Only spaces are skipped, and only before the sign; a trailing blank is rejected.
  while (i < text.size() && text[i] == QLatin1Char(' '))
    ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
    negative = text[i++] == QLatin1Char('-');
  // An empty text, a text of only spaces, or a lone sign fails here.
  if (i == text.size())
    RaiseConvertError(text);
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9'))
      RaiseConvertError(text);
    value = value * 10 + (text[i].unicode() - '0');
    // The bound INT32_MAX + 1 lets "-2147483648" through and stops the 64-bit accumulator from
    // growing further; the check after negation rejects the same magnitude when positive.
    if (value > int64_t(INT32_MAX) + 1)
      RaiseConvertError(text);
  }
  value = negative ? -value : value;
  if (value > INT32_MAX)
    RaiseConvertError(text);
  return static_cast<int>(value);
}

} // namespace tessella
