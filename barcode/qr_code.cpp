/*
 * Turns text into a QR module matrix through libqrencode and draws it. EncodeQRCodeSymbol converts
 * the text to UTF-8, encodes it at the level taken from kLevels, and copies each module's lowest
 * bit into a TQRCodeSymbol. GenerateQRCode requires at least one pixel per module inside the
 * frame, then hands the matrix to RenderModuleMatrix. The name functions map L, M, Q and H to and
 * from levels through the same table.
 */
#include "barcode/qr_code.h"

#include "barcode/barcode_error.h"
#include "barcode/matrix_render.h"

#include <qrencode.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>

namespace tessella {

namespace {

constexpr unsigned kUtf8Designator = 26; // the ECI number of UTF-8

struct TLevelRow {
  TQRErrorCorrection Level;
  const char *Name;
  QRecLevel Encoder;
  int MaxBytes; // what the largest version holds as bytes
};
// LevelRowOf indexes this array by the enum's value, so the rows must stay in the enum's order.
constexpr std::array kLevels{
    TLevelRow{TQRErrorCorrection::L, "L", QR_ECLEVEL_L, 2953},
    TLevelRow{TQRErrorCorrection::M, "M", QR_ECLEVEL_M, 2331},
    TLevelRow{TQRErrorCorrection::Q, "Q", QR_ECLEVEL_Q, 1663},
    TLevelRow{TQRErrorCorrection::H, "H", QR_ECLEVEL_H, 1273},
};

const TLevelRow &LevelRowOf(TQRErrorCorrection level) { return kLevels[size_t(level)]; }

struct TFreeCode {
  void operator()(QRcode *code) const { QRcode_free(code); }
};
struct TFreeInput {
  void operator()(QRinput *input) const { QRinput_free(input); }
};
using TCodePtr = std::unique_ptr<QRcode, TFreeCode>;

// A NUL byte, or any byte at 0x80 or above, sends the data down the ECI path; QRcode_encodeString
// reads a C string, which a NUL would cut short.
bool IsPlainAscii(const QByteArray &bytes) {
  for (const char c : bytes)
    if (c == '\0' || static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

// Plain ASCII goes through the encoder's own split into digit, letter and byte runs; anything
// else is one run of bytes behind the UTF-8 designator.
QRcode *Encode(const QByteArray &bytes, QRecLevel level) {
  if (IsPlainAscii(bytes))
    return QRcode_encodeString(bytes.constData(), 0, level, QR_MODE_8, 1);
  const std::unique_ptr<QRinput, TFreeInput> input(QRinput_new2(0, level));
  // Any failure while building the input returns null, and the caller sorts that out by errno.
  if (!input || QRinput_appendECIheader(input.get(), kUtf8Designator) != 0 ||
      QRinput_append(input.get(), QR_MODE_8, int(bytes.size()),
                     reinterpret_cast<const unsigned char *>(bytes.constData())) != 0)
    return nullptr;
  return QRcode_encodeInput(input.get());
}

} // namespace

TQRCodeSymbol EncodeQRCodeSymbol(const QString &text, TQRErrorCorrection level) {
  const QByteArray bytes = text.toUtf8();
  if (bytes.isEmpty())
    RaiseBarcodeError(QStringLiteral("EQRCODE-2"), Tr("No data to encode"));
  const TLevelRow &row = LevelRowOf(level);
  // errno is cleared first so that a leftover value is not taken for an allocation failure; any
  // null result without ENOMEM is reported as data too long.
  errno = 0;
  const TCodePtr code(Encode(bytes, row.Encoder));
  if (!code) {
    if (errno == ENOMEM)
      throw std::bad_alloc();
    RaiseBarcodeError(QStringLiteral("EQRCODE-1"), Tr("Data too long"),
                      Tr("The largest QR code holds %1 bytes at error correction level %2")
                          .arg(row.MaxBytes)
                          .arg(QLatin1String(row.Name)));
  }
  TQRCodeSymbol symbol;
  symbol.Version = code->version;
  symbol.Size = code->width;
  // Holds width squared entries, row after row; for example, a version 1 symbol is 21 modules
  // wide, giving 441 entries.
  symbol.Modules.resize(size_t(code->width) * code->width);
  for (size_t i = 0; i < symbol.Modules.size(); ++i)
    symbol.Modules[i] = code->data[i] & 1; // the lowest bit of each byte is the module
  return symbol;
}

// The name is trimmed and compared without regard to case, so " q " gives Q; any other name gives
// nullopt.
std::optional<TQRErrorCorrection> QRErrorCorrectionFromName(const QString &name) {
  for (const TLevelRow &row : kLevels)
    if (name.trimmed().compare(QLatin1String(row.Name), Qt::CaseInsensitive) == 0)
      return row.Level;
  return std::nullopt;
}

QString QRErrorCorrectionName(TQRErrorCorrection level) { return QLatin1String(LevelRowOf(level).Name); }

TQRErrorCorrection RequireQRErrorCorrection(const QString &name) {
  if (const auto level = QRErrorCorrectionFromName(name))
    return *level;
  RaiseBarcodeError(QStringLiteral("EQRCODE-3"), Tr("Invalid error correction level"),
                    Tr("L, M, Q or H, not \"%1\"").arg(name));
}

IGPImage GenerateQRCode(const TBarCodeParams1D &params) {
  const TQRCodeSymbol symbol = EncodeQRCodeSymbol(params.RawData, params.ErrorCorrection);
  // A module smaller than a pixel cannot be read.
  const int room = std::min(params.LocRect.Width, params.LocRect.Height) - 2 * params.FrameWidth;
  if (room < symbol.Size)
    RaiseBarcodeError(QStringLiteral("EQRCODE-4"), Tr("Image size specified not large enough to draw image"),
                      Tr("%1 modules need %1 pixels inside the frame").arg(symbol.Size));
  return RenderModuleMatrix(params, symbol.Size, symbol.Size,
                            [&symbol](int r, int c) { return symbol.Dark(r, c); });
}

} // namespace tessella
