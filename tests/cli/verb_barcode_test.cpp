// tessella-cli barcode, run as the real binary.
#include "support/test_support.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

using testsupport::RunCli;

// One row of the table. Id only labels a failure through SCOPED_TRACE. Out is searched for as a
// substring, so an empty Out matches any stdout. Err must equal the whole of stderr, and a null
// Err skips the stderr check. The rows that expect status 2 use a null Err, so their usage text is
// not fixed.
struct TCliCase {
  int Id;
  QStringList Args;
  int Exit;
  const char *Out; // substring of stdout
  const char *Err; // stderr, exactly
};

// Each row runs the real binary with "barcode" put before its arguments. The statuses in the table
// are 0 for success, 1 for an encoder error whose message is printed as given, 2 for a bad or
// missing argument (--data, --align, --fg, --ecc), and 3 for a type that draws no image. Type
// names are matched in any case, as "EAN13" and "QRCode" show.
TEST(VerbBarcode, ExitStatusesAndMessages) {
  testsupport::TempDir runtime;
  const QStringList env{"XDG_RUNTIME_DIR=" + runtime.path()};
  // Worked rows: row 1 gives 12 digits and the JSON raw holds 13, with the check digit 1 added.
  // Row 2 gives 11 digits and fails on the 12-or-13 rule. Row 7 passes --ecc "h" and the JSON
  // reports "H". Row 5 asks for a 100-pixel width that is too narrow for the bars.
  const TCliCase cases[] = {
      {1, {"--type", "ean13", "--data", "400638133393", "--json"}, 0, "\"raw\":\"4006381333931\"", ""},
      {2, {"--type", "EAN13", "--data", "40063813339"}, 1, "", "EEAN13-1: Data length invalid. (Length must be 12 or 13)\n"},
      {3, {"--type", "code128a", "--data", "abc"}, 1, "", "EC128-5: Could not find encoding of a value( a ) in C128 type btCODE128A.\n"},
      {4, {"--type", "datamatrix", "--data", QString(3200, '7')}, 1, "", "数据超出二维码容量！\n"},
      {5, {"--type", "ean13", "--data", "400638133393", "--width", "100"}, 1, "",
       "EGENERATE_IMAGE-2: Image size specified not large enough to draw image. (Bar size determined to be less than 1 pixel)\n"},
      {6, {"--type", "code93", "--data", "\xc3\xa9"}, 1, "", "'' is not a valid integer value\n"},
      {7, {"--type", "qrcode", "--data", "x", "--ecc", "h", "--json"}, 0, "\"ecc\":\"H\"", ""},
      {13, {"--type", "QRCode", "--data", ""}, 1, "", "EQRCODE-2: No data to encode.\n"},
      {14, {"--type", "QRCode", "--data", "x", "--ecc", "Z"}, 2, "", nullptr},
      {8, {"--type", "UNSPECIFIED", "--data", "x"}, 3, "", "no barcode: UNSPECIFIED draws no image\n"},
      {9, {"--type", "nonsense", "--data", "x"}, 3, "", "no barcode: nonsense draws no image\n"},
      {10, {"--type", "ean13"}, 2, "", nullptr},
      {11, {"--type", "ean13", "--data", "1", "--align", "middle"}, 2, "", nullptr},
      {12, {"--type", "ean13", "--data", "1", "--fg", "nocolour"}, 2, "", nullptr},
  };
  for (const TCliCase &c : cases) {
    SCOPED_TRACE(c.Id);
    // RunCli takes the arguments, an empty second argument and the environment, which holds only
    // XDG_RUNTIME_DIR set to the fresh temporary folder.
    const testsupport::CliResult r = RunCli(QStringList{"barcode"} + c.Args, {}, env);
    // Printing stderr on a wrong status shows the program's own message for that row.
    EXPECT_EQ(r.exitCode, c.Exit) << r.err.toStdString();
    // QString::fromUtf8 of "" is empty, and contains() finds an empty string in any output, so
    // rows with an empty Out check only the status and stderr.
    EXPECT_TRUE(r.out.contains(QString::fromUtf8(c.Out))) << r.out.toStdString();
    if (c.Err) {
      EXPECT_EQ(r.err.toStdString(), c.Err);
    }
  }
}

// A UPC-A run writes a PNG and prints JSON, then a DataMatrix run prints its grid. Both runs share
// one temporary folder.
TEST(VerbBarcode, PrintsJsonAndWritesThePng) {
  testsupport::TempDir dir;
  const QStringList env{"XDG_RUNTIME_DIR=" + dir.path()};
  const QString png = dir.file("ean.png");
  // Only --width 400 is passed, yet the JSON reports a height of 150. --label and --bg None are
  // given along with it.
  testsupport::CliResult r = RunCli({"barcode", "--type", "upca", "--data", "03600029145", "--label",
                                     "--bg", "None", "--width", "400", "-o", png, "--json"}, {}, env);
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
  EXPECT_EQ(json["type"].toString(), "UPCA");
  // Eleven digits go in and twelve come out, with the check digit 2 added at the end.
  EXPECT_EQ(json["raw"].toString(), "036000291452");
  EXPECT_TRUE(json["pattern"].toString().startsWith("1010001101"));
  EXPECT_EQ(json["country"].toString(), "US / CANADA");
  EXPECT_EQ(json["width"].toInt(), 400);
  EXPECT_EQ(json["height"].toInt(), 150);
  const QImage image(png);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 400);
  // Pixel (0,0) having alpha 0 shows that the None background reaches the PNG as transparency.
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "--bg None is transparent";

  r = RunCli({"barcode", "--type", "DataMatrix", "--data", "123456", "--json"}, {}, env);
  ASSERT_EQ(r.exitCode, 0);
  const QJsonObject dm = QJsonDocument::fromJson(r.out.toUtf8()).object();
  // "123456" makes a 10 by 10 symbol with three data codewords. The matrix is one string of '0'
  // and '1' per row. Row 0 alternates and row 9 is all ones. The width defaults to 150 when no
  // --width is given.
  EXPECT_EQ(dm["rows"].toInt(), 10);
  EXPECT_EQ(dm["columns"].toInt(), 10);
  EXPECT_EQ(dm["codewords"].toArray(), (QJsonArray{142, 164, 186}));
  const QJsonArray matrix = dm["matrix"].toArray();
  ASSERT_EQ(matrix.size(), 10);
  EXPECT_EQ(matrix[0].toString(), "1010101010");
  EXPECT_EQ(matrix[9].toString(), "1111111111");
  EXPECT_EQ(dm["width"].toInt(), 150);
}

} // namespace
