// tessella-cli barcode: encodes data in one symbology, writes the bitmap as PNG and/or prints
// what the encoder produced as one JSON object.
#include "barcode/barcode_error.h"
#include "barcode/barcode_renderer.h"
#include "barcode/barcode_request.h"
#include "barcode/datamatrix.h"
#include "barcode/qr_code.h"
#include "cli/cli_args.h"
#include "cli/cli_verb.h"
#include "cli/escaped_text.h"
#include "core/base/color_text.h"
#include "core/io/atomic_file.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <array>
#include <cstdio>

namespace tessella::cli {

namespace {

// Kept apart from kExitFailure, so a script can tell a symbology that draws nothing from an
// encoding error.
constexpr int kExitNoBarcode = 3; // the symbology draws nothing (UNSPECIFIED, unknown)

constexpr const char *kUsage =
    "--type TYPE --data DATA [--width W] [--height H] [--frame F] [--label] "
    "[--label-position POS] [--align center|left|right] [--fg COLOR] [--bg COLOR|None] "
    "[--ecc L|M|Q|H] [-o OUT.png] [--json]";

const QList<TOptionDecl> kOptions = {
    {"type", true, false, {}, "TYPE", "the symbology, such as EAN13, Code128 or DataMatrix"},
    {"data", true, false, {}, "DATA", "the text to encode"},
    {"width", true, false, {}, "W", "picture width in pixels", "300"},
    {"height", true, false, {}, "H", "picture height in pixels", "150"},
    {"frame", true, false, {}, "F", "quiet zone around the code in pixels", "5"},
    {"label", false, false, {}, {}, "draws the human-readable text", "no text"},
    {"label-position", true, false, {}, "POS", "where the text goes: TOPLEFT, TOPCENTER, ..., RIGHTCENTER", "BOTTOMCENTER"},
    {"align", true, false, {}, "center|left|right", "alignment of the code in the picture", "center"},
    {"fg", true, false, {}, "COLOR", "bar colour", "#000000"},
    {"bg", true, false, {}, "COLOR|None", "background colour, None for transparent", "#FFFFFF"},
    {"ecc", true, false, {}, "L|M|Q|H", "error correction of a QR code", "M"},
    {"output", true, false, "o", "OUT.png", "writes the picture", "no picture"},
    {"json", false, false, {}, {}, "describes the encoding as JSON"},
};

// The command line: the request as the encoder and the renderer take it, its symbology's name
// as given, and what to do with the result.
struct TBarcodeOptions {
  QString Type;
  TBarCodeParams1D Request;
  QString Output;
  bool Json = false;
};

// The index found here is cast straight to TLabelPositions, so the names must stay in that enum's
// order. The same holds for kAlignmentNames and TAlignmentPositions.
constexpr std::array<const char *, 8> kLabelPositionNames{
    "TOPLEFT", "TOPCENTER", "TOPRIGHT", "BOTTOMLEFT", "BOTTOMCENTER", "BOTTOMRIGHT",
    "LEFTCENTER", "RIGHTCENTER"};
constexpr std::array<const char *, 3> kAlignmentNames{"center", "left", "right"};

// The index of the name in the list, compared without regard to case.
template <size_t N>
int IndexOfName(const std::array<const char *, N> &names, const QString &text,
                const QString &option) {
  // Matching ignores case, so "Center" gives 0. An unknown text throws a usage error listing every
  // name, such as "--align takes one of center, left, right".
  for (size_t i = 0; i < N; ++i)
    if (text.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
      return int(i);
  QStringList all;
  for (const char *name : names)
    all << QLatin1String(name);
  throw ECliUsage(QStringLiteral("--%1 takes one of %2").arg(option, all.join(QLatin1String(", "))));
}

// A colour text; None gives transparent white.
TGPColor ParseColor(const QString &text, const QString &option) {
  const TColor color = TextToColor(text);
  if (color != kColorNone)
    return ColorToGP(color);
  // Only the word None, in any case, is accepted when TextToColor gives kColorNone. Anything else
  // is a usage error.
  if (text.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0)
    throw ECliUsage(QStringLiteral("--%1: \"%2\" is not a colour").arg(option, text));
  // White with a zero top byte.
  return 0x00FFFFFF;
}

TBarcodeOptions ParseOptions(const QStringList &args) {
  const TCliArgs a(args, kOptions);
  // The command takes no positional arguments, and both --type and --data are required.
  a.RequirePositional(0, 0, QStringLiteral("barcode %1").arg(QLatin1String(kUsage)));
  if (!a.Has("type") || !a.Has("data"))
    throw ECliUsage(QStringLiteral("usage: tessella-cli barcode %1").arg(QLatin1String(kUsage)));
  TBarcodeOptions o;
  o.Type = a.Value("type");
  // The symbology's defaults, those the help text names; the options given override them.
  TBarCodeParams1D &p = o.Request;
  // The defaults are filled in before any option is read, so an absent option keeps them through
  // value_or. An unknown type name still parses, with kBarcodeTypeUnknown, and is caught at
  // drawing time.
  InitBarcodeParams(p, BarcodeTypeFromName(o.Type).value_or(kBarcodeTypeUnknown));
  p.RawData = a.Value("data");
  // Sizes outside 0..kMaxImageSide are refused by Int, and an absent option keeps the symbology's
  // default.
  p.LocRect.Width = a.Int("width", 0, kMaxImageSide).value_or(p.LocRect.Width);
  p.LocRect.Height = a.Int("height", 0, kMaxImageSide).value_or(p.LocRect.Height);
  p.FrameWidth = a.Int("frame", 0, kMaxImageSide).value_or(p.FrameWidth);
  // The label is drawn only with --label, whatever the defaults set.
  p.IncludeLabel = a.Has("label");
  if (a.Has("label-position"))
    p.LabelPosition =
        TLabelPositions(IndexOfName(kLabelPositionNames, a.Value("label-position"), "label-position"));
  if (a.Has("align"))
    p.Alignment = TAlignmentPositions(IndexOfName(kAlignmentNames, a.Value("align"), "align"));
  if (a.Has("fg"))
    p.ForeColor = ParseColor(a.Value("fg"), "fg");
  if (a.Has("bg"))
    p.BackColor = ParseColor(a.Value("bg"), "bg");
  if (a.Has("ecc")) {
    const auto level = QRErrorCorrectionFromName(a.Value("ecc"));
    if (!level)
      throw ECliUsage(QStringLiteral("--ecc takes one of L, M, Q, H"));
    p.ErrorCorrection = *level;
  }
  // Empty when -o is absent, which skips the PNG.
  o.Output = a.Value("output");
  o.Json = a.Has("json");
  return o;
}

QJsonObject Describe(const TBarCodeParams1D &encoded, const TGPImage &image) {
  // The type name loses its first two characters. The pattern and country fields come from what
  // EncodeBarcode filled into the encoded copy.
  QJsonObject json{{"type", BarcodeTypeName(encoded.EncodedType).mid(2)},
                   {"raw", encoded.RawData},
                   {"pattern", encoded.EncodedValue},
                   {"country", encoded.CountryAssigningManufacturingCode},
                   {"width", image.Width()},
                   {"height", image.Height()}};
  // DataMatrix is encoded again to list its modules, one string per row with '1' for dark and '0'
  // for light, and its data codewords as numbers.
  if (encoded.EncodedType == btDataMatrix) {
    const TDataMatrixSymbol symbol = EncodeDataMatrixSymbol(DataMatrixByteText(encoded.RawData));
    QJsonArray rows, codewords;
    for (int r = 0; r < symbol.Rows; ++r) {
      QString row;
      for (int c = 0; c < symbol.Cols; ++c)
        row += symbol.Dark(r, c) ? QLatin1Char('1') : QLatin1Char('0');
      rows.append(row);
    }
    for (uint8_t cw : symbol.DataCodewords)
      codewords.append(int(cw));
    json.insert("matrix", rows);
    json.insert("rows", symbol.Rows);
    json.insert("columns", symbol.Cols);
    json.insert("codewords", codewords);
  }
  // A QR code is encoded again with the request's error correction to report its version and
  // modules per side.
  if (encoded.EncodedType == btQRCode) {
    const TQRCodeSymbol symbol = EncodeQRCodeSymbol(encoded.RawData, encoded.ErrorCorrection);
    json.insert("version", symbol.Version);
    json.insert("modules", symbol.Size);
    json.insert("ecc", QRErrorCorrectionName(encoded.ErrorCorrection));
  }
  return json;
}

void WritePng(const QString &path, const TGPImage &image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // The PNG is built in memory first, so a failed encoding throws before any file is touched.
  if (!image.Pixels().save(&buffer, "PNG"))
    throw ETessellaError("cannot encode the barcode as PNG");
  WriteFileAtomically(path, png);
}

int RunBarcode(const QStringList &args) {
  const TBarcodeOptions o = ParseOptions(args);
  const TBarCodeParams1D &request = o.Request;
  // The encoder fills its fields into this copy, while the image is drawn from the untouched
  // request.
  TBarCodeParams1D encoded = request;
  IGPImage image;
  // Only barcode and conversion errors are turned into exit 1 here; other exceptions go on to the
  // caller.
  try {
    EncodeBarcode(encoded);
    image = GenerateBarcode(request);
  } catch (const EBarcodeError &e) {
    std::fprintf(stderr, "%s\n", PrintableLine(e.what()).constData());
    return kExitFailure;
  } catch (const EConvertError &e) {
    std::fprintf(stderr, "%s\n", PrintableLine(e.what()).constData());
    return kExitFailure;
  }
  // A null image means the symbology drew nothing, which gives exit 3.
  if (!image) {
    std::fprintf(stderr, "no barcode: %s draws no image\n", PrintableLine(o.Type).constData());
    return kExitNoBarcode;
  }
  // The picture and the JSON are independent. With neither one asked for, the barcode is still
  // encoded and checked, and the exit is 0.
  if (!o.Output.isEmpty())
    WritePng(o.Output, *image);
  if (o.Json)
    std::printf("%s\n", QJsonDocument(Describe(encoded, *image)).toJson(QJsonDocument::Compact).constData());
  return kExitOk;
}

const TCliVerbRegistrar kRegistrar({"barcode", kUsage, "draws a barcode and describes its encoding",
                                    RunBarcode, kOptions, "--type EAN13 --data 590123412345 --label -o code.png"});

} // namespace

} // namespace tessella::cli
