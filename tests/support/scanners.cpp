/*
 * Decodes drawn barcodes with three outside libraries, so the tests do not rely on the program's
 * own reader. Every path first places the bitmap on white paper and turns it into 8-bit grey, then
 * adapts the pixels to each library's layout. The ZXing paths can return the text or the raw
 * bytes. libdmtx decodes the first region it finds. zbar scans with only the requested symbol type
 * switched on.
 */
#include "support/scanners.h"

#include <QPainter>
#include <QString>
// zbar first: ZXing defines macros named like zbar's exception classes.
#include <zbar.h>
#include <ZXing/ReadBarcode.h>
#include <dmtx.h>

namespace testsupport {

QImage OnPaper(const QImage &image, int margin) {
  // The bitmap is drawn over white, so transparent areas read as paper instead of black.
  QImage paper(image.width() + 2 * margin, image.height() + 2 * margin, QImage::Format_ARGB32);
  paper.fill(Qt::white);
  QPainter painter(&paper);
  painter.drawImage(margin, margin, image);
  // The painter is ended before converting, so all drawing is finished in the copy that gets
  // returned.
  painter.end();
  return paper.convertToFormat(QImage::Format_Grayscale8);
}

static ZXing::Result ReadZXing(const QImage &image, int format) {
  const QImage grey = OnPaper(image);
  ZXing::DecodeHints hints;
  // Only the requested format is searched. Errors are returned as results, so a failed read can be
  // reported with its reason.
  hints.setFormats(ZXing::BarcodeFormat(format));
  hints.setTryHarder(true);
  hints.setTryCode39ExtendedMode(true);
  hints.setReturnErrors(true);
  // The view points into grey's pixels, which stay alive until ReadBarcode returns. The stride is
  // bytesPerLine because Qt pads each row to 4 bytes.
  const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                              int(grey.bytesPerLine()));
  return ZXing::ReadBarcode(view, hints);
}

std::string ScanZXing(const QImage &image, int format) {
  const ZXing::Result result = ReadZXing(image, format);
  if (!result.isValid())
    return "error " + ZXing::ToString(result.error());
  return result.text();
}

std::string ScanZXingBytes(const QImage &image, int format) {
  const ZXing::Result result = ReadZXing(image, format);
  if (!result.isValid())
    return "error " + ZXing::ToString(result.error());
  // The raw decoded bytes, not the text, so binary content survives.
  return std::string(result.bytes().begin(), result.bytes().end());
}

std::string ScanDmtx(const QImage &image) {
  const QImage grey = OnPaper(image);
  // A 30-pixel-wide image has 32-byte rows in QImage, but the library here expects exactly 30
  // bytes per row.
  QByteArray pixels; // rows without padding, as the library takes them
  for (int y = 0; y < grey.height(); ++y)
    pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
  DmtxImage *dmtxImage = dmtxImageCreate(reinterpret_cast<unsigned char *>(pixels.data()), grey.width(),
                                         grey.height(), DmtxPack8bppK);
  dmtxImageSetProp(dmtxImage, DmtxPropImageFlip, DmtxFlipNone);
  // The decoder reads the image at full scale (1), and the image points into pixels, which outlive
  // both.
  DmtxDecode *decode = dmtxDecodeCreate(dmtxImage, 1);
  std::string text = "error";
  // Only the first region found is decoded. If no region is found or decoding fails, the result
  // stays "error".
  if (DmtxRegion *region = dmtxRegionFindNext(decode, nullptr)) {
    if (DmtxMessage *message = dmtxDecodeMatrixRegion(decode, region, DmtxUndefined)) {
      text.assign(reinterpret_cast<const char *>(message->output), message->outputIdx);
      dmtxMessageDestroy(&message);
    }
    dmtxRegionDestroy(&region);
  }
  dmtxDecodeDestroy(&decode);
  dmtxImageDestroy(&dmtxImage);
  return text;
}

std::string ScanZbar(const QImage &image, int symbolType) {
  const QImage grey = OnPaper(image);
  QByteArray pixels;
  for (int y = 0; y < grey.height(); ++y)
    pixels.append(reinterpret_cast<const char *>(grey.constScanLine(y)), grey.width());
  zbar::ImageScanner scanner;
  // Every symbology is switched off first, so no other symbol type can be reported.
  scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
  scanner.set_config(zbar::zbar_symbol_type_t(symbolType), zbar::ZBAR_CFG_ENABLE, 1);
  // UPC-A and ISBN-13 are read as forms of EAN-13.
  if (symbolType == zbar::ZBAR_UPCA || symbolType == zbar::ZBAR_ISBN13)
    scanner.set_config(zbar::ZBAR_EAN13, zbar::ZBAR_CFG_ENABLE, 1);
  // Y800 is zbar's 8-bit grey layout, so the rows are copied without padding, as for libdmtx.
  zbar::Image zimage(grey.width(), grey.height(), "Y800", pixels.constData(), pixels.size());
  scanner.scan(zimage);
  for (auto symbol = zimage.symbol_begin(); symbol != zimage.symbol_end(); ++symbol)
    if (symbol->get_type() == zbar::zbar_symbol_type_t(symbolType))
      return symbol->get_data();
  return {};
}

} // namespace testsupport
