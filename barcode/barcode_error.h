#pragma once
// Errors of the barcode encoders and renderer, and the text-to-integer conversion they use.
#include "core/base/errors.h"
#include "core/base/translate.h"

#include <QChar>
#include <QString>

namespace tessella {

// A barcode failure: its code (empty for the DataMatrix texts) and the full message.
class EBarcodeError : public ETessellaError {
public:
  EBarcodeError(const QString &code, const QString &text)
      : ETessellaError(text.toStdString()), Code(code) {}
  QString Code;
};

// Raises EBarcodeError with "code: message. (detail)", or "code: message." without a detail.
// Callers pass message and detail translated (Tr); the code stays as it is.
[[noreturn]] void RaiseBarcodeError(const QString &code, const QString &message,
                                    const QString &detail = {});

// A text that does not convert to an integer.
class EConvertError : public ETessellaError {
public:
  using ETessellaError::ETessellaError;
};

// The value of a digit character; raises EConvertError for anything else.
int DigitToInt(QChar c);

// Converts a whole text to a 32-bit integer (leading blanks and a sign allowed); raises
// EConvertError when it does not convert.
int StrToInt(const QString &text);

} // namespace tessella
