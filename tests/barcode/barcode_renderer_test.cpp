// Bar geometry, colours, labels and stamping a barcode onto a picture.
#include "barcode/barcode_renderer.h"
#include "barcode/barcode_test_support.h"
#include "barcode/datamatrix.h"

namespace tessella {
namespace {

using testsupport::Request;

// Encoded returns the request after EncodeBarcode has filled in EncodedValue, which RenderBars
// needs.
TBarCodeParams1D Encoded(TBarcodeType1D type, const QString &data) {
  TBarCodeParams1D p = Request(type, data);
  EncodeBarcode(p);
  return p;
}

// Dark columns along a row of the bitmap, as "1"/"0".
QString RowText(const IGPImage &image, int y) {
  QString out;
  const uint32_t *line = image->ConstScanLine(y);
  for (int x = 0; x < image->Width(); ++x)
    out += qAlpha(line[x]) > 0 && qGray(line[x]) < 128 ? '1' : '0';
  return out;
}

// The pattern drawn with module width w from column x0.
QString Expected(const QString &pattern, int x0, int w, int width) {
  QString out(x0, '0');
  for (QChar m : pattern)
    out += QString(w, m);
  return out + QString(width - out.size(), '0');
}

// With a frame of 5 on a 300-wide image, 290 pixels remain. The 95 modules at 3 pixels each take
// 285, which leaves 5 to share out by alignment. Rows 5 and 144 are the first and last inside the
// frame, and row 4 lies in the frame itself.
TEST(RenderBars, ShiftsTheBarsByAlignment) {
  struct TCase {
    TAlignmentPositions Alignment;
    int FirstColumn; // frame 5 + shift (2.5 rounds up for CENTER)
  } cases[] = {{TAlignmentPositions::CENTER, 8}, {TAlignmentPositions::LEFT, 5}, {TAlignmentPositions::RIGHT, 10}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(int(c.Alignment));
    TBarCodeParams1D p = Encoded(btEAN13, "400638133393");
    p.Alignment = c.Alignment;
    IGPImage image = RenderBars(p);
    ASSERT_EQ(image->Width(), 300);
    EXPECT_EQ(RowText(image, 75), Expected(p.EncodedValue, c.FirstColumn, 3, 300));
    EXPECT_EQ(RowText(image, 5), RowText(image, 144)) << "bars over the whole symbol height";
    EXPECT_EQ(RowText(image, 4), QString(300, '0')) << "frame stays clear";
  }
}

std::string RenderError(const TBarCodeParams1D &p) {
  try {
    RenderBars(p);
  } catch (const EBarcodeError &e) {
    return e.what();
  }
  return "no error";
}

// A width of 100 leaves 90 pixels for 95 modules, so each bar would be under one pixel wide. A
// width of 105 gives exactly one pixel per module.
TEST(RenderBars, RaisesItsErrors) {
  TBarCodeParams1D p = Request(btEAN13, "400638133393");
  EXPECT_EQ(RenderError(p), "EGENERATE_IMAGE-1: Must be encoded first.");
  p = Encoded(btEAN13, "400638133393");
  p.LocRect.Width = 100;
  EXPECT_EQ(RenderError(p), "EGENERATE_IMAGE-2: Image size specified not large enough to draw image. "
                        "(Bar size determined to be less than 1 pixel)");
  p.LocRect.Width = 105; // 95 modules in 95 pixels
  EXPECT_EQ(RenderError(p), "no error");
  p = Encoded(btITF14, "1234567890123");
  p.LocRect.Width = 10;
  EXPECT_EQ(RenderError(p), "EGENERATE_IMAGE-3: Image size specified not large enough to draw image. "
                        "(Bar size determined to be less than 1 pixel or quiet zone determined to "
                        "be less than 1 pixel)");
}

TEST(RenderBars, Itf14BarsStartAfterBearerAndQuietZone) {
  const TBarCodeParams1D p = Encoded(btITF14, "1234567890123");
  // Four plus 7 × 14 plus four modules gives 106.
  ASSERT_EQ(p.EncodedValue.size(), 106); // "1010", seven pairs of 14 modules, "1101"
  IGPImage image = RenderBars(p);
  const QString row = RowText(image, 75);
  // Bearer b = 290 / 12.05, quiet zone q = 14.5, module 2.008, shift 0.5, frame 5.
  const double b = 290 / 12.05, w = (290 - 2 * b - 29) / 106;
  const int first = int(std::floor(5 + b + 14.5 + 0.5 + 0.5));
  EXPECT_EQ(row.indexOf('1', 20), first);
  EXPECT_EQ(row.mid(first, 2 * int(w)), "1100") << "start pattern 1010";
  EXPECT_EQ(row.left(5), "00000");
  EXPECT_EQ(row.mid(5, 8), "11111111") << "bearer of height / 16";
  // Row 7 lies in the top bearer, which spans the whole 290-pixel width inside the frame.
  EXPECT_EQ(RowText(image, 7), QString(5, '0') + QString(290, '1') + QString(5, '0')) << "top bearer";
}

// Here 290 % 37 = 31, so the bars begin 15 pixels in from the frame, and x is the middle of module
// i. Row 15 is dark only under full bars, while row 135 is dark under every bar. For w = 7 the gap
// index works out to x − 3, the module's first column, which must stay light.
TEST(RenderBars, PostNetHalfBarsCoverTheLowerHalf) {
  const TBarCodeParams1D p = Encoded(btPostNet, "12345");
  IGPImage image = RenderBars(p);
  const int w = 290 / int(p.EncodedValue.size()); // 290 / 37 = 7
  const QString top = RowText(image, 5 + 10), bottom = RowText(image, 5 + 130);
  for (int i = 0; i < p.EncodedValue.size(); ++i) {
    const int x = 5 + (290 % p.EncodedValue.size()) / 2 + i * w + w / 2;
    SCOPED_TRACE(i);
    EXPECT_EQ(top[x] == '1', p.EncodedValue[i] == '1');
    EXPECT_EQ(bottom[x], '1');
    EXPECT_EQ(bottom[x - w / 2 - 1 + (w - w / 2) / 2 - 1], '0') << "gap between bars";
  }
}

// The background has alpha 0, so the margin pixel must be all zero and a space between bars must
// stay transparent. The search for "10" finds the first dark-to-light step in row 60, and the
// column after it is a space. Row 144 is the last row inside the frame.
TEST(RenderBars, TransparentBackgroundStaysTransparent) {
  TBarCodeParams1D p = Encoded(btCODE128B, "Hello");
  p.BackColor = 0x00FFFFFF;
  p.IncludeLabel = true;
  IGPImage image = RenderBars(p);
  EXPECT_EQ(image->ConstScanLine(0)[0], 0u) << "margin";
  const QString row = RowText(image, 60);
  const int space = row.indexOf("10") + 1;
  EXPECT_EQ(qAlpha(image->ConstScanLine(60)[space]), 0) << "space between bars";
  int dark = 0;
  for (int x = 0; x < 300; ++x)
    dark += qAlpha(image->ConstScanLine(144)[x]) > 0 && qGray(image->ConstScanLine(144)[x]) < 128;
  EXPECT_EQ(dark, 0) << "label band below the text is cleared";
}

// Each render is compared with a render that has no label, row by row. A bottom label must change
// row 138 only, and LEFTCENTER and TOPLEFT must produce identical pixels that change row 10
// instead.
TEST(DrawBarcodeLabel, WritesTheTextInABandAtThePosition) {
  TBarCodeParams1D p = Encoded(btCODE128B, "Hello");
  const IGPImage bars = RenderBars(p);
  p.IncludeLabel = true;
  const IGPImage bottom = RenderBars(p);
  EXPECT_EQ(RowText(bottom, 20), RowText(bars, 20)) << "bars above the band untouched";
  EXPECT_NE(RowText(bottom, 138), RowText(bars, 138));
  p.LabelPosition = TLabelPositions::LEFTCENTER;
  const IGPImage leftCenter = RenderBars(p);
  p.LabelPosition = TLabelPositions::TOPLEFT;
  EXPECT_EQ(RenderBars(p)->Pixels(), leftCenter->Pixels());
  EXPECT_NE(RowText(leftCenter, 10), RowText(bars, 10));
  EXPECT_EQ(RowText(leftCenter, 138), RowText(bars, 138));
}

// DrawBarcodeOn returns a new image and leaves the target untouched. Inside LocRect the barcode's
// white background shows, while the row just above LocRect keeps the target's red. With
// btUNSPECIFIED the target, even nullptr, comes back unchanged. A null target with a real
// symbology gives the bare barcode.
TEST(DrawBarcodeOn, StampsACopyOrPassesTheTargetThrough) {
  const IGPImage target = CreateBitmap(400, 300);
  target->Fill(Qt::red);
  TBarCodeParams1D p = Request(btEAN13, "400638133393");
  p.LocRect = {50, 60, 300, 150};
  const IGPImage result = DrawBarcodeOn(target, p);
  ASSERT_TRUE(result);
  EXPECT_NE(result, target);
  EXPECT_EQ(target->ConstScanLine(100)[100], QColor(Qt::red).rgba()) << "target unchanged";
  EXPECT_EQ(result->ConstScanLine(61)[51], 0xFFFFFFFFu) << "barcode background";
  EXPECT_EQ(result->ConstScanLine(59)[51], QColor(Qt::red).rgba()) << "outside LocRect";
  p.EncodedType = btUNSPECIFIED;
  EXPECT_EQ(DrawBarcodeOn(target, p), target);
  EXPECT_EQ(DrawBarcodeOn(nullptr, p), nullptr);
  p.EncodedType = btEAN13;
  EXPECT_EQ(DrawBarcodeOn(nullptr, p)->Width(), 300);
}

TEST(GenerateDataMatrix, SizesModulesToTheRectangle) {
  TBarCodeParams1D p = Request(btDataMatrix, "A");
  IGPImage image = GenerateBarcode(p);
  ASSERT_TRUE(image);
  // The 150 × 150 image holds modules of 14 pixels inside the 5-pixel frame. Row 144 at column 5
  // is the bottom-left corner inside the frame, which must be black.
  EXPECT_EQ(image->Width(), 150); // m = 140 / 10 = 14
  EXPECT_EQ(image->Height(), 150);
  EXPECT_EQ(image->ConstScanLine(149 - 5)[5], 0xFF000000u) << "finder corner";
  // A width of 14 leaves 4 pixels inside the frames, too few for a module, so only the 10-pixel
  // frame, all white, remains.
  p.LocRect.Width = 14; // too small for a module: an empty frame
  image = GenerateBarcode(p);
  EXPECT_EQ(image->Width(), 10);
  EXPECT_EQ(image->ConstScanLine(5)[5], 0xFFFFFFFFu);
}

} // namespace
} // namespace tessella
