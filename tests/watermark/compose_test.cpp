/*
 * Drives ApplyWatermark, ApplyMultiWatermark and PrefetchTextElements with watermarks built in
 * code. Text and picture elements are added to a TWaterMarkItem and drawn onto a one-colour
 * FilledPhoto. The result is judged by single pixels, by the DrawRect each element records, by
 * barcode scanners or by the error text. A TJobContext carries the source path, the counter and
 * the rendered elements from one call to the next, so tests that reuse a context see what it kept.
 * The helpers fix each text's family to kFamily and its size to 30, so rendering repeats exactly.
 */
#include "core/base/errors.h"
#include "filled_photo.h"
#include "ink_probes.h"
#include "core/io/image_load.h"
#include "processing/item_catalogue.h"
#include "support/image_fixtures.h"
#include "support/scanners.h"
#include "support/test_support.h"
#include "watermark/compose.h"

#include <zbar.h>
#include <ZXing/BarcodeFormat.h>
#include <functional>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::FilledPhoto;
using testsupport::kFamily;
using testsupport::TempDir;

namespace {

// Reads the 32-bit ARGB value at (x, y) from its row, so 0xFF0000FF is opaque blue.
QRgb Pixel(const IGPImage &img, int x, int y) { return img->ConstScanLine(y)[x]; }

// A picture file of one colour, for image elements.
QString PictureFile(const TempDir &dir, const QString &name, QRgb color, int size = 40) {
  // Writes a size x size square of one colour with Qt and returns its path; writing the same name
  // again replaces the file, which the reuse test depends on.
  return testsupport::SaveWithQt(testsupport::FilledImage(size, size, color), dir.file(name));
}

// Each text element is enabled, anchored and set in kFamily at size 30; the returned reference
// lets a test set colours afterwards.
TWaterMarkText &AddText(TWaterMarkItem &w, const QString &text, TPosType location) {
  TWaterMarkText &t = w.AddText();
  t.Enabled = true;
  t.Text = text;
  t.Location = location;
  t.Family = kFamily;
  t.Size = 30;
  return t;
}

TWaterMarkImage &AddPicture(TWaterMarkItem &w, const QString &path, TPosType location) {
  TWaterMarkImage &i = w.AddImage();
  i.Enabled = true;
  i.Image = path;
  i.Location = location;
  return i;
}

// A chain of the whole catalogue with one item enabled.
TProcessChain ChainWith(const char *itemName) {
  TProcessChain chain;
  // The catalogue is built with no parent. Every item except the one whose name matches exactly
  // ends up disabled, so a misspelt name leaves the chain doing nothing.
  BuildItemCatalogue(nullptr, &chain);
  for (auto &item : chain)
    item->SetEnabled(item->GetName() == QLatin1String(itemName));
  return chain;
}

} // namespace

TEST(Compose, ImageElementsLieBelowTextElementsAndThePhotoIsKept) {
  TempDir dir;
  TWaterMarkItem w;
  TWaterMarkText &box = AddText(w, "MMMM", ptCenter);
  box.FG = RGBToColor(0, 0, 255);
  box.BG = RGBToColor(0, 0, 255); // the background box covers the element's whole canvas
  // Both elements are centred, so at the photo's centre (150, 100) the blue box and the 40-pixel
  // red square overlap; blue there shows the text was drawn last.
  AddPicture(w, PictureFile(dir, "red.png", 0xFFFF0000), ptCenter);
  const IGPImage photo = FilledPhoto(300, 200, 0xFFFFFFFF);
  IGPImage result;
  TJobContext context(1);
  ApplyWatermark(photo, result, &w, {}, context);
  EXPECT_EQ(Pixel(result, 150, 100), 0xFF0000FFu) << "the text box is drawn over the picture";
  // (5, 5) lies far outside both centred elements, so it keeps the photo's white.
  EXPECT_EQ(Pixel(result, 5, 5), 0xFFFFFFFFu);
  EXPECT_EQ(Pixel(photo, 150, 100), 0xFFFFFFFFu) << "the photo itself is not changed";
  EXPECT_EQ(w.Images[0]->DrawRect.Width, 40.0f) << "the element records its placement";
}

TEST(Compose, ProcessedElementsRunThroughTheProcessChainOnly) {
  TempDir dir;
  TWaterMarkItem w;
  TWaterMarkImage &picture = AddPicture(w, PictureFile(dir, "white.png", 0xFFFFFFFF), ptTopLeft);
  picture.Processed = true;
  TProcessChain invert = ChainWith("Color Invert");
  IGPImage result;
  TJobContext context(1);
  // The second slot of the chains runs on Processed elements: the white picture turns black at
  // (10, 10), while (80, 80), outside the 40-pixel element at the top left, keeps its grey.
  ApplyWatermark(FilledPhoto(100, 100, 0xFF808080), result, &w, {nullptr, &invert, nullptr}, context);
  EXPECT_EQ(Pixel(result, 10, 10) & 0xFFFFFF, 0x000000u) << "the element was inverted";
  EXPECT_EQ(Pixel(result, 80, 80), 0xFF808080u) << "the photo was not";

  TProcessChain pre = ChainWith("Color Invert");
  // The first slot runs on the photo itself: 0x20 per channel inverts to 0xFF - 0x20 = 0xDF.
  ApplyWatermark(FilledPhoto(100, 100, 0xFF202020), result, &w, {&pre, nullptr, nullptr}, context);
  EXPECT_EQ(Pixel(result, 80, 80), 0xFFDFDFDFu) << "the pre-process chain runs on the photo";
}

TEST(Compose, TintedPictureTakesTheHue) {
  TempDir dir;
  TWaterMarkItem w;
  // A grey picture with a red FG must come out clearly red, with red above both green and blue by
  // more than 40.
  AddPicture(w, PictureFile(dir, "grey.png", 0xFF808080), ptTopLeft).FG = RGBToColor(255, 0, 0);
  IGPImage result;
  TJobContext context(1);
  ApplyWatermark(FilledPhoto(100, 100, 0xFFFFFFFF), result, &w, {}, context);
  const QColor c = QColor::fromRgba(Pixel(result, 10, 10));
  EXPECT_GT(c.red(), c.green() + 40);
  EXPECT_GT(c.red(), c.blue() + 40);
}

// A job keeps rendered elements for the next photo: reusing them changes no pixel, a changed
// text or an edited picture file is rendered anew, and a process chain never alters the kept one.
TEST(Compose, RenderedElementsAreReusedOnlyWhileTheirSourcesStayTheSame) {
  TempDir dir;
  TWaterMarkItem w;
  TWaterMarkText &text = AddText(w, "AB", ptBottomRight);
  const QString path = PictureFile(dir, "logo.png", 0xFFFF0000);
  TWaterMarkImage &picture = AddPicture(w, path, ptTopLeft);
  picture.Processed = true;
  TProcessChain invert = ChainWith("Color Invert");
  const TCompositionChains chains{nullptr, &invert, nullptr};
  const auto compose = [&](TJobContext &context) {
    IGPImage result;
    ApplyWatermark(FilledPhoto(200, 120, 0xFF808080), result, &w, chains, context);
    return result->Pixels();
  };
  TJobContext job(1);
  const QImage first = compose(job);
  // On the first photo the red logo, inverted by the element chain, gives cyan, 0xFF00FFFF.
  EXPECT_EQ(Pixel(MakeImage(first), 10, 10), 0xFF00FFFFu) << "red inverted";
  // If the kept element had been inverted in place, this second draw would invert it back to red.
  EXPECT_EQ(compose(job), first) << "the kept elements draw the same, and were not inverted twice";

  text.Text = "CD";
  // A fresh context keeps nothing, so its drawing of "CD" is the reference for what job must
  // redraw.
  TJobContext fresh(1);
  const QImage changed = compose(job);
  EXPECT_NE(changed, first);
  EXPECT_EQ(changed, compose(fresh));

  // The file becomes a 50-pixel blue square. (45, 45) lies outside the old 40-pixel picture, so
  // yellow there proves the new file was loaded and then inverted.
  PictureFile(dir, "logo.png", 0xFF0000FF, 50); // the file is edited during the job
  EXPECT_EQ(Pixel(MakeImage(compose(job)), 45, 45), 0xFFFFFF00u) << "blue inverted, larger";
}

// Texts rendered ahead from the metadata draw exactly what rendering them in place draws.
TEST(Compose, TextsRenderedAheadDrawTheSame) {
  TWaterMarkItem w;
  AddText(w, "<name/>", ptBottomLeft).Outline = RGBToColor(0, 0, 0);
  AddText(w, "fixed", ptTopLeft);
  AddText(w, "<datamatrix>x</datamatrix>", ptCenter); // a widget is not rendered ahead
  const IGPImage photo = FilledPhoto(240, 120, 0xFF808080);
  const auto compose = [&](bool ahead) {
    TJobContext context(1);
    // The <name/> macro reads the file name from CurrentSourcePath, so both runs must set it the
    // same way.
    context.CurrentSourcePath = QStringLiteral("/photos/IMG_0042.jpg");
    if (ahead)
      PrefetchTextElements(w, TGPImage(QImage(), TRawFormat::Jpeg), context);
    IGPImage result;
    ApplyWatermark(photo, result, &w, {}, context);
    return result->Pixels();
  };
  // Each compose call builds its own context, so the two runs share no kept elements.
  EXPECT_EQ(compose(true), compose(false));
}

TEST(Compose, MissingPicturesAndEmptyTextsDrawNothing) {
  TempDir dir;
  TWaterMarkItem w;
  AddText(w, "Hi", ptTopLeft).FG = RGBToColor(0, 0, 0);
  AddText(w, "<lens/>", ptBottomRight); // empty: the photo names no lens
  // A picture that does not exist is skipped with no error, unlike the damaged file in
  // AFailingElementIsNamedWithItsWatermark.
  AddPicture(w, dir.file("absent.png"), ptCenter);
  const QString jpeg = testsupport::SaveWithQt(testsupport::BlockPattern(4, 4, 25), dir.file("cam.jpg"));
  // The photo gets a Make tag but no lens, so <lens/> expands to nothing.
  testsupport::WriteTags(jpeg, {"-Make=Lumen"});
  TJobContext context(1);
  context.CurrentSourcePath = jpeg;
  const IGPImage photo = FilledPhoto(100, 100, 0xFFFFFFFF);
  photo->RawFormat = TRawFormat::Jpeg;
  IGPImage result;
  ApplyWatermark(photo, result, &w, {}, context);
  EXPECT_EQ(w.Texts[1]->DrawRect.X, w.Texts[0]->DrawRect.X);
  EXPECT_EQ(w.Texts[1]->DrawRect.Y, w.Texts[0]->DrawRect.Y) << "the empty text keeps the last placement";
  // The bottom right stays white, because the empty lens text drew no ink.
  EXPECT_EQ(Pixel(result, 95, 95), 0xFFFFFFFFu);
}

TEST(Compose, WidgetMarkupDrawsABarcodeAndOtherTypesNothing) {
  const struct {
    const char *text;
    bool changesPhoto;
  } cases[] = {
      {"<widget type=\"barcode\" encode=\"CODE128\" width=\"200\" height=\"80\">TESSELLA</widget>", true},
      {"<widget type=\"calendar\">2026</widget>", false},
      {"<widget type=\"barcode\" encode=\"NoSuchCode\">1</widget>", false},
      {"<widget type=\"barcode\" encode=\"EAN13\">not digits</widget>", false}, // the error is swallowed
      {"<widget type=\"barcode\" encode=\"QRCode\" ecc=\"H\">x</widget>", true},
      {"<widget type=\"barcode\" encode=\"QRCode\" ecc=\"X\">x</widget>", false},
      {"<widget type=\"barcode\" encode=\"QRCode\" width=\"20\">x</widget>", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    TWaterMarkItem w;
    AddText(w, c.text, ptCenter).FG = RGBToColor(0, 0, 0);
    const IGPImage photo = FilledPhoto(300, 200, 0xFFFFFFFF);
    IGPImage result;
    TJobContext context(1);
    ApplyWatermark(photo, result, &w, {}, context);
    // The whole image is compared, so any ink at all counts as a change; too small a QR width, an
    // unknown code, invalid data or an unknown ecc level must all draw nothing.
    EXPECT_EQ(result->Pixels() != photo->Pixels(), c.changesPhoto);
  }
}

// A QR code carries the photo's own data: macros are expanded before the markup is read, and
// text beyond ASCII reads back as written.
TEST(Compose, QRCodeWidgetCarriesExpandedMacrosInUtf8) {
  TempDir dir;
  const QString jpeg =
      testsupport::SaveWithQt(testsupport::BlockPattern(6, 4, 50), dir.file(QString::fromUtf8("Straße.jpg")));
  testsupport::WriteTags(jpeg, {QString::fromUtf8("-Model=Kamera Ü")});
  TWaterMarkItem w;
  TWaterMarkText &t = AddText(w,
                              "<widget type=\"barcode\" encode=\"QRCode\" width=\"180\" height=\"180\" "
                              "framesize=\"8\" ecc=\"Q\"><model/> · <name/> · <000/></widget>",
                              ptCenter);
  t.FG = RGBToColor(0, 0, 0);
  t.BG = RGBToColor(255, 255, 255);
  TJobContext context(1);
  context.CurrentSourcePath = jpeg;
  // <000/> shows the counter in three digits, so 12 reads back as "012".
  context.Counter = 12;
  const IGPImage photo = LoadImageFile(jpeg);
  IGPImage result;
  ApplyWatermark(photo, result, &w, {}, context);
  const std::string expected = "Kamera Ü · Straße · 012";
  // Two separate decoders must both read back the exact UTF-8 bytes.
  EXPECT_EQ(testsupport::ScanZXing(result->Pixels(), int(ZXing::BarcodeFormat::QRCode)), expected);
  EXPECT_EQ(testsupport::ScanZbar(result->Pixels(), zbar::ZBAR_QRCODE), expected);

  // Names that are markup themselves go in as text: the markup holds, the name reads back.
  const QString odd = testsupport::SaveWithQt(testsupport::BlockPattern(6, 4, 50), dir.file("Tom & Jerry <1>.jpg"));
  testsupport::WriteTags(odd, {"-Model=A&B \"Pro\""});
  context.CurrentSourcePath = odd;
  ApplyWatermark(LoadImageFile(odd), result, &w, {}, context);
  EXPECT_EQ(testsupport::ScanZXing(result->Pixels(), int(ZXing::BarcodeFormat::QRCode)),
            "A&B \"Pro\" · Tom & Jerry <1> · 012");
}

TEST(Compose, MultiModeLeavesOutAFailingWatermarkOnly) {
  TWaterMarkItem broken, good, off;
  // off keeps the Enabled it was built with; only broken and good are switched on.
  broken.Enabled = good.Enabled = true;
  // The closing </b> matches no opening tag, so the markup fails to parse.
  AddText(broken, "<widget type=\"barcode\">x</b></widget>", ptTopLeft);
  AddText(good, "OK", ptBottomRight).FG = RGBToColor(0, 0, 0);
  AddText(off, "OFF", ptTopLeft).FG = RGBToColor(0, 0, 0);
  IGPImage result;
  TJobContext context(1);
  ApplyMultiWatermark(FilledPhoto(200, 100, 0xFFFFFFFF), result, {&broken, &good, &off}, {}, context);
  EXPECT_EQ(Pixel(result, 5, 5), 0xFFFFFFFFu) << "the disabled and the broken watermark draw nothing";
  bool inked = false;
  // The good watermark's "OK" sits at the bottom right, so some pixel with x from 150 to 199 and y
  // from 60 to 99 must differ from white.
  for (int y = 60; y < 100; ++y)
    for (int x = 150; x < 200; ++x)
      inked |= Pixel(result, x, y) != 0xFFFFFFFFu;
  EXPECT_TRUE(inked);

  TWaterMarkItem single;
  AddText(single, "<widget type=\"barcode\">x</b></widget>", ptTopLeft);
  // ApplyWatermark raises the parse error even though single was never enabled.
  EXPECT_THROW(ApplyWatermark(FilledPhoto(50, 50, 0xFFFFFFFF), result, &single, {}, context), ETessellaError)
      << "outside multi mode the error reaches the caller";
}

// A failure deep in drawing (a bitmap too large to make, a picture that does not load) names the
// element and its watermark.
TEST(Compose, AFailingElementIsNamedWithItsWatermark) {
  TempDir dir;
  const QString damaged = testsupport::WriteFile(dir.file("damaged.png"), "not a picture");
  const struct {
    const char *Name;
    std::function<void(TWaterMarkItem &)> Add;
    const char *Error;
  } cases[] = {
      {"huge barcode",
       [](TWaterMarkItem &w) {
         // The harmless first text puts the barcode at index 1 among the texts; the message counts
         // from 0.
         AddText(w, "fine", ptTopLeft);
         AddText(w, "<widget type=\"barcode\" encode=\"Code128\" width=\"30000\" height=\"30000\">X</widget>",
                 ptCenter);
       },
       "watermark \"marks\", text element 1: InvalidParameter: bitmap size 30000 x 30000"},
      {"damaged picture", [&](TWaterMarkItem &w) { AddPicture(w, damaged, ptCenter); },
       "watermark \"marks\", image element 0: UnknownImageFormat: cannot load \""},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TWaterMarkItem w;
    w.Name = "marks";
    c.Add(w);
    TJobContext context(1);
    IGPImage result;
    // The draw must throw; falling through to ADD_FAILURE means the element was drawn.
    try {
      ApplyWatermark(FilledPhoto(80, 60, 0xFF000000), result, &w, {}, context);
      ADD_FAILURE() << "drawn";
    } catch (const ETessellaError &e) {
      // Only the start of the message is compared, because the test does not fix what follows the
      // prefix.
      EXPECT_TRUE(QString(e.what()).startsWith(c.Error)) << e.what();
    }
  }
}

TEST(Compose, APictureTooLargeForAnElementIsRefusedBeforeDecoding) {
  TempDir dir;
  // A bitmap header that declares 16384 x 16384 pixels; the pixels themselves are never read.
  QByteArray bmp;
  QDataStream out(&bmp, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  // A 14-byte file header holding the total size and a pixel offset of 54, then a 40-byte info
  // header: 16384 x 16384, one plane, 24 bits, no compression, and 16384 * 16384 * 3 = 805306368
  // pixel bytes.
  out << quint8('B') << quint8('M') << quint32(54 + 16384u * 16384u * 3) << quint32(0) << quint32(54);
  out << quint32(40) << qint32(16384) << qint32(16384) << quint16(1) << quint16(24) << quint32(0)
      << quint32(16384u * 16384u * 3) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
  // Only the 54 header bytes are written, so the pixels could never be decoded; the refusal has to
  // come from the declared size.
  const QString path = testsupport::WriteFile(dir.file("huge.bmp"), bmp);

  TWaterMarkItem w;
  AddPicture(w, path, ptCenter);
  TJobContext context(1);
  IGPImage result;
  try {
    ApplyWatermark(FilledPhoto(80, 60, 0xFF000000), result, &w, {}, context);
    ADD_FAILURE() << "the picture was accepted";
  } catch (const ETessellaError &e) {
    // The message must name both the file and the size it declares.
    EXPECT_TRUE(QString(e.what()).contains(path)) << e.what();
    EXPECT_TRUE(QString(e.what()).contains("16384 x 16384")) << e.what();
  }
}
