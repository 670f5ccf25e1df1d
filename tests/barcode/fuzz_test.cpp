// Random data of random length for every symbology: each call succeeds or raises a barcode or
// conversion error, and a drawn result has the requested size.
#include "barcode/barcode_test_support.h"
#include "core/base/random_source.h"

namespace tessella {
namespace {

// Characters the encoders treat specially, plus anything else.
QString RandomData(TRandomSource &random) {
  static const QString special = QStringLiteral("0123456789-.+e *$%/:ABCDabcd\xc8\xcb\r>") +
                                 QChar(0x4E2D) + QChar(0xE4) + QChar(0);
  const int kind = random.Random(4);
  const int length = kind == 3 ? random.Random(400) : random.Random(20);
  QString text;
  for (int i = 0; i < length; ++i) {
    switch (kind) {
    case 0: text += QChar('0' + random.Random(10)); break;
    case 1: text += special[random.Random(int(special.size()))]; break;
    default: text += QChar(char16_t(random.Random(kind == 2 ? 128 : 0x10000))); break;
    }
  }
  return text;
}

TEST(BarcodeFuzz, EveryEncoderSucceedsOrRaisesItsErrors) {
  TRandomSource random(20240611);
  int drawn = 0, refused = 0;
  for (int round = 0; round < 3000; ++round) {
    const auto type = TBarcodeType1D(1 + round % (kBarcodeTypeCount - 1));
    TBarCodeParams1D p = testsupport::Request(type, RandomData(random));
    if (round % 7 == 0)
      p.LocRect.Width = random.Random(600);
    p.IncludeLabel = round % 2 == 0;
    SCOPED_TRACE(testing::Message() << "round " << round << " " << BarcodeTypeName(type).toStdString());
    try {
      IGPImage image = GenerateBarcode(p);
      ASSERT_TRUE(image);
      if (type != btDataMatrix && type != btQRCode) {
        EXPECT_EQ(image->Width(), p.LocRect.Width);
      }
      ++drawn;
    } catch (const EBarcodeError &) {
      ++refused;
    } catch (const EConvertError &) {
      ++refused;
    } catch (const EGPError &) {
      ++refused; // a DataMatrix bitmap of no pixels
    }
  }
  EXPECT_GT(drawn, 500);
  EXPECT_GT(refused, 500);
}

} // namespace
} // namespace tessella
