// The BarCode processing item stamps barcodes onto a real photo through tessella-cli; ZXing-cpp
// reads each one back from the written picture, and the photo around it is left as it was.
#include "support/scanners.h"
#include "support/test_support.h"

#include <QDir>
#include <QImage>
#include <ZXing/BarcodeFormat.h>
#include <gtest/gtest.h>

namespace {

using ZXing::BarcodeFormat;

// A sample photo of the program's own (resources/samples).
QString SamplePhoto(const char *name) {
  return testsupport::SamplesDir() + QLatin1Char('/') + QLatin1String(name);
}

TEST(WidgetScanBack, StampedBarcodesAreReadFromARealPhoto) {
  struct TCase {
    const char *Type, *Data;
    QRect Rect;
    bool Label;
    BarcodeFormat Format;
    const char *Expected;
  };
  // X and Y stop at 2048, so the lower part of the 2000 x 3000 photo is out of reach.
  const TCase cases[] = {
      {"CODE128", "Tessella 2024", {120, 150, 600, 200}, true, BarcodeFormat::Code128, "Tessella 2024"},
      {"code128", "a1b2c3", {1300, 1900, 500, 150}, false, BarcodeFormat::Code128, "a1b2c3"},
      {"EAN13", "400638133393", {900, 1400, 400, 200}, true, BarcodeFormat::EAN13, "4006381333931"},
      {"CODE39", "PHOTO-7", {50, 2040, 700, 180}, false, BarcodeFormat::Code39, "PHOTO-7"},
      {"DataMatrix", "Tessella", {1500, 300, 250, 250}, false, BarcodeFormat::DataMatrix, "Tessella"},
  };
  const QString photo = SamplePhoto("coast.jpg");
  const QImage input = QImage(photo).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(input.isNull()) << photo.toStdString();
  testsupport::TempDir dir;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TCase &c = cases[i];
    SCOPED_TRACE(testing::Message() << i << " " << c.Type);
    const QString out = dir.file(QStringLiteral("out%1.bmp").arg(i)); // quick to write and read
    const QRect r = c.Rect;
    const auto result = testsupport::RunCli(
        {"item", "BarCode", "--param", QStringLiteral("Type=%1").arg(c.Type), "--param",
         QStringLiteral("Data=%1").arg(c.Data), "--param", QStringLiteral("X=%1").arg(r.x()),
         "--param", QStringLiteral("Y=%1").arg(r.y()), "--param", QStringLiteral("Width=%1").arg(r.width()),
         "--param", QStringLiteral("Height=%1").arg(r.height()), "--param",
         QStringLiteral("HasLable=%1").arg(c.Label ? "True" : "False"), photo, out});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QImage stamped = QImage(out).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(stamped.size(), input.size());
    EXPECT_EQ(testsupport::ScanZXing(stamped.copy(r), int(c.Format)), c.Expected);
    // The photo around the barcode is untouched.
    const QRect around = r.adjusted(-20, -20, 20, 20);
    EXPECT_EQ(stamped.copy(around.x(), around.y(), around.width(), 20),
              input.copy(around.x(), around.y(), around.width(), 20));
    EXPECT_EQ(stamped.copy(around.x(), r.bottom() + 1, around.width(), 20),
              input.copy(around.x(), r.bottom() + 1, around.width(), 20));
  }
}

} // namespace
