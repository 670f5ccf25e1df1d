// The widget items: the barcode stamped onto a copy of the picture, and the calendar that reads
// its two templates as XML and passes the picture through.
#include "barcode/barcode_error.h"
#include "barcode/barcode_request.h"
#include "processing/item_catalogue.h"
#include "processing/processing_test_util.h"
#include "processing/widgets/calendar_render.h"
#include "processing/widgets/calendar_template.h"
#include "processing/widgets/date_text.h"
#include "processing/widgets/widget_items.h"
#include "support/test_support.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace tessella;
using testsupport::AllPixels;
using testsupport::Coordinates;
using testsupport::PixelAt;
using testsupport::RunItem;

namespace {

// One expected parameter. Value, Min and Max are QVariants compared by their string form, and an
// empty QVariant stands for a bound that reads as empty text.
struct TParamRow {
  const char *Name;
  uint32_t Kind;
  const char *TypeName;
  QVariant Value, Min, Max;
};

// The count is asserted first, so a short list stops before Params() is indexed past its end. Each
// parameter's Id must equal its position, and because values compare as strings, the integer 300
// matches the text "300".
void ExpectParams(const TImageProcessItem &item, std::initializer_list<TParamRow> rows) {
  ASSERT_EQ(item.GetParamscount(), int(rows.size()));
  int i = 0;
  for (const TParamRow &row : rows) {
    SCOPED_TRACE(row.Name);
    const TIPAParamItem &p = item.Params()[size_t(i)];
    // i advances once per row, after Params() was indexed with the same value.
    EXPECT_EQ(p.Id, i++);
    EXPECT_EQ(p.Name, QLatin1String(row.Name));
    EXPECT_EQ(p.Data, row.Kind);
    EXPECT_EQ(p.TypeName, QLatin1String(row.TypeName));
    EXPECT_EQ(p.Value.toString(), row.Value.toString());
    EXPECT_EQ(p.Min.toString(), row.Min.toString());
    EXPECT_EQ(p.Max.toString(), row.Max.toString());
  }
}

// Type's default and both of its bounds are "EAN13", while the names it accepts come from its pick
// list.
TEST(WidgetItems, BarcodeParametersAndTypePickList) {
  const TImageProcessWidgetBarCode1D item(nullptr);
  EXPECT_EQ(item.GetName(), QStringLiteral("BarCode"));
  EXPECT_EQ(item.GetDesccription(), QStringLiteral("BarCode"));
  EXPECT_EQ(item.GetCatagory(), QStringLiteral("Widgets"));
  EXPECT_EQ(item.GetSubCatagory(), QStringLiteral("Base"));
  EXPECT_EQ(item.GetAuthor(), QStringLiteral("Brevant"));
  ExpectParams(item, {{"Data", pkText, "string", "", {}, {}},
                      {"Type", pkText, "String", "EAN13", "EAN13", "EAN13"},
                      {"X", pkInteger, "Integer", 0, 0, 2048},
                      {"Y", pkInteger, "Integer", 0, 0, 2048},
                      {"Width", pkInteger, "Integer", 300, 50, 2048},
                      {"Height", pkInteger, "Integer", 150, 50, 2048},
                      {"Color", pkText, "TColor", "#000000", "#000000", "#FFFFFF"},
                      {"CanvasColor", pkText, "TColor", "#FFFFFF", "#000000", "#FFFFFF"},
                      {"HasLable", pkBoolean, "Boolean", false, false, true},
                      {"FrameWidth", pkInteger, "Integer", 5, 0, 500}});
  // Params()[1] is Type, as the list above shows; its pick list holds 37 names.
  const QStringList types = item.Params()[1].PickList;
  ASSERT_EQ(types.size(), 37);
  EXPECT_EQ(types.mid(0, 6), QStringList({"UNSPECIFIED", "UPCA", "UPCE", "UPC_SUPPLEMENTAL_2DIGIT",
                                          "UPC_SUPPLEMENTAL_5DIGIT", "EAN13"}));
  EXPECT_EQ(types.mid(33), QStringList({"TELEPEN", "FIM", "DataMatrix", "QRCode"}));
  // Each name's index must equal its TBarcodeType1D value, checked by passing every name through
  // BarcodeTypeFromName.
  for (int i = 0; i < types.size(); ++i)
    EXPECT_EQ(BarcodeTypeFromName(types[i]), std::optional(TBarcodeType1D(i))) << i;
}

// The Date row is computed at run time from today's date via DateToText, so this passes only while
// DateToText and TextToDate agree on their format.
TEST(WidgetItems, CalendarParameters) {
  const TImageProcessWidgetCalendar item(nullptr);
  EXPECT_EQ(item.GetName(), QStringLiteral("Monthly Calendar"));
  EXPECT_EQ(item.GetCatagory(), QStringLiteral("Widgets"));
  ExpectParams(item, {{"X", pkInteger, "Integer", 0, 0, 8192},
                      {"Y", pkInteger, "Integer", 0, 0, 8192},
                      {"Width", pkInteger, "Integer", 150, 50, 2048},
                      {"Height", pkInteger, "Integer", 150, 50, 2048},
                      {"Date", pkDate, "TDate", DateToText(QDate::currentDate()), "1900-01-01",
                       "2100-12-31"},
                      {"CSS", pkText, "String", "default.css", {}, {}},
                      {"Layout", pkText, "String", "default.html", {}, {}}});
  EXPECT_EQ(TextToDate(item.Params()[4].Value.toString()), QDate::currentDate());
}

// mid(23, 4) covers indices 23 to 26, so Monthly Calendar must sit at index 24 and BarCode at 25,
// pinned between their neighbours.
TEST(WidgetItems, CatalogueHoldsBothAtPositions24And25) {
  QStringList names;
  for (const TCatalogueEntry &entry : ItemCatalogue())
    names << QLatin1String(entry.Name);
  ASSERT_EQ(names.size(), 34);
  EXPECT_EQ(names.mid(23, 4), QStringList({"Mosaic", "Monthly Calendar", "BarCode", "Emboss Laplacian"}));
  // Lookup by "barcode" and "MONTHLY CALENDAR" expects names to match regardless of case.
  EXPECT_TRUE(dynamic_cast<TImageProcessWidgetBarCode1D *>(CreateCatalogueItem("barcode").get()));
  EXPECT_TRUE(dynamic_cast<TImageProcessWidgetCalendar *>(CreateCatalogueItem("MONTHLY CALENDAR").get()));
}

// A barcode of the same request drawn on its own, to compare the stamped rectangle with.
IGPImage BareBarcode(TBarcodeType1D type, const QString &data, int width, int height) {
  // InitBarcodeParams fills the type's defaults before the data and rectangle are set. LocRect
  // starts at the origin, so its pixel (0,0) lines up with the stamped rectangle's top-left.
  TBarCodeParams1D p;
  InitBarcodeParams(p, type);
  p.RawData = data;
  p.LocRect = {0, 0, width, height};
  return GenerateBarcode(p);
}

// Whether every pixel inside the rectangle equals the bare barcode's and every other pixel
// the source's.
void ExpectStamped(const IGPImage &dest, const IGPImage &source, const IGPImage &barcode, QRect rect) {
  // Both images must be the same size, because the walk below reads them at the same coordinates.
  ASSERT_EQ(dest->Pixels().size(), source->Pixels().size());
  int wrong = 0;
  for (int y = 0; y < dest->Height(); ++y)
    for (int x = 0; x < dest->Width(); ++x) {
      // Pixels inside the rectangle are looked up in the barcode, shifted by the rectangle's
      // origin: with the rectangle at (30,20), dest (35,25) is compared with barcode (5,5). Parts
      // of the rectangle beyond the picture are never visited.
      const uint32_t want = rect.contains(x, y) ? PixelAt(barcode, x - rect.x(), y - rect.y())
                                                : PixelAt(source, x, y);
      // Mismatches are counted rather than reported one by one, so a single expectation gives the
      // total.
      wrong += PixelAt(dest, x, y) != want;
    }
  EXPECT_EQ(wrong, 0);
}

// All three spellings must yield the same CODE128 stamp. The result must be a different image from
// the source, and the source's pixels must still equal the snapshot taken before any run.
TEST(WidgetItems, BarcodeIsStampedIntoItsRectangleOfACopy) {
  const IGPImage source = Coordinates(240, 120);
  const std::vector<uint32_t> before = AllPixels(source);
  for (const char *type : {"code128", "CODE128", "Code128"}) {
    SCOPED_TRACE(type);
    TImageProcessWidgetBarCode1D item(nullptr);
    const IGPImage dest = RunItem(item, source, {{"Type", type}, {"Data", "ABC"}, {"X", 30},
                                                 {"Y", 20}, {"Width", 200}, {"Height", 80}});
    ASSERT_TRUE(dest);
    EXPECT_NE(dest, source);
    ExpectStamped(dest, source, BareBarcode(btCODE128, "ABC", 200, 80), QRect(30, 20, 200, 80));
    EXPECT_EQ(AllPixels(source), before) << "the source is never changed";
  }
}

// With no Width or Height the defaults of 300×150 apply. At (50,10) on a 120×60 picture, only the
// 70×50 overlap is checked against the bare barcode's top-left part.
TEST(WidgetItems, BarcodeOverThePictureEdgeIsClipped) {
  const IGPImage source = Coordinates(120, 60);
  TImageProcessWidgetBarCode1D item(nullptr);
  const IGPImage dest = RunItem(item, source, {{"Type", "CODE39"}, {"Data", "AB"}, {"X", 50}, {"Y", 10}});
  ExpectStamped(dest, source, BareBarcode(btCODE39, "AB", 300, 150), QRect(50, 10, 300, 150));
}

// With a null source the result is the bare barcode at the default size; UNSPECIFIED with no
// source yields null.
TEST(WidgetItems, BarcodeWithoutASourceIsTheBareBarcode) {
  TImageProcessWidgetBarCode1D item(nullptr);
  const IGPImage dest = RunItem(item, nullptr, {{"Type", "CODE128"}, {"Data", "ABC"}});
  ASSERT_TRUE(dest);
  EXPECT_EQ(dest->Pixels().size(), QSize(300, 150));
  EXPECT_EQ(AllPixels(dest), AllPixels(BareBarcode(btCODE128, "ABC", 300, 150)));
  EXPECT_FALSE(RunItem(item, nullptr, {{"Type", "UNSPECIFIED"}}));
}

// UNSPECIFIED in either case, an unknown name and an empty name must all return the very source
// image, not a copy.
TEST(WidgetItems, SymbologiesThatDrawNothingLeaveTheSourceItself) {
  const IGPImage source = Coordinates(60, 60);
  for (const char *type : {"UNSPECIFIED", "unspecified", "NoSuchCode", ""}) {
    SCOPED_TRACE(type);
    TImageProcessWidgetBarCode1D item(nullptr);
    EXPECT_EQ(RunItem(item, source, {{"Type", type}, {"Data", "ABC"}}), source);
  }
}

// The default 300×150 barcode sits at (0,0) inside a 320×160 picture, and count tallies one colour
// within that rectangle only.
TEST(WidgetItems, ColoursNoneDrawTransparentWhite) {
  const IGPImage source = Coordinates(320, 160);
  const QRect rect(0, 0, 300, 150);
  auto count = [&](const IGPImage &image, uint32_t argb) {
    int n = 0;
    for (int y = 0; y < rect.height(); ++y)
      for (int x = 0; x < rect.width(); ++x)
        n += PixelAt(image, x, y) == argb;
    return n;
  };
  // Transparent bars: only the canvas colour shows.
  for (const char *none : {"None", "none"}) {
    SCOPED_TRACE(none);
    TImageProcessWidgetBarCode1D item(nullptr);
    const IGPImage dest = RunItem(item, source, {{"Type", "CODE128"}, {"Data", "ABC"},
                                                 {"Color", none}, {"CanvasColor", "#FF0000"}});
    // Every one of the 300 × 150 = 45000 pixels must be the red canvas.
    EXPECT_EQ(count(dest, 0xFFFF0000u), rect.width() * rect.height());
  }
  // A transparent canvas: the picture shows between the bars.
  TImageProcessWidgetBarCode1D item(nullptr);
  // With CanvasColor None, the test expects pixel (2,2) to show the source, more than 5000 blue
  // bar pixels, and no white at all. Every pixel must be either bar or photo, so bars + photo =
  // 45000.
  const IGPImage dest = RunItem(item, source, {{"Type", "CODE128"}, {"Data", "ABC"},
                                               {"Color", "#0000FF"}, {"CanvasColor", "None"}});
  EXPECT_EQ(PixelAt(dest, 2, 2), PixelAt(source, 2, 2));
  const int bars = count(dest, 0xFF0000FFu);
  EXPECT_GT(bars, 5000);
  EXPECT_EQ(count(dest, 0xFFFFFFFFu), 0);
  int photo = 0;
  for (int y = 0; y < rect.height(); ++y)
    for (int x = 0; x < rect.width(); ++x)
      photo += PixelAt(dest, x, y) == PixelAt(source, x, y);
  EXPECT_EQ(photo + bars, rect.width() * rect.height());
}

// The label is switched on by the text "True".
TEST(WidgetItems, LabelIsDrawnWhenAsked) {
  const IGPImage source = Coordinates(300, 150);
  TImageProcessWidgetBarCode1D plain(nullptr), labelled(nullptr);
  const IGPImage without = RunItem(plain, source, {{"Type", "CODE128"}, {"Data", "ABC"}});
  // As the dialog leaves a Boolean.
  const IGPImage with =
      RunItem(labelled, source, {{"Type", "CODE128"}, {"Data", "ABC"}, {"HasLable", "True"}});
  EXPECT_NE(AllPixels(with), AllPixels(without));
  // The label sits in the bottom part; the top rows of bars are the same.
  EXPECT_EQ(with->Pixels().copy(0, 0, 300, 40), without->Pixels().copy(0, 0, 300, 40));
  // Rows 110 to 149 are the bottom 40 of the 150-row default height.
  EXPECT_NE(with->Pixels().copy(0, 110, 300, 40), without->Pixels().copy(0, 110, 300, 40));
}

// Each case writes its values straight into the item's parameters and then runs it with no
// overrides. The error must come as an ETessellaError whose message contains the case's text. The
// first case keeps every default, so EAN13 runs with empty Data.
TEST(WidgetItems, BarcodeErrorsPassThrough) {
  const IGPImage source = Coordinates(60, 60);
  struct TCase {
    std::vector<std::pair<const char *, QVariant>> Values;
    const char *Error;
  };
  const TCase cases[] = {
      {{}, "EEAN13-1: Data length invalid. (Length must be 12 or 13)"},
      {{{"Type", "EAN8"}, {"Data", "12ab567"}}, "'a' is not a valid integer value"},
      {{{"Type", "CODE128"}, {"Data", "ABC"}, {"X", "abc"}}, "Could not convert \"abc\" to Integer"},
      {{{"Type", "CODE128"}, {"Data", "ABC"}, {"HasLable", "maybe"}}, "to Boolean"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    TImageProcessWidgetBarCode1D item(nullptr);
    // A value whose name matches no parameter is ignored.
    for (const auto &[name, value] : cases[i].Values)
      for (TIPAParamItem &p : item.GetParams())
        if (p.Name == QLatin1String(name))
          p.Value = value;
    try {
      RunItem(item, source);
      // Reached only when RunItem returned without throwing.
      ADD_FAILURE() << "no error";
    } catch (const ETessellaError &e) {
      EXPECT_NE(std::string(e.what()).find(cases[i].Error), std::string::npos) << e.what();
    }
  }
}

// Each template, found by its bare name, must exist and parse. The calendar must then return the
// source itself for the default date, both range ends and a leap day, and also when both template
// names are missing.
TEST(WidgetItems, ShippedCalendarTemplatesParseAndThePictureIsPassedThrough) {
  for (const char *name : {"default.css", "default.html"}) {
    SCOPED_TRACE(name);
    const QString path = LocateCalendarTemplate(QLatin1String(name));
    ASSERT_FALSE(path.isEmpty()) << "shipped beside the binaries";
    EXPECT_NO_THROW(ParseCalendarTemplate(path));
  }
  const IGPImage source = Coordinates(50, 40);
  for (const char *date : {"", "1900-01-01", "2100-12-31", "2024-02-29"}) {
    SCOPED_TRACE(date);
    TImageProcessWidgetCalendar item(nullptr);
    // An empty text keeps the default, today's date.
    if (*date)
      item.GetParams()[4].Value = QString::fromLatin1(date);
    EXPECT_EQ(RunItem(item, source), source);
  }
  TImageProcessWidgetCalendar missing(nullptr);
  EXPECT_EQ(RunItem(missing, source, {{"CSS", "no-such.css"}, {"Layout", "no-such.html"}}), source);
}

// Each case's text goes into its own file t<i>.xml and is passed by full path as CSS or Layout.
// The message must contain both the expected phrase and that path. The cases cover CSS text, an
// empty file, an unclosed tag, an undeclared entity and two root elements, and any DOCTYPE must be
// refused with its own message.
TEST(WidgetItems, MalformedOrUnsafeTemplatesAreRefused) {
  testsupport::TempDir dir;
  struct TCase {
    const char *Param;
    QByteArray Text;
    const char *Error;
  };
  const TCase cases[] = {
      {"CSS", ".day { color: red; }\n", "is not well-formed XML"},
      {"CSS", "", "is not well-formed XML"},
      {"Layout", "<html><body><td></body></html>", "is not well-formed XML: "},
      {"Layout", "<html>&nbsp;</html>", "is not well-formed XML"},
      {"Layout", "<html/><extra/>", "is not well-formed XML"},
      {"Layout", "<?xml version=\"1.0\"?>\n<!DOCTYPE html>\n<html/>", "declares a document type"},
      {"CSS",
       "<!DOCTYPE x [<!ENTITY secret SYSTEM \"file:///etc/passwd\">]>\n<x>&secret;</x>",
       "declares a document type"},
      {"CSS",
       "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
       "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n<x>&c;&c;&c;&c;&c;&c;&c;&c;</x>",
       "declares a document type"},
  };
  const IGPImage source = Coordinates(20, 20);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const QString path = testsupport::WriteFile(dir.file(QStringLiteral("t%1.xml").arg(i)), cases[i].Text);
    TImageProcessWidgetCalendar item(nullptr);
    try {
      RunItem(item, source, {{cases[i].Param, path}});
      ADD_FAILURE() << "no error";
    } catch (const ETessellaError &e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(cases[i].Error), std::string::npos) << message;
      EXPECT_NE(message.find(path.toStdString()), std::string::npos) << message;
    }
  }
  // A well-formed file given by its full path is read and passes.
  const QString good = testsupport::WriteFile(dir.file("good.xml"), "<calendar-style/>");
  TImageProcessWidgetCalendar item(nullptr);
  EXPECT_EQ(RunItem(item, source, {{"CSS", good}, {"Layout", good}}), source);
}

// Dates must survive a round trip through DateToText and TextToDate at both range ends, at a
// year's end and on a leap day, and ISO text must also be accepted. A non-date, 30 February and
// month 31 must fail with exactly "'text' is not a valid date".
TEST(WidgetItems, CalendarDates) {
  for (const QDate date : {QDate(1900, 1, 1), QDate(1999, 12, 31), QDate(2024, 2, 29), QDate(2100, 12, 31)}) {
    SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(TextToDate(DateToText(date)), date) << DateToText(date).toStdString();
    EXPECT_EQ(TextToDate(date.toString(Qt::ISODate)), date);
  }
  TImageProcessWidgetCalendar item(nullptr);
  for (const char *text : {"abc", "2024-02-30", "31/31/2024"}) {
    SCOPED_TRACE(text);
    try {
      RunItem(item, Coordinates(10, 10), {{"Date", text}});
      ADD_FAILURE() << "no error";
    } catch (const ETessellaError &e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid date");
    }
  }
}

// Runs tessella-cli's item command with parameters given as --param Name=Value. Each case checks
// the exit code and a stderr fragment, and for exit 0 whether the output equals the input. QRCode
// without data must fail with EQRCODE-2, and BarCode with all defaults with EEAN13-1.
TEST(WidgetItems, CliRunsBothItems) {
  testsupport::TempDir dir;
  const QString in = dir.file("in.png"), out = dir.file("out.png");
  // A single-colour picture saved as PNG lets an unchanged output compare exactly with the input.
  QImage picture(320, 200, QImage::Format_ARGB32);
  picture.fill(qRgb(40, 90, 140));
  ASSERT_TRUE(picture.save(in));
  const QString bad = testsupport::WriteFile(dir.file("bad.css"), "td { color: red }");
  struct TCase {
    QStringList Args;
    int Exit;
    const char *ErrContains;
    bool SameAsInput;
  };
  const TCase cases[] = {
      {{"item", "BarCode", "--param", "Type=code128", "--param", "Data=ABC", in, out}, 0, "", false},
      {{"item", "BarCode", "--param", "Type=UNSPECIFIED", in, out}, 0, "", true},
      {{"item", "BarCode", "--param", "Type=QRCode", "--param", "Data=https://example.org", in, out}, 0, "", false},
      {{"item", "BarCode", "--param", "Type=QRCode", in, out}, 1, "EQRCODE-2", false},
      {{"item", "BarCode", in, out}, 1, "EEAN13-1", false},
      {{"item", "Monthly Calendar", in, out}, 0, "", true},
      {{"item", "Monthly Calendar", "--param", "CSS=" + bad, in, out}, 1, "is not well-formed XML", false},
      {{"item", "Monthly Calendar", "--param", "Date=someday", in, out}, 1, "is not a valid date", false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // The old output is removed so that a successful case reads only this run's file.
    QFile::remove(out);
    const auto result = testsupport::RunCli(cases[i].Args);
    EXPECT_EQ(result.exitCode, cases[i].Exit) << result.err.toStdString();
    // An empty fragment is always found, so successful cases check only the exit code.
    EXPECT_TRUE(result.err.contains(QLatin1String(cases[i].ErrContains))) << result.err.toStdString();
    if (cases[i].Exit == 0) {
      EXPECT_EQ(QImage(out).convertToFormat(QImage::Format_ARGB32) == picture, cases[i].SameAsInput);
    }
  }
  // --list prints each item with lines of the form "Name (kind) = default", followed by "one of …"
  // for a pick list or "min..max" for a range.
  const auto list = testsupport::RunCli({"item", "--list"});
  EXPECT_TRUE(list.out.contains("BarCode\n    Data (text) = \n    Type (text) = EAN13, one of UNSPECIFIED, UPCA,"))
      << list.out.toStdString();
  EXPECT_TRUE(list.out.contains("Monthly Calendar\n    X (integer) = 0, 0..8192")) << list.out.toStdString();
}

} // namespace
