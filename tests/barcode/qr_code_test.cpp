// QR codes drawn from the request and read back by ZXing-cpp and zbar, at every
// error-correction level, with UTF-8 text; capacity and bad input as barcode errors.
#include "barcode/barcode_test_support.h"
#include "barcode/qr_code.h"
#include "support/scanners.h"

#include <zbar.h>
#include <ZXing/BarcodeFormat.h>

namespace tessella {
namespace {

using testsupport::Request;

IGPImage DrawQR(const QString &data, TQRErrorCorrection level, int side = 300, int frame = 5) {
  TBarCodeParams1D p = Request(btQRCode, data);
  p.ErrorCorrection = level;
  p.LocRect.Width = p.LocRect.Height = side;
  p.FrameWidth = frame;
  return GenerateBarcode(p);
}

std::string RaisedText(const std::function<void()> &encode) {
  try {
    encode();
  } catch (const EBarcodeError &e) {
    return e.what();
  }
  return "no error";
}

TEST(QRCode, BothScannersReadEveryLevelAndUtf8Text) {
  const QString texts[] = {
      "https://example.org/photos?id=42&size=L",
      QString("0123456789").repeated(12),
      QString::fromUtf8("Grüße aus Köln · 東京 ✓ — Ærø"),
  };
  for (const QString &text : texts)
    for (const TQRErrorCorrection level :
         {TQRErrorCorrection::L, TQRErrorCorrection::M, TQRErrorCorrection::Q, TQRErrorCorrection::H}) {
      SCOPED_TRACE(text.toStdString() + " at " + QRErrorCorrectionName(level).toStdString());
      const IGPImage image = DrawQR(text, level);
      ASSERT_TRUE(image);
      EXPECT_EQ(testsupport::ScanZXing(image->Pixels(), int(ZXing::BarcodeFormat::QRCode)), text.toStdString());
      EXPECT_EQ(testsupport::ScanZbar(image->Pixels(), zbar::ZBAR_QRCODE), text.toStdString());
    }
}

// A higher level spends more of the symbol on correction: the same text needs a larger version.
TEST(QRCode, VersionGrowsWithTheLevelAndTheData) {
  const QString text = QString("Tessella ").repeated(10);
  const int low = EncodeQRCodeSymbol(text, TQRErrorCorrection::L).Version;
  const int high = EncodeQRCodeSymbol(text, TQRErrorCorrection::H).Version;
  EXPECT_LT(low, high);
  const TQRCodeSymbol small = EncodeQRCodeSymbol("1", TQRErrorCorrection::M);
  EXPECT_EQ(small.Version, 1);
  EXPECT_EQ(small.Size, 21);
}

// Whole-pixel modules inside the frame; the rest of the rectangle is not drawn.
TEST(QRCode, ModulesAreWholePixelsInsideTheFrame) {
  const struct {
    int Side, Frame, Expected;
  } cases[] = {{150, 0, 147}, {150, 5, 126}, {21, 0, 21}, {31, 5, 21}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Side * 100 + c.Frame);
    const IGPImage image = DrawQR("1", TQRErrorCorrection::M, c.Side, c.Frame); // 21 modules
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Width(), c.Expected + 2 * c.Frame);
    EXPECT_EQ(image->Height(), image->Width());
  }
}

TEST(QRCode, DataBeyondTheLargestVersionAndBadRequestsAreBarcodeErrors) {
  const auto encode = [](const QString &text, TQRErrorCorrection level) {
    return RaisedText([&] { EncodeQRCodeSymbol(text, level); });
  };
  // Bytes, digits and UTF-8 text up to the largest version, and one more.
  EXPECT_EQ(encode(QString(2331, 'a'), TQRErrorCorrection::M), "no error");
  EXPECT_EQ(encode(QString(2332, 'a'), TQRErrorCorrection::M),
            "EQRCODE-1: Data too long. (The largest QR code holds 2331 bytes at error correction level M)");
  EXPECT_EQ(encode(QString(7089, '7'), TQRErrorCorrection::L), "no error");
  EXPECT_NE(encode(QString(7090, '7'), TQRErrorCorrection::L), "no error");
  EXPECT_EQ(encode(QString(637, QChar(0x6771)), TQRErrorCorrection::H), // 1911 bytes of UTF-8
            "EQRCODE-1: Data too long. (The largest QR code holds 1273 bytes at error correction level H)");
  EXPECT_EQ(encode(QString(), TQRErrorCorrection::M), "EQRCODE-2: No data to encode.");
  EXPECT_EQ(RaisedText([] { DrawQR("1", TQRErrorCorrection::M, 30, 5); }),
            "EQRCODE-4: Image size specified not large enough to draw image. (21 modules need 21 pixels "
            "inside the frame)");
  EXPECT_EQ(RaisedText([] { RequireQRErrorCorrection("X"); }),
            "EQRCODE-3: Invalid error correction level. (L, M, Q or H, not \"X\")");
  EXPECT_EQ(RequireQRErrorCorrection(" h "), TQRErrorCorrection::H);
  EXPECT_EQ(RequireQRErrorCorrection("q"), TQRErrorCorrection::Q);
}

} // namespace
} // namespace tessella
