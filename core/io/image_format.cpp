/*
 * Lists the output formats the program can write and finds them by command-line name, by file name
 * or by file extension, and it lists the extensions the loader can read. The lookups walk
 * kOutputFormats in order, so when two formats share an extension the earlier one wins; extra
 * spellings live in a separate alias table that is searched only after the canonical extensions.
 * Input extensions are kept apart from the output formats and include camera raw files, which can
 * be read but never written.
 */
#include "core/io/image_format.h"

#include "core/base/translate.h"
#include "core/io/heif_codec.h"

namespace tessella {

const TGPImageFormat kJpegFormat{TRawFormat::Jpeg, ".jpg", "JPEG", TrNoop("JPEG Format"), "jpeg", "JPEG",
                                 TEncoder::Jpeg, true, true};
const TGPImageFormat kPngFormat{TRawFormat::Png, ".png", "PNG", TrNoop("PNG Format"), "png", "PNG",
                                TEncoder::Qt, false, true};
const TGPImageFormat kBmpFormat{TRawFormat::Bmp, ".bmp", "BMP", TrNoop("Bitmap Format"), "bmp", "BMP",
                                TEncoder::Qt, false, false};
// Lossy and lossless WebP share ".webp"; an extension lookup returns whichever comes first in
// kOutputFormats.
const TGPImageFormat kWebpFormat{TRawFormat::Webp, ".webp", "", TrNoop("WebP Format"), "webp", "WEBP",
                                 TEncoder::WebpLossy, true, true};
const TGPImageFormat kWebpLosslessFormat{TRawFormat::Webp, ".webp", "", TrNoop("WebP Lossless Format"),
                                         "webp-lossless", "WEBPLOSSLESS", TEncoder::WebpLossless, false, true};
// AVIF and HEIC share the Heif raw format but use different encoders, and HEIC is writable only
// when an HEVC encoder is present.
const TGPImageFormat kAvifFormat{TRawFormat::Heif, ".avif", "", TrNoop("AVIF Format"), "avif", "AVIF",
                                 TEncoder::Avif, true, true};
const TGPImageFormat kTiffFormat{TRawFormat::Tiff, ".tif", "TIFF", TrNoop("TIFF Format"), "tiff", "TIFF",
                                 TEncoder::Tiff, false, true};
const TGPImageFormat kHeicFormat{TRawFormat::Heif, ".heic", "", TrNoop("HEIC Format"), "heic", "HEIC",
                                 TEncoder::Heic, true, true};

namespace {

// Photos, scans and web images the loader reads besides camera raw files.
constexpr const char *kPictureExtensions[] = {".jpg", ".jpeg", ".jpe",  ".tif",  ".tiff", ".png",
                                              ".bmp", ".webp", ".heic", ".heif", ".avif"};
// Camera raw files, read through the raw decoder.
constexpr const char *kRawExtensions[] = {".dng", ".cr2", ".cr3", ".crw", ".nef", ".nrw", ".arw", ".srf",
                                          ".sr2", ".orf", ".rw2", ".raf", ".pef", ".srw", ".rwl", ".3fr",
                                          ".erf", ".kdc", ".mrw", ".x3f", ".iiq", ".mos", ".raw"};
// Extra spellings of output extensions.
struct TExtensionAlias {
  const char *Extension;
  IGPImageFormat Format;
};
// Searched only after the canonical extensions, so an alias cannot hide a format's own extension;
// ".heif" leads to HEIC.
const TExtensionAlias kExtensionAliases[] = {
    {".jpeg", &kJpegFormat}, {".jpe", &kJpegFormat}, {".tiff", &kTiffFormat}, {".heif", &kHeicFormat}};

// Normalises a user's extension: "JPG" and ".Jpg" both become ".jpg".
QString DotLower(const QString &extension) {
  const QString lower = extension.toLower();
  return lower.startsWith(QLatin1Char('.')) ? lower : QLatin1Char('.') + lower;
}

} // namespace

bool CanWriteFormat(IGPImageFormat format) {
  // A null format cannot be written; HEIC depends on a runtime encoder check, and all other
  // formats pass.
  return format && (format->Encoder != TEncoder::Heic || HeifCanEncodeHevc());
}

QString FormatExtension(IGPImageFormat format) {
  // A null format falls back to JPEG's extension.
  return QString::fromLatin1(format ? format->Extension : kJpegFormat.Extension);
}

IGPImageFormat FindFormat(const QString &cliName) {
  // Exact, case-sensitive match on the command-line name; null when nothing matches.
  for (IGPImageFormat format : kOutputFormats)
    if (cliName == QLatin1String(format->CliName))
      return format;
  return nullptr;
}

IGPImageFormat FindFormatByFileName(const QString &fileName) {
  for (IGPImageFormat format : kOutputFormats)
    if (fileName.compare(QLatin1String(format->FileName), Qt::CaseInsensitive) == 0)
      return format;
  return nullptr;
}

IGPImageFormat FindFormatByExtension(const QString &extension) {
  const QString dotted = DotLower(extension);
  for (IGPImageFormat format : kOutputFormats) // the first of a shared extension: lossy WebP
    if (dotted == QLatin1String(format->Extension))
      return format;
  for (const TExtensionAlias &alias : kExtensionAliases)
    if (dotted == QLatin1String(alias.Extension))
      return alias.Format;
  return nullptr;
}

const QStringList &ReadableExtensions() {
  // Built once on first use and shared after that; picture extensions come first, then raw ones.
  static const QStringList extensions = [] {
    QStringList list;
    for (const char *e : kPictureExtensions)
      list << QLatin1String(e);
    for (const char *e : kRawExtensions)
      list << QLatin1String(e);
    return list;
  }();
  return extensions;
}

bool IsRawExtension(const QString &extension) {
  const QString dotted = DotLower(extension);
  for (const char *e : kRawExtensions)
    if (dotted == QLatin1String(e))
      return true;
  return false;
}

QString ReadableImageFilter() {
  QStringList patterns;
  for (const QString &e : ReadableExtensions())
    patterns << QLatin1Char('*') + e;
  return patterns.join(QLatin1Char(';'));
}

} // namespace tessella
