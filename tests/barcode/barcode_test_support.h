#pragma once
// Shared pieces of the barcode tests: building requests and tables of encoder cases.
#include "barcode/barcode_error.h"
#include "barcode/barcode_request.h"

#include <gtest/gtest.h>
#include <span>

namespace testsupport {

inline tessella::TBarCodeParams1D Request(tessella::TBarcodeType1D type, const QString &data) {
  tessella::TBarCodeParams1D p;
  tessella::InitBarcodeParams(p, type);
  p.RawData = data;
  return p;
}

// One encoder case: data in, and either RawData and pattern (nullptr: not checked) out, or
// the full error text.
struct TEncodeCase {
  int Id;
  tessella::TBarcodeType1D Type;
  const char *Data;
  const char *Raw;     // expected RawData after encoding (nullptr: unchanged)
  const char *Pattern; // expected bar pattern (nullptr: not checked)
  const char *Error;   // expected error text; nullptr when encoding succeeds
  const char *Source;
};

inline void CheckEncodeCases(std::span<const TEncodeCase> cases) {
  for (const TEncodeCase &c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << c.Id << " (" << c.Source << "): " << c.Data);
    tessella::TBarCodeParams1D p = Request(c.Type, QString::fromUtf8(c.Data));
    if (c.Error) {
      try {
        tessella::EncodeBarcode(p);
        ADD_FAILURE() << "no error, pattern " << p.EncodedValue.toStdString();
      } catch (const tessella::ETessellaError &e) {
        EXPECT_EQ(std::string(e.what()), c.Error);
      }
      continue;
    }
    ASSERT_TRUE(tessella::EncodeBarcode(p));
    EXPECT_EQ(p.RawData.toStdString(), c.Raw ? c.Raw : c.Data);
    if (c.Pattern) {
      EXPECT_EQ(p.EncodedValue.toStdString(), c.Pattern);
    }
  }
}

// The bar pattern of the data in the symbology.
inline QString PatternOf(tessella::TBarcodeType1D type, const QString &data) {
  tessella::TBarCodeParams1D p = Request(type, data);
  tessella::EncodeBarcode(p);
  return p.EncodedValue;
}

} // namespace testsupport
