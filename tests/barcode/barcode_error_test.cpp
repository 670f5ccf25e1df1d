// The error texts and the text-to-integer conversion of the encoders.
#include "barcode/barcode_error.h"

#include <gtest/gtest.h>

namespace tessella {
namespace {

// TextOf checks that the thrown error carries the given code and returns its full text. If nothing
// is thrown, it returns "no error" instead.
std::string TextOf(const QString &code, const QString &message, const QString &detail) {
  try {
    RaiseBarcodeError(code, message, detail);
  } catch (const EBarcodeError &e) {
    EXPECT_EQ(e.Code, code);
    return e.what();
  }
  return "no error";
}

// The text is "code: message."; " (detail)" is appended only when the detail is not empty.
TEST(RaiseBarcodeError, FormatsCodeMessageAndDetail) {
  EXPECT_EQ(TextOf("EUPCA-1", "Data length invalid", "Length must be 11 or 12"),
            "EUPCA-1: Data length invalid. (Length must be 11 or 12)");
  EXPECT_EQ(TextOf("EUPCA-2", "Numeric Data Only", ""), "EUPCA-2: Numeric Data Only.");
}

// A leading sign is accepted, and INT32_MIN fits while 2147483648 does not. An empty string, a
// lone sign, decimals, exponents and trailing letters all throw EConvertError.
TEST(StrToInt, ConvertsWholeNumbersOnly) {
  EXPECT_EQ(StrToInt("42"), 42);
  EXPECT_EQ(StrToInt("-1"), -1);
  EXPECT_EQ(StrToInt("+7"), 7);
  EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
  for (const char *bad : {"", "-", "1.5", "1e5", "12a", "2147483648", "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(StrToInt(bad), EConvertError);
  }
  EXPECT_EQ(DigitToInt('7'), 7);
  EXPECT_THROW(DigitToInt('-'), EConvertError);
  try {
    DigitToInt('x');
  } catch (const EConvertError &e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
  }
}

} // namespace
} // namespace tessella
